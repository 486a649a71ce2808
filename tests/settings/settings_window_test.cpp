// The display settings window: its layout, the choice it holds, its three
// buttons and keys, and conversions printed with a choice made in it.
#include "settings/Unit5.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/conversion.h"
#include "engine/display_format.h"
#include "settings/settings_radio_group.h"
#include "tests/caption_room.h"
#include "tests/qt_environment.h"
#include "tests/recording_fields.h"
#include "tests/text_compare.h"

namespace mernix {
namespace {

// The one application object, made before the fixture's window.
struct WithApplication {
    WithApplication() {
        static int argc = 1;
        static char name[] = "settings_window_test";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
};

QRadioButton* itemWithText(SettingsRadioGroup* group, const QString& text) {
    for (int i = 0; i < group->count(); ++i)
        if (group->item(i)->text() == text) return group->item(i);
    return nullptr;
}

class SettingsWindow : public ::testing::Test, private WithApplication {
protected:
    void click(SettingsRadioGroup* group, const char* itemText) {
        QRadioButton* item = itemWithText(group, QString::fromUtf8(itemText));
        ASSERT_NE(item, nullptr) << itemText;
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    TForm5 form;
};

TEST_F(SettingsWindow, FrameCaptionAndColours) {
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.isModal());
    EXPECT_FALSE(form.isVisible());  // created hidden
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Настройки"));
    EXPECT_EQ(form.clientArea()->geometry(), QRect(4, 4, 330, 218));
    EXPECT_EQ(form.minimumSize(), QSize(338, 226));
    EXPECT_EQ(form.maximumSize(), QSize(338, 226));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(form.font().pixelSize(), 11);
}

TEST_F(SettingsWindow, ControlsAtTheirPlacesWithTheirTexts) {
    struct Row {
        const char* name;
        QRect place;
        const char* text;
    };
    const Row rows[] = {
        {"RadioGroup1", {0, 0, 137, 105}, "Формат числа:"},
        {"RadioGroup2", {0, 112, 233, 105}, "Количество цифр после запятой:"},
        {"RadioGroup3", {144, 0, 185, 105}, "Точность:"},
        {"Button1", {240, 112, 89, 25}, "По умолчанию"},
        {"Button2", {240, 152, 89, 25}, "Сохранить"},
        {"Button3", {240, 192, 89, 25}, "Закрыть"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* widget = form.findChild<QWidget*>(QLatin1String(row.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), form.clientArea());
        EXPECT_EQ(widget->geometry(), row.place);
        const QString text = widget->inherits("QGroupBox") ? static_cast<QGroupBox*>(widget)->title()
                                                           : static_cast<QPushButton*>(widget)->text();
        EXPECT_TRUE(testing::sameText(text.toStdString(), row.text));
    }
}

// Items fill each column from top to bottom, left column first, each item
// inside its group and clear of the others, its text fitting.
TEST_F(SettingsWindow, ItemsFillColumnsTopToBottom) {
    struct Row {
        SettingsRadioGroup* group;
        std::vector<std::vector<const char*>> columns;
    };
    const Row rows[] = {
        {form.RadioGroup1, {{"Обычный", "Экспоненциальный", "Фиксированный", "Числовой"}}},
        {form.RadioGroup2, {{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}, {"11", "12", "13", "14", "15"}}},
        {form.RadioGroup3,
         {{"0", "1", "2", "3"}, {"4", "5", "6", "7"}, {"8", "9", "10", "11"}, {"12", "13", "14", "15"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.group->objectName().toStdString());
        int index = 0;
        for (std::size_t c = 0; c < row.columns.size(); ++c) {
            for (std::size_t r = 0; r < row.columns[c].size(); ++r, ++index) {
                QRadioButton* item = row.group->item(index);
                ASSERT_NE(item, nullptr);
                EXPECT_TRUE(testing::sameText(item->text().toStdString(), row.columns[c][r]));
                // Same column: same left edge as its top item; same row: same
                // top edge as that row's item in the first column.
                const int perColumn = int(row.columns[0].size());
                QRadioButton* columnTop = row.group->item(int(c) * perColumn);
                EXPECT_EQ(item->x(), columnTop->x());
                EXPECT_EQ(item->y(), row.group->item(int(r))->y());
                if (c > 0) {
                    EXPECT_GT(item->x(), row.group->item(int(c - 1) * perColumn)->x());
                }
                if (r > 0) {
                    EXPECT_GT(item->y(), row.group->item(index - 1)->y());
                }
                EXPECT_TRUE(row.group->rect().contains(item->geometry())) << item->text().toStdString();
                // The indicator, its gap and the whole text fit the cell.
                const QStyle* style = item->style();
                const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item) +
                                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item) +
                                   item->fontMetrics().horizontalAdvance(item->text());
                EXPECT_LE(needed, item->width()) << item->text().toStdString();
                const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, item);
                EXPECT_LE(std::max(indicator, item->fontMetrics().height()), item->height())
                    << item->text().toStdString();
                for (int other = 0; other < index; ++other)
                    EXPECT_FALSE(item->geometry().intersects(row.group->item(other)->geometry()))
                        << item->text().toStdString();
            }
        }
        EXPECT_EQ(row.group->count(), index);
    }
}

TEST_F(SettingsWindow, GroupsAndButtonsDoNotOverlap) {
    const QList<QWidget*> controls = {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3,
                                      form.Button1,     form.Button2,     form.Button3};
    for (int a = 0; a < controls.size(); ++a) {
        EXPECT_TRUE(form.clientArea()->rect().contains(controls[a]->geometry()))
            << controls[a]->objectName().toStdString();
        for (int b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
                << controls[a]->objectName().toStdString() << " / " << controls[b]->objectName().toStdString();
    }
    for (QPushButton* button : {form.Button1, form.Button2, form.Button3})
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 6, button->width())
            << button->text().toStdString();
}

// Every caption shows whole in the room the running style leaves it (the
// Adwaita styles keep wider margins than Fusion), with the window as a user
// first sees it.
TEST_F(SettingsWindow, EveryCaptionFitsTheRoomItsStyleLeaves) {
    form.show();
    for (SettingsRadioGroup* group : {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3}) {
        const testing::CaptionFit title = testing::captionFit(*group);
        EXPECT_LE(title.advance, title.room) << testing::captionFitReport(*group, title);
        for (int i = 0; i < group->count(); ++i) {
            const testing::CaptionFit item = testing::captionFit(*group->item(i));
            EXPECT_LE(item.advance, item.room) << testing::captionFitReport(*group->item(i), item);
        }
    }
    for (QPushButton* button : {form.Button1, form.Button2, form.Button3}) {
        const testing::CaptionFit fit = testing::captionFit(*button);
        EXPECT_LE(fit.advance, fit.room) << testing::captionFitReport(*button, fit);
    }
}

TEST_F(SettingsWindow, RunsUnderTheStyleItNames) { expectTheStyleItNames(); }

TEST_F(SettingsWindow, NothingSelectedUntilTheDefaultsAreApplied) {
    EXPECT_EQ(form.displayChoice(), (DisplayChoice{-1, -1, -1}));
    form.ApplyDisplayDefaults();
    EXPECT_EQ(form.displayChoice(), kDefaultDisplayChoice);
    EXPECT_TRUE(itemWithText(form.RadioGroup1, QStringLiteral("Обычный"))->isChecked());
    EXPECT_TRUE(itemWithText(form.RadioGroup2, QStringLiteral("4"))->isChecked());
    EXPECT_TRUE(itemWithText(form.RadioGroup3, QStringLiteral("3"))->isChecked());
    EXPECT_EQ(form.LoadDisplayFormat(), kDefaultDisplayFormat);
}

// Item "n" of the second list gives precision n + 1, item "n" of the third
// gives digits n; a click selects one item and drops the previous one.
TEST_F(SettingsWindow, ClickedItemsMapToTheDisplayFormat) {
    struct Row {
        const char* notation;
        const char* precisionItem;
        const char* digitsItem;
        DisplayFormat expected;
    };
    const Row rows[] = {
        {"Обычный", "15", "0", {FloatFormat::ffGeneral, 16, 0, {}}},
        {"Экспоненциальный", "1", "15", {FloatFormat::ffExponent, 2, 15, {}}},
        {"Фиксированный", "4", "3", {FloatFormat::ffFixed, 5, 3, {}}},
        {"Числовой", "10", "12", {FloatFormat::ffNumber, 11, 12, {}}},
    };
    form.show();
    form.ApplyDisplayDefaults();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.notation);
        click(form.RadioGroup1, row.notation);
        click(form.RadioGroup2, row.precisionItem);
        click(form.RadioGroup3, row.digitsItem);
        EXPECT_EQ(form.LoadDisplayFormat(), row.expected);
        for (SettingsRadioGroup* group : {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3}) {
            int checked = 0;
            for (int i = 0; i < group->count(); ++i) checked += group->item(i)->isChecked();
            EXPECT_EQ(checked, 1);
        }
    }
}

TEST_F(SettingsWindow, ByDefaultRestoresTheDefaultsAndStaysOpen) {
    form.ApplyDisplayDefaults();
    form.show();
    click(form.RadioGroup1, "Числовой");
    click(form.RadioGroup2, "12");
    click(form.RadioGroup3, "0");
    click(form.Button1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.displayChoice(), kDefaultDisplayChoice);
}

TEST_F(SettingsWindow, SaveClosesAndKeepsTheChoice) {
    form.ApplyDisplayDefaults();
    form.show();
    click(form.RadioGroup1, "Фиксированный");
    click(form.RadioGroup3, "7");
    click(form.Button2);
    EXPECT_FALSE(form.isVisible());
    const DisplayChoice saved{2, 3, 7};
    EXPECT_EQ(form.displayChoice(), saved);
    // Reopened, the window still shows the saved choice.
    form.show();
    EXPECT_TRUE(itemWithText(form.RadioGroup1, QStringLiteral("Фиксированный"))->isChecked());
    EXPECT_EQ(form.displayChoice(), saved);
}

TEST_F(SettingsWindow, CloseRestoresTheDefaultsAndCloses) {
    form.ApplyDisplayDefaults();
    form.show();
    click(form.RadioGroup1, "Экспоненциальный");
    click(form.RadioGroup2, "15");
    click(form.Button3);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.displayChoice(), kDefaultDisplayChoice);
}

// Shown as the menu item shows it: modally, returning when a button closes it.
TEST_F(SettingsWindow, ModalShowingEndsWithSave) {
    form.ApplyDisplayDefaults();
    QTimer::singleShot(0, &form, [this] {
        click(form.RadioGroup1, "Числовой");
        click(form.Button2);
    });
    form.exec();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.displayChoice(), (DisplayChoice{3, 3, 3}));
}

// Enter on a radio item presses no button; Enter on a button presses that
// button; Escape closes and leaves the choice alone.
TEST_F(SettingsWindow, Keys) {
    form.ApplyDisplayDefaults();
    form.show();
    click(form.RadioGroup1, "Фиксированный");
    QRadioButton* fixed = itemWithText(form.RadioGroup1, QStringLiteral("Фиксированный"));
    fixed->setFocus();
    QTest::keyClick(fixed, Qt::Key_Return);
    QTest::keyClick(fixed, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.displayChoice().formatIndex, 2);

    form.Button1->setFocus();
    QTest::keyClick(form.Button1, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.displayChoice(), kDefaultDisplayChoice);

    click(form.RadioGroup1, "Числовой");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.displayChoice().formatIndex, 3);

    form.show();
    form.Button3->setFocus();
    QTest::keyClick(form.Button3, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.displayChoice(), kDefaultDisplayChoice);
}

TEST_F(SettingsWindow, TabOrderRunsThroughTheGroupsThenTheButtons) {
    std::vector<QWidget*> expected;
    for (SettingsRadioGroup* group : {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3})
        for (int i = 0; i < group->count(); ++i) expected.push_back(group->item(i));
    for (QPushButton* button : {form.Button1, form.Button2, form.Button3}) expected.push_back(button);

    std::vector<QWidget*> chain;
    QWidget* w = expected.front();
    do {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front());
    EXPECT_EQ(chain, expected);
}

TEST_F(SettingsWindow, AccessibleNamesAreTheCaptions) {
    auto nameOf = [](QObject* object) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string("<none>");
    };
    EXPECT_TRUE(testing::sameText(nameOf(&form), "Настройки"));
    EXPECT_TRUE(testing::sameText(nameOf(form.Button1), "По умолчанию"));
    EXPECT_TRUE(testing::sameText(nameOf(form.Button2), "Сохранить"));
    EXPECT_TRUE(testing::sameText(nameOf(form.Button3), "Закрыть"));
    EXPECT_TRUE(testing::sameText(nameOf(form.RadioGroup2), "Количество цифр после запятой:"));
    for (SettingsRadioGroup* group : {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3})
        for (int i = 0; i < group->count(); ++i)
            EXPECT_TRUE(testing::sameText(nameOf(group->item(i)), group->item(i)->text().toStdString()));
}

TEST_F(SettingsWindow, CentredOnItsOwnerTheFirstTimeThenKeepsItsPlace) {
    QWidget owner;
    owner.setGeometry(200, 150, 800, 600);
    owner.show();
    TForm5 owned(&owner);
    owned.show();
    EXPECT_LE((owned.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
    const QPoint firstPlace = owned.pos();
    owned.hide();

    // The owner moves; the window reopens where it was, not on the owner.
    owner.move(500, 300);
    owned.show();
    EXPECT_EQ(owned.pos(), firstPlace);
}

// Made without a parent, as at start-up: centred on the window that is active
// when it opens.
TEST_F(SettingsWindow, WithoutParentCentredOnTheActiveWindow) {
    QWidget mainWindow;
    mainWindow.setGeometry(100, 80, 640, 420);
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    form.show();
    EXPECT_LE((form.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(SettingsWindow, ConversionPrintsInTheChosenNotation) {
    struct Row {
        const char* notation;
        const char* expected;  // 1234,5 metres in the metre field
    };
    const Row rows[] = {
        {"Обычный", "1234,5"},
        {"Экспоненциальный", "1,2345E+003"},
        {"Фиксированный", "1234,500"},
        {"Числовой", "1\u00A0234,500"},
    };
    form.ApplyDisplayDefaults();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.notation);
        form.show();
        click(form.RadioGroup1, row.notation);
        click(form.Button2);
        Conversion conversion;
        mernix::testing::RecordingFields fields;
        DisplayFormat format = form.LoadDisplayFormat();
        format.groupSeparator = "\u00A0";
        conversion.enter(1, C1(1), "1234,5", fields, format);
        EXPECT_TRUE(testing::sameText(fields.at(C1(1)), row.expected));
    }
}

TEST_F(SettingsWindow, ConversionsFollowTheChoiceEachButtonLeaves) {
    form.ApplyDisplayDefaults();
    Conversion conversion;
    mernix::testing::RecordingFields fields;
    conversion.enter(1, C1(1), "1234,5", fields, form.LoadDisplayFormat());
    EXPECT_EQ(fields.at(C1(1)), "1234,5");

    form.show();
    click(form.RadioGroup1, "Экспоненциальный");
    click(form.Button3);  // "Закрыть": back to the defaults
    conversion.enter(1, C1(1), "1234,5", fields, form.LoadDisplayFormat());
    EXPECT_EQ(fields.at(C1(1)), "1234,5");

    form.show();
    click(form.RadioGroup2, "15");
    click(form.Button2);
    conversion.enter(1, C1(1), "0,333333333333333333333", fields, form.LoadDisplayFormat());
    EXPECT_EQ(fields.at(C1(1)), "0,3333333333333333");
}

}  // namespace
}  // namespace mernix
