// Work put off until a window's first frame: it waits for that frame, runs
// once, and not at all for a window that is never shown.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>

#include "app/first_frame.h"

namespace mernix::testing {
namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(FirstFrame, RunsOnceAfterTheFirstPaint) {
    CountingWidget window;
    window.resize(120, 80);
    int runs = 0;
    int paintsSeenByWork = -1;
    afterFirstFrame(&window, [&] {
        ++runs;
        paintsSeenByWork = window.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing is painted before the window is shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsSeenByWork, 1) << "the work ran before the window had painted";

    window.repaint();
    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1) << "later frames run it again";
}

TEST(FirstFrame, NeverRunsForAWindowDestroyedUnpainted) {
    int runs = 0;
    {
        QWidget window;
        afterFirstFrame(&window, [&] { ++runs; });
    }
    QTest::qWait(20);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace mernix::testing
