// The category switch for all 30 categories, and its edge cases.
#include <QLabel>

#include "catalogue/catalogue.h"
#include "main_window_fixture.h"
#include "side/side_layout.h"
#include "tests/text_compare.h"

namespace mernix::testing {
namespace {

constexpr Column kMain[] = {Column::C1, Column::C2, Column::C3};

class CategorySwitchTest : public MainWindowTest {
protected:
    void fillEveryValueField() {
        SlotGrid::forEachSlot([&](Slot s) {
            if (SlotGrid::hasKeyHandler(s)) value(s)->setText(QStringLiteral("7"));
        });
    }
};

// Each category's window as its record describes it.
TEST_F(CategorySwitchTest, EachCategoryShowsExactlyItsSlots) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        SCOPED_TRACE(::testing::Message() << "category " << n);
        // From a category that writes names almost everywhere, with values.
        select(n == 23 ? 1 : 23);
        fillEveryValueField();
        select(n);

        const CategoryRecord& record = categoryRecord(n);
        const int clientHeight = record.clientHeight;
        EXPECT_EQ(form->categoryNumber(), n);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(record.windowCaption.data(), record.windowCaption.size()));
        EXPECT_EQ(ApplicationTitle::current(),
                  QString::fromUtf8(record.applicationTitle.data(), record.applicationTitle.size()));
        EXPECT_EQ(form->clientSize(), QSize(645, clientHeight));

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
                if (r <= 13 || clientHeight >= 435 || holdsUnit) {
                    EXPECT_TRUE(sameText(name(s)->text().toStdString(), nameFieldText(n, s))) << slotToString(s);
                }
                // A row cut by the client height is empty; a unit's row never is cut.
                if (top < clientHeight && top + 21 > clientHeight) {
                    EXPECT_FALSE(holdsUnit) << slotToString(s);
                    EXPECT_TRUE(name(s)->text().isEmpty()) << slotToString(s);
                }
                if (holdsUnit) {
                    EXPECT_LE(top + 21, clientHeight) << slotToString(s);
                }
            }
        }
        EXPECT_EQ(shownMainFields, mainUnits);
        if (record.historicPanel.present()) {
            for (int r = 1; r <= 14; ++r)
                EXPECT_TRUE(sameText(name(H1(r))->text().toStdString(), nameFieldText(n, H1(r)))) << r;
        }
        for (int r = 5; r <= 14; ++r) EXPECT_TRUE(name(H2(r))->text().isEmpty()) << r;

        EXPECT_EQ(!button(1)->isHidden(), record.historicPanel.present());
        EXPECT_TRUE(button(6)->isHidden());
        for (const auto& [number, caption] :
             {std::pair{4, record.button4Caption}, std::pair{5, record.button5Caption}}) {
            EXPECT_EQ(!button(number)->isHidden(), !caption.empty()) << "Button" << number;
            if (!caption.empty()) {
                EXPECT_EQ(button(number)->text(), QString::fromUtf8(caption.data(), caption.size()))
                    << "Button" << number;
            }
        }
        EXPECT_EQ(!form->findChild<QLabel*>("Label4")->isHidden(), record.showsLabel4);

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
    QTest::mouseClick(button(4), Qt::LeftButton);
    EXPECT_TRUE(windows->form2()->isVisible()) << "acceleration opens the angular acceleration window";
    EXPECT_FALSE(windows->form3()->isVisible());

    select(11);
    EXPECT_EQ(button(5)->text(), QStringLiteral("Скорость передачи данных"));
    QTest::mouseClick(button(4), Qt::LeftButton);
    EXPECT_TRUE(windows->form3()->isVisible());
    QTest::mouseClick(button(5), Qt::LeftButton);
    EXPECT_TRUE(windows->form4()->isVisible());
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
