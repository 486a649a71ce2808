// The category switch of the main window: captions, shown value fields,
// extras, client size and name texts of the selected category.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/Unit1.h"
#include "app/application_title.h"
#include "ui/text_fit.h"
#include "ui/utf8_text.h"

using namespace mernix;

namespace {

// Rows 14 and 15 lie inside the client area from this height on.
constexpr int kHeightReachingRow14 = 435;

}  // namespace

void TForm1::RadioButtonClick(int number) {
    if (!RadioButton[number - 1]->isChecked()) return;
    // A category that leaves the historic columns alone keeps their names.
    writeWaitingPanelNames();
    const CategoryRecord& record = categoryRecord(number);
    setWindowTitle(windowCaption(record));
    ApplicationTitle::set(fromUtf8(record.applicationTitle));
    CategoryNumber = static_cast<std::uint8_t>(number);
    layOutCategory(record);
    setClientSize(kClientWidth, record.clientHeight);
    lastEntry_.reset();
    ClearAllValues();
}

// The two layout starts: all 45 main value fields shown or hidden, and the
// extras that the category then shows again hidden.
static void setMainValueFieldsVisible(const SlotGrid& grid, bool visible) {
    for (Column column : kMainColumns)
        for (int row = 1; row <= kMainRows; ++row)
            grid.valueField({column, static_cast<std::uint8_t>(row)})->setVisible(visible);
}

void TForm1::ShowAllValueFields() {
    setMainValueFieldsVisible(grid_, true);
    Label4->hide();
    Button1->hide();
    Button6->hide();
}

void TForm1::HideAllValueFields() {
    setMainValueFieldsVisible(grid_, false);
    Label4->hide();
    Button1->hide();
    Button6->hide();
}

// Steps 2, 3, 4 and 6 of the switch: what the category shows.
void TForm1::layOutCategory(const CategoryRecord& record) {
    const int n = record.number;
    if (record.layoutStart == LayoutStart::Shown)
        ShowAllValueFields();
    else
        HideAllValueFields();
    for (Column column : kMainColumns) {
        for (int row = 1; row <= kMainRows; ++row) {
            const Slot slot{column, static_cast<std::uint8_t>(row)};
            grid_.valueField(slot)->setVisible(unitAt(n, slot) != nullptr);
        }
    }
    // The switch closes the panel: its value fields leave the window's width
    // and are hidden too, so that neither Tab nor a screen reader finds them.
    for (int row = 1; row <= kHistoricRows; ++row) {
        grid_.valueField(H1(row))->hide();
        grid_.valueField(H2(row))->hide();
    }

    Button1->setVisible(record.historicPanel.present());
    Label4->setVisible(record.showsLabel4);
    Button4->setText(fromUtf8(record.button4Caption));
    fitTextWidth(Button4, Button4->text(), Button4->width() - kPushButtonTextMargin);
    Button4->setVisible(!record.button4Caption.empty());
    Button5->setText(fromUtf8(record.button5Caption));
    fitTextWidth(Button5, Button5->text(), Button5->width() - kPushButtonTextMargin);
    Button5->setVisible(!record.button5Caption.empty());

    writeNameFields(record);
    writeNamesForReaders(n);
}

bool TForm1::writesNameText(const CategoryRecord& record, Slot slot) {
    const bool holdsUnit = unitAt(record.number, slot) != nullptr;
    const bool main = isMainColumn(slot.column);
    const bool rows14And15InView = record.clientHeight >= kHeightReachingRow14;
    // Rows 1 to 13 are always written (the save reads them); rows 14
    // and 15 when in view; the historic columns for a panel category.
    return holdsUnit || (main && (slot.row <= 13 || rows14And15InView)) ||
           (slot.column == Column::H1 && record.historicPanel.present());
}

void TForm1::writeNameFields(const CategoryRecord& record) {
    grid_.forEachSlot([&](Slot slot) {
        if (panelNamesWait_ && !isMainColumn(slot.column)) return;
        if (writesNameText(record, slot)) grid_.setNameText(slot, fromUtf8(nameFieldText(record.number, slot)));
    });
}

void TForm1::writeWaitingPanelNames() {
    if (!panelNamesWait_) return;
    panelNamesWait_ = false;
    // Still the designed start-up layout: anything that leaves it writes these first.
    const CategoryRecord& length = categoryRecord(1);
    grid_.forEachSlot([&](Slot slot) {
        if (!isMainColumn(slot.column) && writesNameText(length, slot))
            grid_.setNameText(slot, fromUtf8(nameFieldText(length.number, slot)));
    });
    grid_.setNameText(H1(3), QStringLiteral("Маховая сажень"));
    grid_.setNameText(H1(5), QStringLiteral("Косая сажень"));
}
