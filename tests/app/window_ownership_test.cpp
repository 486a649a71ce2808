// Every window the main window opens belongs to it (transient for it, so that
// window managers and compositors keep it above and over its owner), and no
// fixed-size window stays maximised or full-screen, whoever asks.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "app/mernix_application.h"
#include "main_window_fixture.h"
#include "tests/window_state_reports.h"

namespace mernix::testing {
namespace {

using WindowOwnershipTest = MainWindowTest;

TEST_F(WindowOwnershipTest, SideAndSettingsWindowsAreTransientForTheMainWindow) {
    const struct {
        QWidget* window;
        const char* name;
    } owned[] = {{windows->form3(), "angular speed"},
                 {windows->form2(), "angular acceleration"},
                 {windows->form4(), "transfer rate"},
                 {windows->form5(), "settings"}};
    for (const auto& o : owned) {
        EXPECT_TRUE(o.window->isWindow());
        for (const char* showing : {"first showing", "second showing"}) {
            SCOPED_TRACE(std::string(o.name) + ", " + showing);
            o.window->show();
            ASSERT_NE(o.window->windowHandle(), nullptr);
            EXPECT_EQ(o.window->windowHandle()->transientParent(), form->windowHandle());
            EXPECT_FALSE(o.window->windowFlags() & Qt::WindowMaximizeButtonHint);
            o.window->hide();
        }
    }
    // The settings window keeps its design: modal and without a frame.
    EXPECT_TRUE(windows->form5()->isModal());
    EXPECT_TRUE(windows->form5()->windowFlags() & Qt::FramelessWindowHint);
    // Closing an owned window leaves the program running.
    EXPECT_FALSE(windows->form4()->testAttribute(Qt::WA_QuitOnClose));
}

// The error box, met for real: when no window has the focus it still
// belongs to the main window rather than floating free.
TEST_F(WindowOwnershipTest, ErrorBoxBelongsToTheMainWindowWithoutAnActiveWindow) {
    setMessagePort(nullptr);
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWindow* owner = nullptr;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown = true;
        owner = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        box->accept();
    });
    MernixApplication::showError(QStringLiteral("Проверка"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(owner, form->windowHandle());
}

TEST_F(WindowOwnershipTest, MaximiseAndFullScreenRequestsLeaveTheDesignedSize) {
    typeAndEnter(C1(1), QStringLiteral("1"));
    const QString converted = value(C1(2))->text();
    ASSERT_FALSE(converted.isEmpty());
    windows->form4()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows->form4()));

    const struct {
        const char* how;
        void (*ask)(QWidget*);
    } requests[] = {
        {"showMaximized", [](QWidget* w) { w->showMaximized(); }},
        {"showFullScreen", [](QWidget* w) { w->showFullScreen(); }},
        {"setWindowState", [](QWidget* w) { w->setWindowState(Qt::WindowMaximized); }},
        // What the maximise button of Qt's own Wayland title bar calls.
        {"QWindow::setWindowStates", [](QWidget* w) { w->windowHandle()->setWindowStates(Qt::WindowMaximized); }},
    };
    for (QWidget* window : {static_cast<QWidget*>(form), static_cast<QWidget*>(windows->form4())}) {
        const QSize designed = window->size();
        for (const auto& r : requests) {
            SCOPED_TRACE(window->objectName().toStdString() + " " + r.how);
            WindowStateReports reports(window->windowHandle());
            r.ask(window);
            // The platform's report of the large state proves the request
            // arrived; the window must then come back on its own.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return reports.wentLargeAndBack() && !(window->windowState() & WindowStateReports::kLarge) &&
                           window->size() == designed;
                },
                10000));
            EXPECT_FALSE(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
            EXPECT_EQ(window->size(), designed);
            EXPECT_EQ(window->minimumSize(), designed);
            EXPECT_EQ(window->maximumSize(), designed);
            EXPECT_TRUE(window->isVisible());
        }
    }
    EXPECT_EQ(value(C1(2))->text(), converted);
}

}  // namespace
}  // namespace mernix::testing
