// The historic panel: ">>", "<<", the sizes, the re-centring and the
// transitions a category switch makes.
#include <QScreen>

#include "main_window_fixture.h"

namespace mernix::testing {
namespace {

class HistoricPanelTest : public MainWindowTest {
protected:
    // Probes rows 1 to 14 of a column and counts the value fields not hidden. The lookup result is
    // dereferenced unchecked, so each probed slot needs a field on the form.
    int shownHistoricFields(Column column) const {
        int shown = 0;
        for (int r = 1; r <= 14; ++r) shown += !value({column, static_cast<std::uint8_t>(r)})->isHidden();
        return shown;
    }
    void expectClosed() {
        EXPECT_FALSE(form->historicPanelOpen());
        EXPECT_TRUE(button(6)->isHidden());
    }
};

TEST_F(HistoricPanelTest, OpenAndCloseForEachPanelCategory) {
    struct Case {
        int category;
        int width;
        int h1Rows;
        int h2Rows;
    };
    // Against the closed width of 645, length with two historic columns adds 440 pixels (1085),
    // the others with one column add 210 (855).
    const Case cases[] = {{1, 1085, 13, 4}, {2, 855, 5, 0}, {6, 855, 8, 0}, {7, 855, 14, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "category " << c.category);
        // Clicking a radio button that is already checked does not toggle it, so another category
        // goes first. Length is checked at start-up and takes its detour through 13.
        select(c.category == 1 ? 13 : 1);
        select(c.category);
        QTest::mouseClick(button(1), Qt::LeftButton);
        EXPECT_TRUE(form->historicPanelOpen());
        EXPECT_TRUE(button(1)->isHidden());
        EXPECT_FALSE(button(6)->isHidden());
        EXPECT_EQ(form->clientSize(), QSize(c.width, 460));
        EXPECT_EQ(shownHistoricFields(Column::H1), c.h1Rows);
        // Together with the count this pins down which rows show: 13 shown and rows 1 to 13 among
        // them leaves row 14 hidden.
        for (int r = 1; r <= c.h1Rows; ++r) EXPECT_FALSE(value(H1(r))->isHidden()) << r;
        EXPECT_EQ(shownHistoricFields(Column::H2), c.h2Rows);

        QTest::mouseClick(button(6), Qt::LeftButton);
        expectClosed();
        EXPECT_FALSE(button(1)->isHidden());
        EXPECT_EQ(form->clientSize(), QSize(645, 460));
        EXPECT_EQ(shownHistoricFields(Column::H1) + shownHistoricFields(Column::H2), 0);
    }
}

TEST_F(HistoricPanelTest, MassKeepsHeight460AfterClosingUntilTheNextSwitch) {
    select(2);
    EXPECT_EQ(form->clientSize(), QSize(645, 435));
    QTest::mouseClick(button(1), Qt::LeftButton);
    QTest::mouseClick(button(6), Qt::LeftButton);
    EXPECT_EQ(form->clientSize(), QSize(645, 460));
    // Category 2 is still checked, so only leaving and coming back makes a switch, which brings
    // the height back from 460 to 435.
    select(3);
    select(2);
    EXPECT_EQ(form->clientSize(), QSize(645, 435));
}

TEST_F(HistoricPanelTest, VolumeThenLengthLeavesH1Row14Empty) {
    select(7);
    QTest::mouseClick(button(1), Qt::LeftButton);
    // Row 14 must have been on show first, or finding it hidden after the switch would prove
    // nothing.
    ASSERT_FALSE(value(H1(14))->isHidden());
    select(1);
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_TRUE(value(H1(14))->isHidden());
    EXPECT_TRUE(name(H1(14))->text().isEmpty());
    EXPECT_EQ(name(H1(13))->text(), QStringLiteral("Сотка"));
    EXPECT_EQ(name(H2(1))->text(), QStringLiteral("Древнеримская миля"));
}

TEST_F(HistoricPanelTest, SwitchingWithThePanelOpenClosesIt) {
    QTest::mouseClick(button(1), Qt::LeftButton);  // length, designed state
    ASSERT_EQ(form->clientSize(), QSize(1085, 460));
    select(6);
    // The switch applies area's own height of 440, not the 460 that "<<" leaves.
    EXPECT_EQ(form->clientSize(), QSize(645, 440));
    expectClosed();
    EXPECT_FALSE(button(1)->isHidden());
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_EQ(shownHistoricFields(Column::H1), 8);
    // Length had rows 1 to 13 on show and area needs 8, so rows 9 to 13 are the ones that could
    // linger.
    for (int r = 9; r <= 13; ++r) EXPECT_TRUE(value(H1(r))->isHidden()) << r;
    EXPECT_EQ(shownHistoricFields(Column::H2), 0);
}

TEST_F(HistoricPanelTest, OpeningShowsValuesOfTheLastConversion) {
    form->show();
    typeAndEnter(C1(1), QStringLiteral("1"));
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    // The panel is still closed here: a conversion fills the hidden historic fields too, and
    // opening only has to reveal them.
    EXPECT_EQ(value(H2(4))->text(), QStringLiteral("8,8511E-005"));
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_FALSE(value(H1(10))->text().isEmpty());
    EXPECT_EQ(value(H1(10))->text(), value(C3(13))->text()) << "both inches";
}

TEST_F(HistoricPanelTest, RecentresOnTheDesktopWithCoordinatesClampedAtZero) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const QRect desk = form->screen()->geometry();
    // Starts off-centre, so that the click has to move the window.
    form->move(desk.x() + 5, desk.y() + 7);
    QTest::mouseClick(button(1), Qt::LeftButton);
    const QSize outer = form->frameGeometry().size();
    // The offset is clamped before the desktop's origin is added: 1920 - 1085 gives 417, while 800
    // - 1085 would give -142 and becomes 0.
    const int expectedX = std::max(0, (desk.width() - outer.width()) / 2);
    const int expectedY = std::max(0, (desk.height() - outer.height()) / 2);
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(desk.x() + expectedX, desk.y() + expectedY));

    QTest::mouseClick(button(6), Qt::LeftButton);
    // Measured again because closing narrows the window, which shifts the centred position.
    const QSize closedOuter = form->frameGeometry().size();
    EXPECT_EQ(form->frameGeometry().topLeft(),
              QPoint(desk.x() + std::max(0, (desk.width() - closedOuter.width()) / 2),
                     desk.y() + std::max(0, (desk.height() - closedOuter.height()) / 2)));
}

}  // namespace
}  // namespace mernix::testing
