// A side converter built from its table (side/side_layout.h): rows of a
// value field and a read-only name field, the key handler and conversion on
// Enter, saving the rows through the shared writer, hiding instead of
// closing, its faces fitted to their places when it is made, and its place
// centred on the main window the first time it is shown.
#pragma once

#include <QChar>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/definitions.h"
#include "engine/side_conversion.h"
#include "export/save_dialog.h"
#include "export/save_table.h"
#include "side/side_layout.h"
#include "ui/number_field.h"
#include "ui/window_placement.h"

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mernix {

class SideForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window its table describes, hidden.
    SideForm(QWidget* parent, const SideWindowLayout& layout);
    ~SideForm() override;

    // Key handler of the value field of row (from 1): key is the typed
    // character, set to 0 to swallow it. Enter runs Convert for the row and
    // lets its errors (MernixError) reach the application's error handler.
    void EditKeyPress(int row, QChar& key);

    // Enter in the value field of row: reads its text and prints the other
    // rows with FloatToStr in the order of the window's table.
    void Convert(int row);

    // "Сохранить": asks for a name, fills tabl with "value name" per row and
    // writes it. Cancelling the dialog changes nothing.
    void Save();

    // What the window's button Button<number> does, by its role in the
    // table: Save, or hide ("Выход"). Nothing for a button it does not have.
    void ButtonClick(int number);
    void Button1Click() { ButtonClick(1); }
    void Button2Click() { ButtonClick(2); }

    int rowCount() const { return static_cast<int>(rows_.size()); }
    NumberField* valueField(int row) const;
    QLineEdit* nameField(int row) const;
    const SaveTable& saveTable() const { return tabl; }

    // The window's own save dialog (SaveDialog1).
    SaveDialogPort& saveDialog() const { return *SaveDialog1; }
    // Replaces the save dialog (tests answer it themselves).
    void setSaveDialog(std::unique_ptr<SaveDialogPort> dialog);

    void setVisible(bool visible) override;

    // Converts by set from now on ("Точные определения" of the main window),
    // tells the names' definitions in it and prints the other rows again
    // from the number last entered, if any.
    void setDefinitions(Definitions set);

protected:
    // Tab and Shift+Tab follow the table's tab order, cycling at its ends.
    bool focusNextPrevChild(bool next) override;

    SaveTable tabl;

private:
    void addRow(int row, const SideRowLayout& layout);
    void addNote(const SideNoteLayout& note);
    QPushButton* addButton(const SideButtonLayout& button);
    // The fonts of the fields, buttons and note, fitted to their places;
    // once, when the window is made.
    void applyFaces();
    QWidget* tabStop(TabStop stop) const;
    // Each name field's tooltip and accessible description: its unit's
    // definition in the current set.
    void writeNameTips();
    // Prints the other rows for x entered in row.
    void printFrom(int row, long double x);

    struct Row {
        NumberField* value;
        QLineEdit* name;
    };

    const SideWindowLayout& layout_;
    std::vector<Row> rows_;
    QLabel* note_ = nullptr;
    const SideConversionTable* conversions_;
    Definitions definitions_ = Definitions::Tables;
    // The row and number of the last Enter whose number was read.
    std::optional<std::pair<int, long double>> lastEntry_;
    std::unique_ptr<SaveDialogPort> SaveDialog1;
    FirstShowPlacement placement_;
};

// The window of one side converter, built from its table: the one way a side
// window is made. TForm2, TForm3 and TForm4 (side/Unit2.h, Unit3.h,
// Unit4.h) are three of them; one added later needs no name of its own.
template <SideWindow Which>
class SideWindowForm final : public SideForm {
public:
    explicit SideWindowForm(QWidget* parent = nullptr) : SideForm(parent, sideWindowLayout(Which)) {}
};

}  // namespace mernix
