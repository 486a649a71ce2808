// Ending the program at each stage of its start: every window goes, and
// while each window the main window owns goes, the main window, still there,
// must not reach it. A pointer kept to a window that is going is harmless
// only until someone follows it, so the test follows every road the main
// window has to the others (its first activation, Enter, which reads the
// settings, and the side windows' buttons) as each of them goes; the
// sanitizer build (./dev.sh sanitize) stops at a road that reaches one.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "app/application_title.h"
#include "app/startup.h"
#include "main_window_fixture.h"
#include "ui/after_first_frame.h"

namespace mernix::testing {
namespace {

// Every window the main window owns: the side converters and the settings.
constexpr int kWindowsTheMainWindowOwns = (kSideWindowCount - 1) + 1;

int categoryWhoseButton4Opens(SideWindow which) {
    for (int n = 1; n <= kCategoryCount; ++n)
        if (categoryRecord(n).button4Opens == which) return n;
    return 0;
}

QRadioButton* selectorButton(TForm1& form, int category) {
    return form.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(category));
}

// Every road from the main window to the windows it owns.
void useTheRoadsToTheOthers(TForm1& form) {
    form.FormActivate();  // the display defaults
    selectorButton(form, categoryWhoseButton4Opens(SideWindow::AngularSpeed))->click();
    for (const char* button : {"Button4", "Button5"}) form.findChild<QPushButton*>(button)->click();
    form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(valueFieldNumber(C1(1))))->setText(QStringLiteral("1"));
    form.EditEnter(C1(1));  // reads the settings
}

class ProgramTeardownTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessagePort(&messages);
        ApplicationTitle::set(kStartupTitle);
        const QWidgetList before = QApplication::topLevelWidgets();
        windowsBefore = std::set<QWidget*>(before.begin(), before.end());
        program.emplace();
        form = program->form1();
    }
    void TearDown() override {
        program.reset();
        setMessagePort(nullptr);
    }

    // The windows of the program without a parent other than the main one:
    // those it owns, as far as they are made.
    std::vector<QWidget*> ownedWindows() const {
        std::vector<QWidget*> owned;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->parent() == nullptr && window != form && !windowsBefore.contains(window))
                owned.push_back(window);
        return owned;
    }

    // Ends the program now, following the main window's roads to the
    // others as each of them goes.
    void endProgram() {
        madeAtTheEnd = static_cast<int>(ownedWindows().size());
        for (QWidget* window : ownedWindows())
            QObject::connect(window, &QObject::destroyed, [form = form] { useTheRoadsToTheOthers(*form); });
        program.reset();
        form = nullptr;
        ended = true;
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_TRUE(windowsBefore.contains(window)) << "left behind: " << window->objectName().toStdString();
    }

    // Shows the main window and runs f in the event loop's first round after
    // its first frame, before the owned windows are made, as the program's
    // own hook does.
    void afterFirstFrame(std::function<void()> f) {
        runAfterFirstFrame(form, &context, std::move(f));
        form->show();
    }

    void showActiveAndComplete() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return static_cast<int>(ownedWindows().size()) == kWindowsTheMainWindowOwns; }));
    }

    RecordingMessagePort messages;
    std::set<QWidget*> windowsBefore;
    std::optional<MernixWindows> program;
    TForm1* form = nullptr;
    QObject context;
    int madeAtTheEnd = -1;
    bool ended = false;
};

TEST_F(ProgramTeardownTest, BeforeTheMainWindowIsShown) {
    endProgram();
    EXPECT_EQ(madeAtTheEnd, 0);
}

TEST_F(ProgramTeardownTest, AfterTheFirstFrameBeforeTheOwnedWindowsAreMade) {
    afterFirstFrame([this] { endProgram(); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return ended; }));
    EXPECT_EQ(madeAtTheEnd, 0);
}

TEST_F(ProgramTeardownTest, AfterSomeOwnedWindowsAreMade) {
    afterFirstFrame([this] {
        program->form4();  // made with the one before it
        endProgram();
    });
    ASSERT_TRUE(QTest::qWaitFor([this] { return ended; }));
    EXPECT_EQ(madeAtTheEnd, 2);
}

TEST_F(ProgramTeardownTest, AfterAllOwnedWindowsAreMade) {
    showActiveAndComplete();
    endProgram();
    EXPECT_EQ(madeAtTheEnd, kWindowsTheMainWindowOwns);
}

TEST_F(ProgramTeardownTest, WithASideWindowOpen) {
    showActiveAndComplete();
    selectorButton(*form, categoryWhoseButton4Opens(SideWindow::AngularSpeed))->click();
    form->findChild<QPushButton*>("Button4")->click();
    QWidget* side = program->form3();
    ASSERT_TRUE(QTest::qWaitForWindowActive(side));
    endProgram();
    EXPECT_EQ(madeAtTheEnd, kWindowsTheMainWindowOwns);
}

// The harshest end: the windows go while the settings window's own event
// loop runs inside the main window's menu command.
TEST_F(ProgramTeardownTest, WithTheSettingsWindowOpenModal) {
    showActiveAndComplete();
    QWidget* settings = program->form5();
    bool wasModal = false;
    QTimer::singleShot(0, &context, [&] {
        wasModal = QApplication::activeModalWidget() == settings;
        endProgram();
    });
    form->findChild<QAction*>("N10")->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(ended);
    EXPECT_EQ(madeAtTheEnd, kWindowsTheMainWindowOwns);
}

}  // namespace
}  // namespace mernix::testing
