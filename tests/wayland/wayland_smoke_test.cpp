// The program's windows on a real Wayland compositor (a headless weston that
// run-under-weston.sh starts): a category switch, Enter, the settings window,
// each side window, the historic panel, a message box and a maximise request.
// Each modal window the main window opens must be transient for it, so that
// the compositor keeps it above and over its owner; a side window must be a
// window of its own, since weston gives the keys of a click on a window to
// its last child, and so would take them from the main window while a side
// window is open. A maximise request must leave
// the program running with every value in place.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>

#include "app/application_title.h"
#include "app/startup.h"
#include "catalogue/slot.h"
#include "tests/wayland/cases_in_started_program.h"
#include "tests/window_state_reports.h"

namespace mernix::testing {
namespace {

class WaylandSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        ApplicationTitle::set(kStartupTitle);
        windows.emplace();
        form = windows->form1();
        form->centreOnDesktop();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override { windows.reset(); }

    template <typename T>
    T* child(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* edit(int number) const { return child<QLineEdit>(QStringLiteral("Edit%1").arg(number)); }
    QLineEdit* value(Slot s) const { return edit(valueFieldNumber(s)); }
    QPushButton* button(int n) const { return child<QPushButton>(QStringLiteral("Button%1").arg(n)); }
    void select(int category) const { child<QRadioButton>(QStringLiteral("RadioButton%1").arg(category))->click(); }
    void enter(Slot s, const QString& text) const {
        QLineEdit* field = value(s);
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    enum class Parent { MainWindow, None };
    // A window the main window opens: shown on the compositor, with the
    // given transient parent, and closed again.
    void expectOwnedWindow(QWidget* window, Parent parent) const {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << window->objectName().toStdString();
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(),
                  parent == Parent::MainWindow ? form->windowHandle() : nullptr)
            << window->objectName().toStdString();
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint) << window->objectName().toStdString();
    }
    // Runs `open` (which may block in a modal loop) and checks the modal
    // window it shows from inside that loop, then closes it.
    void withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& check) {
        bool seen = false;
        QTimer timer;  // gone with this scope, so it never fires after it
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            check(modal);
            seen = true;
            modal->close();
        });
        timer.start(0);
        open();
        EXPECT_TRUE(seen) << "no modal window opened";
    }

    std::optional<MernixWindows> windows;
    TForm1* form = nullptr;
};

TEST_F(WaylandSmokeTest, SwitchEnterAndEveryOwnedWindow) {
    select(2);
    EXPECT_TRUE(value(C1(1))->isVisible());
    select(1);
    enter(C1(1), QStringLiteral("1"));
    const QString second = value(C1(2))->text();
    EXPECT_FALSE(second.isEmpty());

    // The settings window: modal, frameless, owned by the main window.
    withModal([&] { form->N10Click(); },
              [&](QWidget* modal) {
                  EXPECT_EQ(modal, windows->form5());
                  EXPECT_TRUE(modal->isModal());
                  EXPECT_TRUE(modal->windowFlags() & Qt::FramelessWindowHint);
                  expectOwnedWindow(modal, Parent::MainWindow);
              });

    // A message box of the main window.
    withModal([&] { form->N6Click(); },
              [&](QWidget* modal) {
                  EXPECT_NE(qobject_cast<QMessageBox*>(modal), nullptr);
                  expectOwnedWindow(modal, Parent::MainWindow);
              });

    // The side windows: angular speed and data rate from one category,
    // angular acceleration from another.
    select(11);
    button(4)->click();
    expectOwnedWindow(windows->form3(), Parent::None);
    windows->form3()->close();
    button(5)->click();
    expectOwnedWindow(windows->form4(), Parent::None);
    windows->form4()->close();
    select(17);
    button(4)->click();
    expectOwnedWindow(windows->form2(), Parent::None);
    windows->form2()->close();

    // The historic panel opens and closes.
    select(1);
    button(1)->click();
    EXPECT_TRUE(form->historicPanelOpen());
    button(6)->click();
    EXPECT_FALSE(form->historicPanelOpen());
}

// What the maximise button of Qt's own title bar does, and what a keyboard
// shortcut does: the program lives on, the window keeps its designed size and
// the values stay.
TEST_F(WaylandSmokeTest, MaximiseRequestsChangeNothing) {
    enter(C1(1), QStringLiteral("1"));
    const QString second = value(C1(2))->text();
    const QSize size = form->size();
    windows->form4()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows->form4()));
    const QSize rateSize = windows->form4()->size();

    const struct {
        const char* how;
        QWidget* window;
        QSize designed;
        void (*ask)(QWidget*);
    } requests[] = {
        {"main window, title-bar button", form, size,
         [](QWidget* w) { w->windowHandle()->setWindowStates(Qt::WindowMaximized); }},
        {"rate window, title-bar button", windows->form4(), rateSize,
         [](QWidget* w) { w->windowHandle()->setWindowStates(Qt::WindowMaximized); }},
        {"main window, showMaximized", form, size, [](QWidget* w) { w->showMaximized(); }},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.how);
        // The compositor's configure in the maximised state proves that the
        // request reached it; then the window must come back at its size.
        WindowStateReports reports(r.window->windowHandle());
        r.ask(r.window);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return reports.wentLargeAndBack() && !r.window->isMaximized() && r.window->size() == r.designed; },
            15000));
        EXPECT_FALSE(r.window->isMaximized());
        EXPECT_EQ(r.window->size(), r.designed);
    }
    EXPECT_EQ(value(C1(2))->text(), second);
}

}  // namespace
}  // namespace mernix::testing

int main(int argc, char** argv) {
    // The headless compositor has no keyboard seat, and Qt 6.4's Wayland
    // input-method context then dereferences a missing input device on the
    // first key: no input method in this test (a desktop session has a seat).
    qputenv("QT_IM_MODULE", "none");
    ::testing::InitGoogleTest(&argc, argv);
    return mernix::testing::runCasesInStartedProgram(argc, argv);
}
