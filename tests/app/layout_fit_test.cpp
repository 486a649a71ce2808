// Every text of the main window fits the place it is given, in every
// category, with the 11-pixel sans-serif face the window uses.
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include "catalogue/catalogue.h"
#include "main_window_fixture.h"

namespace mernix::testing {
namespace {

using LayoutFitTest = MainWindowTest;

// The part of a widget inside the client area.
int visibleWidth(const QWidget* w, int clientWidth) { return std::min(w->x() + w->width(), clientWidth) - w->x(); }

TEST_F(LayoutFitTest, FontIsElevenPixelsHigh) { EXPECT_EQ(form->font().pixelSize(), 11); }

TEST_F(LayoutFitTest, SelectorButtonsAndHeadingsFit) {
    for (int n = 1; n <= 30; ++n) {
        auto* radio = form->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
        EXPECT_LE(radio->sizeHint().width(), radio->width()) << radio->text().toStdString();
    }
    select(11);  // shows Button4 and Button5 with their longest captions
    for (int n = 1; n <= 6; ++n) {
        QPushButton* b = button(n);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 6, b->width()) << b->text().toStdString();
    }
    select(17);
    EXPECT_LE(button(4)->fontMetrics().horizontalAdvance(button(4)->text()) + 6, button(4)->width());
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"}) {
        auto* l = form->findChild<QLabel*>(label);
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << label;
    }
}

TEST_F(LayoutFitTest, UnitNamesFitTheirNameFieldsInEveryCategory) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        select(n == 1 ? 2 : 1);
        select(n);
        const CategoryRecord& record = categoryRecord(n);
        const int clientWidth = record.historicPanel.present() ? record.historicPanel.widenedClientWidth : 645;
        for (const UnitRow& unit : record.units) {
            QLineEdit* field = name(unit.slot);
            const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
            // A borderless line edit keeps about two pixels each side.
            EXPECT_LE(textWidth + 4, visibleWidth(field, clientWidth))
                << "category " << n << " " << slotToString(unit.slot) << " \"" << field->text().toStdString() << "\"";
        }
    }
}

}  // namespace
}  // namespace mernix::testing
