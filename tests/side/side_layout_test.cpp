// What every side window's table must hold, so that a new side converter
// added as a table builds a window that works: each row has its formulas,
// the tab order reaches every value field and button once, there is one Save and
// one Exit button, the save table has room for the rows, and the window
// built from the table has exactly the table's fields, places and texts.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "side/side_form.h"
#include "tests/qt_environment.h"

namespace {

using namespace mernix;

const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment("side_layout_tests"));

// Every side window there is, a new one included.
std::vector<SideWindow> allSideWindows() {
    std::vector<SideWindow> windows;
    for (int i = 1; i < kSideWindowCount; ++i) windows.push_back(static_cast<SideWindow>(i));
    return windows;
}

std::string nameOf(SideWindow which) { return sideWindowLayout(which).objectName; }

class EverySideWindowTable : public ::testing::TestWithParam<SideWindow> {};

TEST_P(EverySideWindowTable, HasFormulasForEveryRowAndRoomToSaveThem) {
    const SideWindowLayout& layout = sideWindowLayout(GetParam());
    const int rows = static_cast<int>(layout.rows.size());
    ASSERT_GT(rows, 1);
    EXPECT_EQ(layout.conversions().rowCount, rows);
    // Rows are written to column 1, rows 1 to n; row 0 and column 0 stay unused.
    EXPECT_GE(layout.saveColumns, 2);
    EXPECT_GE(layout.saveRows, rows + 1);
}

// The tab order holds each value field and button once, no read-only name,
// in reading order of their places (top to bottom, then left to right).
TEST_P(EverySideWindowTable, TabOrderReachesEveryValueFieldAndButtonOnceInReadingOrder) {
    const SideWindowLayout& layout = sideWindowLayout(GetParam());
    std::set<std::pair<int, int>> expected, seen;
    for (int row = 1; row <= static_cast<int>(layout.rows.size()); ++row) expected.insert({TabStop::Value, row});
    for (const SideButtonLayout& button : layout.buttons) expected.insert({TabStop::Button, button.number});
    const auto placeOf = [&](const TabStop& stop) -> std::pair<int, int> {
        if (stop.kind == TabStop::Value) {
            const Place& p = layout.rows[static_cast<std::size_t>(stop.number - 1)].value;
            return {p.y, p.x};
        }
        for (const SideButtonLayout& button : layout.buttons)
            if (button.number == stop.number) return {button.place.y, button.place.x};
        ADD_FAILURE() << "no button " << stop.number;
        return {};
    };
    std::pair<int, int> previous{-1, -1};
    for (const TabStop& stop : layout.tabOrder) {
        EXPECT_TRUE(seen.insert({stop.kind, stop.number}).second)
            << "stop " << int(stop.kind) << ":" << stop.number << " twice";
        EXPECT_LT(previous, placeOf(stop))
            << "stop " << int(stop.kind) << ":" << stop.number << " out of reading order";
        previous = placeOf(stop);
    }
    EXPECT_EQ(seen, expected);
}

TEST_P(EverySideWindowTable, HasOneSaveAndOneExitButtonWithDistinctNumbers) {
    const SideWindowLayout& layout = sideWindowLayout(GetParam());
    std::multiset<SideButtonRole> roles;
    std::set<int> numbers;
    for (const SideButtonLayout& button : layout.buttons) {
        roles.insert(button.role);
        EXPECT_TRUE(numbers.insert(button.number).second) << "Button" << button.number << " twice";
    }
    EXPECT_EQ(roles.count(SideButtonRole::Save), 1u);
    EXPECT_EQ(roles.count(SideButtonRole::Exit), 1u);
}

TEST_P(EverySideWindowTable, TheBuiltWindowIsTheTable) {
    const SideWindowLayout& layout = sideWindowLayout(GetParam());
    SideForm form(nullptr, layout);
    EXPECT_EQ(form.objectName(), QString::fromLatin1(layout.objectName));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(layout.caption));
    EXPECT_EQ(form.size(), QSize(layout.clientWidth, layout.clientHeight));
    EXPECT_FALSE(form.isVisible());
    const int rows = static_cast<int>(layout.rows.size());
    ASSERT_EQ(form.rowCount(), rows);
    for (int row = 1; row <= rows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const SideRowLayout& expected = layout.rows[static_cast<std::size_t>(row - 1)];
        const auto place = [](Place p) { return QRect(p.x, p.y, p.width, p.height); };
        EXPECT_EQ(form.valueField(row)->objectName(), QStringLiteral("Edit%1").arg(row));
        EXPECT_EQ(form.nameField(row)->objectName(), QStringLiteral("Edit%1").arg(row + rows));
        EXPECT_EQ(form.valueField(row)->geometry(), place(expected.value));
        EXPECT_EQ(form.nameField(row)->geometry(), place(expected.name));
        EXPECT_EQ(form.nameField(row)->text(), QString::fromUtf8(expected.unitName));
        EXPECT_TRUE(form.nameField(row)->isReadOnly());
    }
    for (const SideButtonLayout& button : layout.buttons) {
        SCOPED_TRACE("Button" + std::to_string(button.number));
        auto* pushButton = form.findChild<QPushButton*>(QStringLiteral("Button%1").arg(button.number));
        ASSERT_NE(pushButton, nullptr);
        EXPECT_EQ(pushButton->text(), QString::fromUtf8(button.caption));
    }
}

TEST_P(EverySideWindowTable, ExitHidesAndAButtonTheWindowLacksDoesNothing) {
    const SideWindowLayout& layout = sideWindowLayout(GetParam());
    SideForm form(nullptr, layout);
    form.valueField(1)->setText(QStringLiteral("1"));
    for (const SideButtonLayout& button : layout.buttons) {
        if (button.role != SideButtonRole::Exit) continue;
        SCOPED_TRACE("Button" + std::to_string(button.number));
        form.show();
        form.ButtonClick(button.number);
        EXPECT_FALSE(form.isVisible());
    }
    form.show();
    form.ButtonClick(99);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.valueField(1)->text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(SideWindows, EverySideWindowTable, ::testing::ValuesIn(allSideWindows()),
                         [](const auto& info) { return nameOf(info.param); });

TEST(SideWindowTables, NoneHasNoTable) { EXPECT_THROW(sideWindowLayout(SideWindow::None), std::out_of_range); }

}  // namespace
