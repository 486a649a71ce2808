// The historic panel of the main window: the columns of obsolete units
// behind ">>", for length, mass, area and volume.
#include <QPushButton>

#include "app/Unit1.h"

using namespace mernix;

namespace {
constexpr int kCollapsedClientHeight = 460;
}

void TForm1::CollapseHistoricPanel() {
    setClientSize(kClientWidth, kCollapsedClientHeight);
    Button6->hide();
    for (int row = 1; row <= kHistoricRows; ++row) {
        grid_.valueField(H1(row))->hide();
        grid_.valueField(H2(row))->hide();
    }
}

bool TForm1::historicPanelOpen() const { return !Button6->isHidden(); }

void TForm1::Button1Click() {
    writeWaitingPanelNames();
    // "<<" takes the place of ">>", and the focus with it.
    const bool focused = Button1->hasFocus();
    CollapseHistoricPanel();
    Button6->show();
    Button1->hide();
    const CategoryRecord& record = categoryRecord(CategoryNumber);
    if (!record.historicPanel.present()) return;
    setClientSize(record.historicPanel.widenedClientWidth, record.historicPanel.clientHeight);
    recentreOnDesktop();
    for (const UnitRow& unit : record.units)
        if (!isMainColumn(unit.slot.column)) grid_.valueField(unit.slot)->show();
    if (focused) Button6->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button6Click() {
    const bool focused = Button6->hasFocus();
    CollapseHistoricPanel();
    recentreOnDesktop();
    Button1->show();
    Button6->hide();
    if (focused) Button1->setFocus(Qt::OtherFocusReason);
}
