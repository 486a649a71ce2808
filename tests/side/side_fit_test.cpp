// What the side windows show of their texts, at the widest numbers their
// fields get and under the style the run names: a number never reads as
// another number, a unit name shows from its first letter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <cstdlib>

#include "engine/errors.h"
#include "side/Unit2.h"
#include "side/Unit3.h"
#include "side/Unit4.h"
#include "tests/caption_room.h"
#include "tests/qt_environment.h"
#include "tests/ui/shown_text_checks.h"

namespace mernix {
namespace {

const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment("side_fit_tests"));

std::string where(const SideForm& form, int row) {
    return form.objectName().toStdString() + " row " + std::to_string(row);
}

int rowNamed(const SideForm& form, const char* name) {
    for (int row = 1; row <= form.rowCount(); ++row)
        if (form.nameField(row)->text() == QString::fromUtf8(name)) return row;
    ADD_FAILURE() << "no row " << name;
    return 1;
}

class SideFit : public ::testing::Test {
protected:
    // The windows as a user first sees them.
    void SetUp() override {
        for (SideForm* form : forms) form->show();
    }
    TForm3 angular;
    TForm2 acceleration;
    TForm4 rate;
    SideForm* forms[3] = {&angular, &acceleration, &rate};
};

TEST_F(SideFit, RunsUnderTheStyleItNames) { expectTheStyleItNames(); }

TEST_F(SideFit, UnitNamesShowFromTheirFirstLetter) {
    for (SideForm* form : forms)
        for (int row = 1; row <= form->rowCount(); ++row) {
            QLineEdit* name = form->nameField(row);
            EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), lineEditTextRoom(*name))
                << where(*form, row);
            EXPECT_FALSE(testing::scrolledToItsEnd(*name)) << where(*form, row);
        }
}

// Every button's caption shows whole in the room the running style leaves
// it, and the note keeps its text inside its label and the window.
TEST_F(SideFit, CaptionsShowWhole) {
    for (SideForm* form : forms) {
        for (const QPushButton* button : form->findChildren<QPushButton*>()) {
            const testing::CaptionFit fit = testing::captionFit(*button);
            EXPECT_LE(fit.advance, fit.room)
                << form->objectName().toStdString() << " " << testing::captionFitReport(*button, fit);
        }
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << form->objectName().toStdString() << " " << label->objectName().toStdString();
            EXPECT_TRUE(form->rect().contains(label->geometry())) << label->objectName().toStdString();
        }
    }
}

// Every row entered with numbers of the widest forms FloatToStr prints:
// fifteen digits with a long exponent of either sign, negative, and plain.
TEST_F(SideFit, NoValueTextReadsAsAnotherNumber) {
    const QString values[] = {QStringLiteral("1"), QStringLiteral("-1,23456789012345E-300"),
                              QStringLiteral("-9,87654321098765E+300"), QStringLiteral("-123456789012345"),
                              QStringLiteral("0,000123456789012345")};
    for (SideForm* form : forms)
        for (int entered = 1; entered <= form->rowCount(); ++entered)
            for (const QString& text : values) {
                form->valueField(entered)->setText(text);
                try {
                    form->Convert(entered);
                } catch (const MernixError&) {
                    // an overflow keeps what was printed before it
                }
                for (int row = 1; row <= form->rowCount(); ++row)
                    testing::expectFieldReadsAsItsNumber(*form->valueField(row),
                                                         where(*form, row) + " after row " + std::to_string(entered));
            }
}

// One bit per second is 9,31322574615479E-10 gigabits: whatever the field
// shows of it ends with the whole exponent, never with "E-1".
TEST_F(SideFit, OneBitPerSecondInGigabitsKeepsItsExponent) {
    const int bits = rowNamed(rate, "бит/с");
    const int gigabits = rowNamed(rate, "Гбит/с");
    rate.valueField(bits)->setText(QStringLiteral("1"));
    rate.Convert(bits);
    NumberField& field = *rate.valueField(gigabits);
    ASSERT_EQ(field.text(), QStringLiteral("9,31322574615479E-10"));
    EXPECT_TRUE(field.shownText().endsWith(QStringLiteral("E-10"))) << field.shownText().toStdString();
    testing::expectFieldReadsAsItsNumber(field, "Гбит/с");
}

}  // namespace
}  // namespace mernix
