// The compositor's own keys on the program's windows (a weston nested in an
// Xvfb that run-under-nested-weston.sh starts; xdotool presses the keys on
// weston's X window, so weston meets them as a user's). Weston's maximise
// key (Super+Shift+M) asks the client to take the maximised state at the
// output's size, unasked; the program must live on, each fixed-size window
// at its designed size with its values in place.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "app/application_title.h"
#include "app/mernix_application.h"
#include "app/startup.h"
#include "catalogue/slot.h"
#include "side/side_form.h"

namespace mernix::testing {
namespace {

// Presses keys on the compositor's X window, as a user's keyboard would.
void pressOnCompositor(const QString& keys) {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("MERNIX_NESTED_X_DISPLAY"));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    ASSERT_TRUE(xdotool.waitForFinished(10000));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

class CompositorKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("MERNIX_NESTED_X_DISPLAY"));
        ApplicationTitle::set(kStartupTitle);
        windows = createWindows();
        form = windows.form1.get();
        form->centreOnDesktop();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(waitUntilActive(form));
    }
    // Qt on Wayland does not claim activation as a capability, but the
    // compositor's keyboard focus still arrives as activation.
    static bool waitUntilActive(QWidget* window) {
        return QTest::qWaitForWindowExposed(window) &&
               QTest::qWaitFor([window] { return window->isActiveWindow(); }, 10000);
    }
    void TearDown() override { windows = {}; }

    QLineEdit* value(Slot s) const {
        return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(valueFieldNumber(s)));
    }
    // Types into a field of the active window key by key, then Enter; the
    // field keeps the focus, so its cursor blinks (and the window draws)
    // while the compositor's request is under way.
    static void enter(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::OtherFocusReason);
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Brings the window into the maximised state twice with the maximise
    // key and checks that each time the state reached the window and the
    // window came back to its size, active, with its texts.
    static void maximiseKeyChangesNothing(QWidget* window, const std::vector<QLineEdit*>& fields) {
        ASSERT_TRUE(waitUntilActive(window));
        const QSize designed = window->size();
        std::vector<QString> texts;
        for (const QLineEdit* field : fields) texts.push_back(field->text());
        int maximised = 0;
        const QMetaObject::Connection seen =
            QObject::connect(window->windowHandle(), &QWindow::windowStateChanged, [&](Qt::WindowState state) {
                if (state & Qt::WindowMaximized) ++maximised;
            });
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            // The key toggles weston's own idea of the state, which may not
            // yet have caught up with the window's return: a press that
            // weston takes as "unmaximise" is followed by another.
            bool reached = false;
            for (int press = 0; press < 3 && !reached; ++press) {
                pressOnCompositor(QStringLiteral("super+shift+m"));
                reached = QTest::qWaitFor([&] { return maximised >= round; }, 3000);
            }
            EXPECT_TRUE(reached) << "the compositor's request never reached the window";
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !window->isMaximized() && window->size() == designed && window->isActiveWindow(); },
                10000))
                << "the window stays at " << window->width() << "x" << window->height();
        }
        QObject::disconnect(seen);
        for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->text(), texts[i]);
    }

    MernixWindows windows;
    TForm1* form = nullptr;
};

TEST_F(CompositorKeysTest, MaximiseKeyOnTheMainWindowChangesNothing) {
    enter(value(C1(1)), QStringLiteral("1"));
    ASSERT_FALSE(value(C1(2))->text().isEmpty());
    maximiseKeyChangesNothing(form, {value(C1(1)), value(C1(2)), value(C1(3))});
}

TEST_F(CompositorKeysTest, MaximiseKeyOnASideWindowChangesNothing) {
    form->findChild<QRadioButton*>(QStringLiteral("RadioButton11"))->click();
    form->findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    SideForm* angular = windows.form3.get();
    ASSERT_TRUE(waitUntilActive(angular));
    enter(angular->valueField(1), QStringLiteral("1"));
    ASSERT_FALSE(angular->valueField(2)->text().isEmpty());
    maximiseKeyChangesNothing(angular, {angular->valueField(1), angular->valueField(2), angular->valueField(4)});
}

}  // namespace
}  // namespace mernix::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    mernix::MernixApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
