// The category switch for all 30 categories, and its edge cases.
#include <QLabel>

#include "catalogue/catalogue.h"
#include "main_window_fixture.h"
#include "side/side_layout.h"
#include "tests/text_compare.h"

namespace mernix::testing {
namespace {

// The layout of each category as the window must show it.
struct Layout {
    int number;
    int clientHeight;
    int unitCount;
    bool historicButton;
    const char* button4;  // nullptr: hidden
    const char* button5;
    bool label4;
};

constexpr Layout kLayouts[] = {
    {1, 460, 60, true, nullptr, nullptr, false},
    {2, 435, 40, true, nullptr, nullptr, false},
    {3, 390, 36, false, nullptr, nullptr, false},
    {4, 250, 17, false, nullptr, nullptr, false},
    {5, 250, 17, false, nullptr, nullptr, false},
    {6, 440, 50, true, nullptr, nullptr, false},
    {7, 460, 55, true, nullptr, nullptr, false},
    {8, 250, 14, false, nullptr, nullptr, false},
    {9, 440, 40, false, nullptr, nullptr, false},
    {10, 270, 7, false, nullptr, nullptr, false},
    {11, 220, 11, false, "Угловая скорость", "Скорость передачи данных", false},
    {12, 250, 16, false, nullptr, nullptr, false},
    {13, 150, 5, false, nullptr, nullptr, false},
    {14, 300, 24, false, nullptr, nullptr, false},
    {15, 250, 18, false, nullptr, nullptr, true},
    {16, 390, 30, false, nullptr, nullptr, false},
    {17, 220, 10, false, "Угловое ускорение", nullptr, false},
    {18, 170, 7, false, nullptr, nullptr, false},
    {19, 180, 9, false, nullptr, nullptr, false},
    {20, 170, 7, false, nullptr, nullptr, false},
    {21, 200, 10, false, nullptr, nullptr, false},
    {22, 220, 15, false, nullptr, nullptr, false},
    {23, 460, 44, false, nullptr, nullptr, false},
    {24, 220, 15, false, nullptr, nullptr, false},
    {25, 170, 8, false, nullptr, nullptr, false},
    {26, 170, 9, false, nullptr, nullptr, false},
    {27, 200, 10, false, nullptr, nullptr, false},
    {28, 170, 8, false, nullptr, nullptr, false},
    {29, 170, 8, false, nullptr, nullptr, false},
    {30, 150, 6, false, nullptr, nullptr, false},
};

constexpr Column kMain[] = {Column::C1, Column::C2, Column::C3};

class CategorySwitchTest : public MainWindowTest {
protected:
    void fillEveryValueField() {
        SlotGrid::forEachSlot([&](Slot s) {
            if (SlotGrid::hasKeyHandler(s)) value(s)->setText(QStringLiteral("7"));
        });
    }
};

TEST_F(CategorySwitchTest, EachCategoryShowsExactlyItsSlots) {
    for (const Layout& expected : kLayouts) {
        const int n = expected.number;
        SCOPED_TRACE(::testing::Message() << "category " << n);
        // From a category that writes names almost everywhere, with values.
        select(n == 23 ? 1 : 23);
        fillEveryValueField();
        select(n);

        const CategoryRecord& record = categoryRecord(n);
        EXPECT_EQ(form->CategoryNumber, n);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(record.windowCaption.data(), record.windowCaption.size()));
        EXPECT_EQ(ApplicationTitle::current(),
                  QString::fromUtf8(record.applicationTitle.data(), record.applicationTitle.size()));
        EXPECT_EQ(form->clientSize(), QSize(645, expected.clientHeight));
        EXPECT_EQ(static_cast<int>(record.units.size()), expected.unitCount);

        int shownMainFields = 0;
        int mainUnits = 0;
        for (Column column : kMain) {
            for (int r = 1; r <= 15; ++r) {
                const Slot s{column, static_cast<std::uint8_t>(r)};
                const bool holdsUnit = unitAt(n, s) != nullptr;
                mainUnits += holdsUnit;
                shownMainFields += !value(s)->isHidden();
                EXPECT_EQ(!value(s)->isHidden(), holdsUnit) << slotToString(s);
                const int top = 96 + 24 * (r - 1);
                if (r <= 13 || expected.clientHeight >= 435 || holdsUnit) {
                    EXPECT_TRUE(sameText(name(s)->text().toStdString(), nameFieldText(n, s))) << slotToString(s);
                }
                // A row cut by the client height is empty; a unit's row never is cut.
                if (top < expected.clientHeight && top + 21 > expected.clientHeight) {
                    EXPECT_FALSE(holdsUnit) << slotToString(s);
                    EXPECT_TRUE(name(s)->text().isEmpty()) << slotToString(s);
                }
                if (holdsUnit) {
                    EXPECT_LE(top + 21, expected.clientHeight) << slotToString(s);
                }
            }
        }
        EXPECT_EQ(shownMainFields, mainUnits);
        if (expected.historicButton) {
            for (int r = 1; r <= 14; ++r)
                EXPECT_TRUE(sameText(name(H1(r))->text().toStdString(), nameFieldText(n, H1(r)))) << r;
        }
        for (int r = 5; r <= 14; ++r) EXPECT_TRUE(name(H2(r))->text().isEmpty()) << r;

        EXPECT_EQ(!button(1)->isHidden(), expected.historicButton);
        EXPECT_TRUE(button(6)->isHidden());
        EXPECT_EQ(!button(4)->isHidden(), expected.button4 != nullptr);
        if (expected.button4) {
            EXPECT_EQ(button(4)->text(), QString::fromUtf8(expected.button4));
        }
        EXPECT_EQ(!button(5)->isHidden(), expected.button5 != nullptr);
        if (expected.button5) {
            EXPECT_EQ(button(5)->text(), QString::fromUtf8(expected.button5));
        }
        EXPECT_EQ(!form->findChild<QLabel*>("Label4")->isHidden(), expected.label4);

        SlotGrid::forEachSlot([&](Slot s) {
            if (SlotGrid::hasKeyHandler(s)) {
                EXPECT_TRUE(value(s)->text().isEmpty()) << slotToString(s);
            }
        });
    }
}

TEST_F(CategorySwitchTest, TemperatureNamesAndCaptions) {
    select(13);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Мерникс - конвертация температур."));
    EXPECT_EQ(ApplicationTitle::current(), QStringLiteral("Температура"));
    EXPECT_EQ(form->windowIconText(), QStringLiteral("Температура"));
    const std::pair<Slot, const char*> names[] = {
        {C1(1), "Цельсий"}, {C1(2), "Реомюр"}, {C2(1), "Фаренгейт"}, {C3(1), "Кельвин"},
        {C3(2), "Ранкин"},  {C1(3), ""},       {C2(13), ""},
    };
    for (const auto& [slot, text] : names) EXPECT_TRUE(sameText(name(slot)->text().toStdString(), text));
}

TEST_F(CategorySwitchTest, SpeedToPressureHidesBothSideButtons) {
    select(11);
    ASSERT_FALSE(button(4)->isHidden());
    ASSERT_FALSE(button(5)->isHidden());
    select(9);
    EXPECT_TRUE(button(4)->isHidden());
    EXPECT_TRUE(button(5)->isHidden());
    EXPECT_FALSE(value(C3(3))->isHidden());
    EXPECT_FALSE(value(C3(4))->isHidden());
}

TEST_F(CategorySwitchTest, SideButtonsOpenTheirWindows) {
    select(17);
    EXPECT_TRUE(button(5)->isHidden());
    QTest::mouseClick(button(4), Qt::LeftButton);
    EXPECT_TRUE(windows.form2->isVisible()) << "acceleration opens the angular acceleration window";
    EXPECT_FALSE(windows.form3->isVisible());

    select(11);
    EXPECT_EQ(button(5)->text(), QStringLiteral("Скорость передачи данных"));
    QTest::mouseClick(button(4), Qt::LeftButton);
    EXPECT_TRUE(windows.form3->isVisible());
    QTest::mouseClick(button(5), Qt::LeftButton);
    EXPECT_TRUE(windows.form4->isVisible());
}

// Whatever side windows there are: each button a category shows opens the
// window its record names, built from that window's table.
TEST_F(CategorySwitchTest, EverySideButtonOpensTheWindowItsRecordNames) {
    const auto windowNamed = [](const char* objectName) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(objectName)) return w;
        return nullptr;
    };
    int opened = 0;
    for (int n = 1; n <= kCategoryCount; ++n) {
        const CategoryRecord& record = categoryRecord(n);
        for (const auto& [number, which] : {std::pair{4, record.button4Opens}, std::pair{5, record.button5Opens}}) {
            if (which == SideWindow::None) continue;
            QWidget* window = windowNamed(sideWindowLayout(which).objectName);
            ASSERT_NE(window, nullptr) << "category " << n << " Button" << number;
            window->hide();
            select(n);
            ASSERT_FALSE(button(number)->isHidden()) << "category " << n << " Button" << number;
            QTest::mouseClick(button(number), Qt::LeftButton);
            EXPECT_TRUE(window->isVisible()) << "category " << n << " Button" << number;
            window->hide();
            ++opened;
        }
    }
    EXPECT_GE(opened, 3);
}

TEST_F(CategorySwitchTest, ReselectingACategoryEmptiesItsValues) {
    select(13);
    value(C1(1))->setText(QStringLiteral("100"));
    select(14);
    select(13);
    EXPECT_TRUE(value(C1(1))->text().isEmpty());
}

TEST_F(CategorySwitchTest, TheSwitchKeepsTheTopLeftCorner) {
    form->move(40, 30);
    const QPoint before = form->pos();
    select(13);
    EXPECT_EQ(form->pos(), before);
}

}  // namespace
}  // namespace mernix::testing
