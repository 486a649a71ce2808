// Every text of the main window fits the place it is given, in every
// category, with the 11-pixel sans-serif face the window uses and under the
// style the run names (the Adwaita runs); no printed number ever shows a
// part that reads as another number.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <cstdlib>

#include "catalogue/catalogue.h"
#include "engine/display_choice.h"
#include "main_window_fixture.h"
#include "settings/Unit5.h"
#include "settings/settings_radio_group.h"
#include "tests/qt_environment.h"
#include "tests/ui/shown_text_checks.h"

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

TEST_F(LayoutFitTest, RunsUnderTheStyleItNames) { expectTheStyleItNames(); }

TEST_F(LayoutFitTest, UnitNamesFitTheirNameFieldsInEveryCategory) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        select(n == 1 ? 2 : 1);
        select(n);
        const CategoryRecord& record = categoryRecord(n);
        const int clientWidth = record.historicPanel.present() ? record.historicPanel.widenedClientWidth : 645;
        for (const UnitRow& unit : record.units) {
            QLineEdit* field = name(unit.slot);
            const std::string where = "category " + std::to_string(n) + " " + slotToString(unit.slot) + " \"" +
                                      field->text().toStdString() + "\"";
            const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
            // The style's own margins, and nothing of the text beyond the client area.
            const int hidden = field->width() - visibleWidth(field, clientWidth);
            EXPECT_LE(textWidth, lineEditTextRoom(*field) - hidden) << where;
            // And the line edit agrees: it need not scroll away the first letters.
            EXPECT_FALSE(testing::scrolledToItsEnd(*field)) << where;
        }
    }
}

// Every unit's value at the widest texts the settings allow: each notation
// at the highest precision and digits, with large and small magnitudes of
// both signs. What a field shows is its whole text, or its start and
// exponent with a mark between them.
TEST_F(LayoutFitTest, NoValueTextReadsAsAnotherNumber) {
    TForm5& settings = *windows->form5();
    settings.RadioGroup2->setItemIndex(kDigitsItemCount - 1);
    settings.RadioGroup3->setItemIndex(kPrecisionItemCount - 1);
    const QString values[] = {QStringLiteral("-98765432109876,54321"), QStringLiteral("-0,000123456789012345678"),
                              QStringLiteral("1,23456789012345678E-300")};
    int narrowed = 0;
    for (int notation = 0; notation < kNotationItemCount; ++notation) {
        settings.RadioGroup1->setItemIndex(notation);
        for (int n = 1; n <= kCategoryCount; ++n) {
            select(n == 1 ? 2 : 1);
            select(n);
            const CategoryRecord& record = categoryRecord(n);
            for (const QString& entered : values) {
                typeAndEnter(record.units.front().slot, entered);
                messages.messages.clear();  // an overflow ends a fill, what was printed stays
                for (const UnitRow& unit : record.units) {
                    auto* field = qobject_cast<NumberField*>(value(unit.slot));
                    ASSERT_NE(field, nullptr) << slotToString(unit.slot);
                    if (field->font() != form->font()) ++narrowed;
                    testing::expectFieldReadsAsItsNumber(*field, "notation " + std::to_string(notation) + " category " +
                                                                     std::to_string(n) + " " + slotToString(unit.slot));
                }
            }
        }
    }
    // The widest settings do need narrower faces.
    EXPECT_GT(narrowed, 0);
}

}  // namespace
}  // namespace mernix::testing
