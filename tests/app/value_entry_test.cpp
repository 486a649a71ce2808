// Value entry: the key filter, Enter, and the error box that the
// application's error handler shows.
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include "main_window_fixture.h"
#include "settings/Unit5.h"
#include "settings/settings_radio_group.h"
#include "tests/text_compare.h"

namespace mernix::testing {
namespace {

using ValueEntryTest = MainWindowTest;

TEST_F(ValueEntryTest, TypedKeysReachTheFieldThroughTheFilter) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"12.5", "12,5"}, {"-1,5e3", "-1,5e3"}, {"1 2+3", "123"}, {"abcE5", "E5"}, {"1-2", "1-2"}, {"x.y", ","},
    };
    for (const Case& c : cases) {
        QLineEdit* field = value(C1(1));
        field->clear();
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        EXPECT_TRUE(sameText(field->text().toStdString(), c.shown)) << c.typed;
    }
    QLineEdit* field = value(C1(1));
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral(","));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(ValueEntryTest, EditingShortcutsPassTheFilterAndPastedTextIsNotFiltered) {
    QLineEdit* field = value(C1(4));
    QGuiApplication::clipboard()->setText(QStringLiteral("12.5x"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("12.5x"));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), QStringLiteral("12.5x"));
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_TRUE(field->text().isEmpty());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("12.5x"));

    QGuiApplication::clipboard()->setText(QStringLiteral("12,5"));
    field->clear();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    EXPECT_EQ(value(C1(1))->text(), QStringLiteral("12500")) << "a pasted number converts like a typed one";
}

TEST_F(ValueEntryTest, EnterInLengthFillsEveryUnitAndIsSwallowed) {
    typeAndEnter(C1(1), QStringLiteral("1"));
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    const std::pair<Slot, const char*> expected[] = {
        {C1(1), "1"},      {C1(4), "0,001"}, {C2(3), "1000"},   {C3(13), "39,37"},       {C3(15), "3,2808"},
        {H1(9), "3,2808"}, {C2(4), "1E006"}, {C2(11), "1E006"}, {C1(13), "3,2408E-017"}, {H2(2), "0,00055269"},
    };
    for (const auto& [slot, text] : expected)
        EXPECT_TRUE(sameText(value(slot)->text().toStdString(), text)) << slotToString(slot);
    EXPECT_EQ(form->conversion().BaseValue, 1.0L);

    typeAndEnter(C1(4), QStringLiteral("2.5"));
    EXPECT_EQ(value(C1(1))->text(), QStringLiteral("2500"));
    EXPECT_EQ(value(C1(4))->text(), QStringLiteral("2,5")) << "the entered slot is reprinted";
}

// "Числовой" groups with the system locale's character, but never with one
// that reads as a decimal separator: Qt's C and English locales say ",".
TEST_F(ValueEntryTest, NumberNotationNeverGroupsWithACommaOrAFullStop) {
    windows->form5()->RadioGroup1->setItemIndex(3);  // "Числовой"
    typeAndEnter(C1(1), QStringLiteral("1234,5"));
    const QString text = value(C1(1))->text();
    ASSERT_EQ(text.size(), 9) << text.toStdString();
    EXPECT_TRUE(text.startsWith(u'1') && text.endsWith(QStringLiteral("234,500"))) << text.toStdString();
    const QString separator = text.mid(1, 1);
    const QString locales = QLocale::system().groupSeparator();
    if (locales == QStringLiteral(",") || locales == QStringLiteral("."))
        EXPECT_EQ(separator, QStringLiteral("\u00A0"));
    else
        EXPECT_EQ(separator, locales.left(1));
}

TEST_F(ValueEntryTest, EmptyFieldShowsTheConversionErrorAndChangesNothing) {
    value(C1(2))->setText(QStringLiteral("kept"));
    QTest::keyClick(value(C1(1)), Qt::Key_Return);
    ASSERT_EQ(messages.messages.size(), 1u);
    const RecordedMessage& m = messages.messages[0];
    EXPECT_EQ(m.caption, QStringLiteral("Мерникс")) << "before any switch the caption is the start-up title";
    EXPECT_TRUE(sameText(m.text.toStdString(), "'' is not a valid floating point value."));
    EXPECT_EQ(m.icon, MessageIcon::Error);
    EXPECT_FALSE(m.isQuestion);
    EXPECT_EQ(value(C1(2))->text(), QStringLiteral("kept"));

    select(13);
    typeAndEnter(C1(1), QStringLiteral("1-2"));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].caption, QStringLiteral("Температура"));
    EXPECT_TRUE(sameText(messages.messages[1].text.toStdString(), "'1-2' is not a valid floating point value."));
}

TEST_F(ValueEntryTest, OverflowWhileTakingTheNumberToTheBaseEmptiesEveryField) {
    typeAndEnter(C1(1), QStringLiteral("1"));
    typeAndEnter(C1(11), QStringLiteral("1E4932"));  // Йоттаметр, × 1e24
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, QStringLiteral("Мерникс"));
    EXPECT_TRUE(sameText(messages.messages[0].text.toStdString(), "Floating point overflow."));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
    SlotGrid::forEachSlot([&](Slot s) {
        if (SlotGrid::hasKeyHandler(s)) {
            EXPECT_TRUE(value(s)->text().isEmpty()) << slotToString(s);
        }
    });
    EXPECT_EQ(form->conversion().BaseValue, 1.0L) << "the base value stays as it was";
}

TEST_F(ValueEntryTest, OverflowDuringTheFillStopsAtThatSlot) {
    typeAndEnter(C1(1), QStringLiteral("1"));  // every field filled: the fill must empty those it does not reach
    typeAndEnter(C1(1), QStringLiteral("1E4931"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_FALSE(value(C1(15))->text().isEmpty());
    EXPECT_FALSE(value(C2(1))->text().isEmpty()) << "B ÷ 0.1 still fits";
    EXPECT_TRUE(value(C2(2))->text().isEmpty()) << "B ÷ 0.01 overflows";
    EXPECT_TRUE(value(C3(1))->text().isEmpty());
    EXPECT_TRUE(value(H2(4))->text().isEmpty());
}

TEST_F(ValueEntryTest, EnterInAFieldWithoutAUnitChangesOnlyTheEnteredValue) {
    select(13);
    value(C1(1))->setText(QStringLiteral("100"));
    QLineEdit* unused = value(C1(5));  // hidden in temperature, reachable with Tab from a wider layout
    unused->setText(QStringLiteral("5"));
    QTest::keyClick(unused, Qt::Key_Return);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(value(C1(1))->text(), QStringLiteral("100"));
    EXPECT_EQ(form->conversion().EnteredValue, 5.0L);
}

TEST_F(ValueEntryTest, ClearCommandEmptiesEveryValueField) {
    typeAndEnter(C1(1), QStringLiteral("3"));
    ASSERT_FALSE(value(H1(1))->text().isEmpty());
    form->findChild<QAction*>("N7")->trigger();
    SlotGrid::forEachSlot([&](Slot s) {
        if (SlotGrid::hasKeyHandler(s)) {
            EXPECT_TRUE(value(s)->text().isEmpty()) << slotToString(s);
        }
    });
    EXPECT_EQ(name(C1(1))->text(), QStringLiteral("Метр")) << "names stay";
    QTest::keyClick(value(C2(1)), Qt::Key_Return);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("'' is not a valid floating point value."));
}

}  // namespace
}  // namespace mernix::testing
