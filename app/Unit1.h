// TForm1, the main window: the category selector, the slot grid, the
// command buttons, the headings, the main menu and its message boxes. The
// category switch, the historic panel and saving are parts of this class,
// each in a source file of its own.
#pragma once

#include <QMainWindow>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/slot_grid.h"
#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "export/save_table.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TForm5;

namespace mernix {
class FormBody;
class SaveDialogPort;
class UnitSearchBox;
struct UnitHit;
}  // namespace mernix

// The windows the main window opens, by their role. Each may be made only
// when first asked for.
class CompanionWindows {
public:
    // The side converter of a SideWindow; nullptr for None.
    virtual QWidget* side(mernix::SideWindow which) = 0;
    virtual TForm5* settings() = 0;
    // Selects the display defaults in the settings window, now or, if it
    // is not made yet, when it is made.
    virtual void applyDisplayDefaults() = 0;
    // The set of definitions the side converters use: those made already
    // now, the others when they are made.
    virtual void setSideDefinitions(mernix::Definitions set) = 0;

protected:
    ~CompanionWindows() = default;
};

class TForm1 : public QMainWindow, private mernix::ValueFields {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows it reaches by role: the side converters that the
    // category's buttons open, and the display settings; nullptr, as while
    // they go, for none (Enter then prints with the default format).
    void attachWindows(CompanionWindows* windows);
    // Replaces the save dialog (tests answer it themselves).
    void setSaveDialog(std::unique_ptr<mernix::SaveDialogPort> dialog);

    // The current category, 1..30.
    int categoryNumber() const { return CategoryNumber; }

    // Client area: below the menu bar.
    QSize clientSize() const;
    // Places the window in the middle of the desktop (at start-up).
    void centreOnDesktop();
    bool historicPanelOpen() const;
    const mernix::SlotGrid& grid() const { return grid_; }
    const mernix::Conversion& conversion() const { return conversion_; }
    // The hidden save table: columns 1..3, rows 1..13 of the main columns.
    const mernix::SaveTable& tabl() const { return tabl_; }
    // The lines written after the table's 39: rows 14 and 15 of the
    // category, and the historic units while the panel is open.
    const std::vector<std::string>& extraSaveLines() const { return extraSaveLines_; }

    // Category switch.
    void RadioButtonClick(int number);
    void ShowAllValueFields();
    void HideAllValueFields();
    // Historic panel.
    void Button1Click();
    void Button6Click();
    void CollapseHistoricPanel();
    // Commands.
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N10Click();
    // Find a unit (Ctrl+F) and copy the shown values (Ctrl+Shift+C): the
    // last two items of the File menu.
    void FindUnitClick();
    void CopyResultsClick();
    // "Точные определения" (Ctrl+T), the File menu's last item: converts by
    // the exact definitions instead of the tables, remembered between runs.
    void ExactDefinitionsClick(bool on);
    mernix::Definitions definitions() const { return definitions_; }
    // The search box over the client area, made the first time it is asked for.
    mernix::UnitSearchBox* searchBox();
    void FormActivate();
    // What the window's first activation does (the display defaults), done
    // now if that activation has not come yet: a conversion asked for from
    // outside may arrive before the window system activates the window, or
    // without it ever doing so, and must show the digits typed ones show.
    void completeFirstActivation();
    // Enter in the value field of a slot (the key handlers' conversion).
    void EditEnter(mernix::Slot slot);
    // Empties the 63 value fields that categories use.
    void ClearAllValues() override;
    void FillSaveTable();

protected:
    bool event(QEvent* event) override;
    // Tab and Shift+Tab visit what is in view, in reading order.
    bool focusNextPrevChild(bool next) override;

private:
    // The current category, 1..30; written only by the category switch.
    std::uint8_t CategoryNumber = 1;
    // The controls by their design names.
    std::array<QRadioButton*, mernix::kCategoryCount> RadioButton{};  // RadioButton[n - 1]
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QMenu* N1;
    QMenu* N4;
    QAction* N2;
    QAction* N3;
    QAction* N5;
    QAction* N6;
    QAction* N7;
    QAction* N8;
    QAction* N9;
    QAction* N10;
    QAction* FindUnitItem;
    QAction* CopyResultsItem;
    QAction* ExactDefinitionsItem;

    void setValueText(mernix::Slot slot, std::string_view text) override;

    void buildSelector();
    void buildButtonsAndHeadings();
    void buildMenu();
    void buildFindAndCopyItems();
    void buildDefinitionsItem();
    // The category's caption, marked while the exact definitions are on.
    QString windowCaption(const mernix::CategoryRecord& record) const;
    // What a reader gets of each unit's name beyond its text: the name
    // field's tooltip and accessible description (the unit's definition) and
    // the value field's accessible name (the text beside it). Until the
    // window's first frame is on the screen, where nobody can point at a
    // name or read it yet, they wait.
    void writeNamesForReaders(int n);
    void applyDefinitionsToSideWindows();
    // Enter's conversion of text in slot (EditEnter, and again on a switch
    // of definitions).
    // The display format an Enter prints with now: the settings window's
    // choice and the locale's grouping character.
    mernix::DisplayFormat currentDisplayFormat();
    void convertText(mernix::Slot slot, const std::string& text);
    void goToFoundUnit(const mernix::UnitHit& hit, const QString& number);
    void showDesignedLayout();
    void layOutCategory(const mernix::CategoryRecord& record);
    void writeNameFields(const mernix::CategoryRecord& record);
    // Whether a category writes the name field of slot when it is selected.
    static bool writesNameText(const mernix::CategoryRecord& record, mernix::Slot slot);
    // At start-up the historic columns' names, beyond the window's right
    // edge until ">>" widens it, are written right after the first frame;
    // opening the panel or switching the category earlier writes them first.
    void writeWaitingPanelNames();
    void setClientSize(int width, int height);
    void recentreOnDesktop();
    void saveTo(const QString& nameFromDialog);
    void showSideWindow(mernix::SideWindow which);
    mernix::SaveTable fileTable() const;

    mernix::FormBody* body_;
    mernix::SlotGrid grid_;
    mernix::Conversion conversion_;
    mernix::SaveTable tabl_{4, 14};
    std::vector<std::string> extraSaveLines_;
    std::unique_ptr<mernix::SaveDialogPort> SaveDialog1;
    CompanionWindows* companions_ = nullptr;
    bool activatedOnce_ = false;
    mernix::UnitSearchBox* searchBox_ = nullptr;
    mernix::Definitions definitions_ = mernix::Definitions::Tables;
    bool namesForReadersWait_ = true;
    bool panelNamesWait_ = true;
    // The number last entered, while its category is shown and not cleared.
    struct Entry {
        int category;
        mernix::Slot slot;
        std::string text;
    };
    std::optional<Entry> lastEntry_;
    // During an Enter the conversion's clearing of the value fields waits
    // until the fill is over and then empties only the fields the fill left
    // unwritten: the same fields end empty, without each field being laid
    // out twice.
    bool clearsDeferred_ = false;
    std::bitset<mernix::kSlotCount> clearPending_;
    void clearPendingValues();
};
