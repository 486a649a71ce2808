// The compositor's own keys on the program's windows (a weston nested in an
// Xvfb that run-under-nested-weston.sh starts; xdotool presses the keys on
// weston's X window, so weston meets them as a user's). Weston's maximise
// key (Super+Shift+M) asks the client to take the maximised state at the
// output's size, unasked; the program must live on, each fixed-size window
// at its designed size with its values in place. A click is the user's
// choice of the window that takes the keys, side windows open or not.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointF>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/application_title.h"
#include "app/startup.h"
#include "catalogue/slot.h"
#include "side/side_form.h"
#include "tests/wayland/cases_in_started_program.h"

namespace mernix::testing {
namespace {

// Runs xdotool on the compositor's X window: a user's keyboard and mouse.
void onCompositor(const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("MERNIX_NESTED_X_DISPLAY"));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(xdotool.waitForFinished(10000));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

void pressOnCompositor(const QString& keys) { onCompositor({QStringLiteral("key"), keys}); }

// The compositor's output scale: its X window has that many pixels to one
// of the windows' own units.
int outputScale() {
    const int scale = qEnvironmentVariableIntValue("MERNIX_WESTON_SCALE");
    return scale > 0 ? scale : 1;
}

// Where the compositor's pointer was last seen over a window, in the
// window's own coordinates.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(QWindow* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
            position = static_cast<QSinglePointEvent*>(event)->position();
            ++moves;
        }
        return false;
    }
    QPointF position;
    int moves = 0;
};

// Moves the pointer to a pixel of the compositor's X window and tells
// whether the watched window saw it come.
bool pointerReaches(PointerWatch& watch, QPoint pixel, int timeoutMs) {
    const int before = watch.moves;
    onCompositor({QStringLiteral("mousemove"), QString::number(pixel.x()), QString::number(pixel.y())});
    return QTest::qWaitFor([&] { return watch.moves > before; }, timeoutMs);
}

// The value fields of a window that a user may type into, as they show.
std::vector<QLineEdit*> typingFields(QWidget* window) {
    std::vector<QLineEdit*> fields;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible() && !field->isReadOnly()) fields.push_back(field);
    return fields;
}

// Where the pointer found a window on the output: the pixel of the
// compositor's X window it was at, and the window's origin in the output's
// coordinates. A Wayland client is not told where the compositor put its
// windows, so the pointer goes over the output in steps smaller than the
// window until the window sees it.
struct Sighting {
    QPoint pixel;
    QPointF origin;
};

std::optional<Sighting> findOnOutput(QWidget* window, PointerWatch& watch, int patienceMs) {
    const int scale = outputScale();
    const QRect output = window->screen()->geometry();
    // Two thirds of the window's smaller side: a row and a column of the
    // grid cross it well inside its edges wherever it is.
    const int step = std::max(1, std::min(window->width(), window->height()) * 2 / 3);
    for (int y = output.top() + step / 2; y < output.bottom(); y += step) {
        for (int x = output.left() + step / 2; x < output.right(); x += step) {
            if (!pointerReaches(watch, QPoint(x, y) * scale, patienceMs)) continue;
            // A late event of an earlier move would give a wrong origin: one
            // more step of the pointer must move it by as much.
            const QPointF first = watch.position;
            const int dx = first.x() + 1 < window->width() ? 1 : -1;
            if (!pointerReaches(watch, QPoint(x + dx, y) * scale, 1000) || watch.position != first + QPointF(dx, 0))
                continue;
            return Sighting{QPoint(x + dx, y) * scale, QPointF(x + dx, y) - watch.position};
        }
    }
    return std::nullopt;
}

// The patience for each look over the output: short first, longer when the
// window's events came too late to be seen.
constexpr int kPatienceMs[] = {100, 400, 1600};

// Where the pointer finds the window, looking with more patience each time.
std::optional<Sighting> sight(QWidget* window, PointerWatch& watch) {
    for (const int patienceMs : kPatienceMs) {
        if (std::optional<Sighting> seen = findOnOutput(window, watch, patienceMs)) return seen;
    }
    return std::nullopt;
}

void clickAt(QPoint pixel) {
    onCompositor({QStringLiteral("mousemove"), QString::number(pixel.x()), QString::number(pixel.y()),
                  QStringLiteral("click"), QStringLiteral("1")});
}

// A value field of the window that a click reaches (no other window covers
// its middle), and the pixel of the compositor's X window over its middle,
// checked by pointing at it; from where the window was last seen, else from
// where the pointer finds it now.
std::pair<QLineEdit*, QPoint> clickableField(QWidget* window, std::optional<QPointF> lastOrigin,
                                             const std::vector<QLineEdit*>& candidates) {
    PointerWatch watch(window->windowHandle());
    const auto fieldFrom = [&](QPointF origin) -> std::pair<QLineEdit*, QPoint> {
        for (QLineEdit* field : candidates) {
            const QPointF middle = field->mapTo(window, QPointF(field->rect().center()));
            const QPoint pixel = ((origin + middle) * outputScale()).toPoint();
            if (pointerReaches(watch, pixel, 1000) && (watch.position - middle).manhattanLength() <= 2)
                return {field, pixel};
        }
        return {nullptr, {}};
    };
    if (lastOrigin) {
        if (const auto found = fieldFrom(*lastOrigin); found.first) return found;
    }
    for (const int patienceMs : kPatienceMs) {
        if (const std::optional<Sighting> seen = findOnOutput(window, watch, patienceMs)) {
            if (const auto found = fieldFrom(seen->origin); found.first) return found;
        }
    }
    return {nullptr, {}};
}

std::pair<QLineEdit*, QPoint> clickableField(QWidget* window, std::optional<QPointF> lastOrigin) {
    return clickableField(window, lastOrigin, typingFields(window));
}

// The window with its title bar and borders, in the output's coordinates.
QRectF frameOnOutput(QWidget* window, QPointF origin) {
    const QMargins margins = window->windowHandle()->frameMargins();
    return QRectF(origin, QSizeF(window->size()))
        .adjusted(-margins.left(), -margins.top(), margins.right(), margins.bottom());
}

// Drags the window under a pixel of the compositor's X window by `by` of
// the windows' own units, as a user does with weston's move binding (Super
// and the left button).
void dragWindow(QPoint from, QPoint by) {
    const QPoint to = from + by * outputScale();
    onCompositor({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                  QStringLiteral("keydown"), QStringLiteral("super"), QStringLiteral("mousedown"), QStringLiteral("1"),
                  QStringLiteral("mousemove"), QString::number((from.x() + to.x()) / 2),
                  QString::number((from.y() + to.y()) / 2), QStringLiteral("mousemove"), QString::number(to.x()),
                  QString::number(to.y()), QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("keyup"),
                  QStringLiteral("super")});
}

// Moves `moved` beside `kept` where the compositor put them on each other,
// as a user drags a window aside (weston's move binding: Super and the left
// button), so that the one a click raises covers nothing of the other.
// Notes where each window is then.
void keepApart(QWidget* moved, QWidget* kept, std::map<const QWidget*, QPointF>& origins) {
    PointerWatch movedWatch(moved->windowHandle());
    PointerWatch keptWatch(kept->windowHandle());
    std::optional<Sighting> movedSeen, keptSeen;
    for (const int patienceMs : kPatienceMs) {
        if (!movedSeen) movedSeen = findOnOutput(moved, movedWatch, patienceMs);
        if (!keptSeen) keptSeen = findOnOutput(kept, keptWatch, patienceMs);
    }
    ASSERT_TRUE(movedSeen && keptSeen) << "the pointer did not find the windows";
    const QRectF movedFrame = frameOnOutput(moved, movedSeen->origin);
    const QRectF keptFrame = frameOnOutput(kept, keptSeen->origin);
    origins[moved] = movedSeen->origin;
    origins[kept] = keptSeen->origin;
    if (!movedFrame.intersects(keptFrame)) return;
    constexpr qreal gap = 20;
    qreal dx = keptFrame.right() + gap - movedFrame.left();
    if (movedFrame.right() + dx > moved->screen()->geometry().right()) dx = keptFrame.left() - gap - movedFrame.right();
    dragWindow(movedSeen->pixel, QPoint(qRound(dx), 0));
    origins[moved] += QPointF(qRound(dx), 0);
}

std::vector<QString> textsOf(const std::vector<QLineEdit*>& fields) {
    std::vector<QString> texts;
    for (const QLineEdit* field : fields) texts.push_back(field->text());
    return texts;
}

class CompositorKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("MERNIX_NESTED_X_DISPLAY"));
        ApplicationTitle::set(kStartupTitle);
        windows.emplace();
        form = windows->form1();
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
    void TearDown() override { windows.reset(); }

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

    std::optional<MernixWindows> windows;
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
    SideForm* angular = windows->form3();
    ASSERT_TRUE(waitUntilActive(angular));
    enter(angular->valueField(1), QStringLiteral("1"));
    ASSERT_FALSE(angular->valueField(2)->text().isEmpty());
    maximiseKeyChangesNothing(angular, {angular->valueField(1), angular->valueField(2), angular->valueField(4)});
}

// What the user did before pressing the maximise key on the main window: a
// category switch, then perhaps a side window opened from it and left open
// or closed with Escape, perhaps a switch back to "Длина"; then a click on
// the main window's first value field and 42 typed there. (A category
// switch gives the window its new fixed size, which closes the platform
// window's size limits again behind the guard's back.)
struct BeforeMaximise {
    const char* name;
    bool opensSideWindow;
    bool closesItWithEscape;
    bool switchesBackToLength;
};

class MaximiseKeyAfterTheUsersSteps : public CompositorKeysTest,
                                      public ::testing::WithParamInterface<BeforeMaximise> {};

TEST_P(MaximiseKeyAfterTheUsersSteps, ChangesNothing) {
    const BeforeMaximise& steps = GetParam();
    form->findChild<QRadioButton*>(QStringLiteral("RadioButton11"))->click();  // "Скорость"
    std::map<const QWidget*, QPointF> origins;
    if (steps.opensSideWindow) {
        form->findChild<QPushButton*>(QStringLiteral("Button4"))->click();  // "Угловая скорость"
        SideForm* angular = windows->form3();
        ASSERT_TRUE(waitUntilActive(angular));
        if (steps.closesItWithEscape) {
            pressOnCompositor(QStringLiteral("Escape"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !angular->isVisible(); }, 10000))
                << "Escape did not close the side window";
        } else {
            // Where it covers the main window's fields, the user drags it aside.
            ASSERT_NO_FATAL_FAILURE(keepApart(angular, form, origins));
        }
    }
    if (steps.switchesBackToLength) form->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->click();

    QLineEdit* first = value(C1(1));
    const std::optional<QPointF> formOrigin =
        origins.count(form) ? std::optional<QPointF>(origins[form]) : std::nullopt;
    const auto [field, pixel] = clickableField(form, formOrigin, {first});
    ASSERT_EQ(field, first) << "the main window's first value field is out of the pointer's reach";
    clickAt(pixel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow() && first->hasFocus(); }, 10000));
    onCompositor({QStringLiteral("key"), QStringLiteral("4"), QStringLiteral("2")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->text() == QStringLiteral("42"); }, 10000))
        << "the typed digits did not reach the field: " << first->text().toStdString();

    maximiseKeyChangesNothing(form, typingFields(form));
}

INSTANTIATE_TEST_SUITE_P(Steps, MaximiseKeyAfterTheUsersSteps,
                         ::testing::Values(BeforeMaximise{"CategorySwitchOnly", false, false, false},
                                           BeforeMaximise{"SideWindowLeftOpen", true, false, false},
                                           BeforeMaximise{"SideWindowClosedWithEscape", true, true, false},
                                           BeforeMaximise{"SideWindowClosedThenBackToLength", true, true, true}),
                         [](const ::testing::TestParamInfo<BeforeMaximise>& info) {
                             return std::string(info.param.name);
                         });

// With a side window open and active, the user clicks a value field of the
// main window and types: the digits land there, and the side window keeps
// its texts. Then the same the other way round.
TEST_F(CompositorKeysTest, KeysGoToTheWindowTheUserClicked) {
    form->findChild<QRadioButton*>(QStringLiteral("RadioButton11"))->click();
    form->findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    SideForm* angular = windows->form3();
    ASSERT_TRUE(waitUntilActive(angular));
    enter(angular->valueField(1), QStringLiteral("1"));
    std::map<const QWidget*, QPointF> origins;
    ASSERT_NO_FATAL_FAILURE(keepApart(form, angular, origins));

    struct Round {
        QWidget* clicked;
        QWidget* other;
        const char* name;
    };
    for (const Round& round : {Round{form, angular, "main window"}, Round{angular, form, "side window"}}) {
        SCOPED_TRACE(round.name);
        // A field of the clicked window that no other window covers.
        const auto [target, pixel] = clickableField(round.clicked, origins[round.clicked]);
        ASSERT_NE(target, nullptr) << "no value field of the window is in reach of the pointer";
        target->clear();
        const std::vector<QLineEdit*> otherFields = typingFields(round.other);
        const std::vector<QString> otherTexts = textsOf(otherFields);

        onCompositor({QStringLiteral("mousemove"), QString::number(pixel.x()), QString::number(pixel.y()),
                      QStringLiteral("click"), QStringLiteral("1")});
        onCompositor({QStringLiteral("key"), QStringLiteral("4"), QStringLiteral("2")});
        static_cast<void>(QTest::qWaitFor(
            [&] { return target->text() == QStringLiteral("42") || textsOf(otherFields) != otherTexts; }, 10000));
        EXPECT_EQ(target->text(), QStringLiteral("42")) << "the typed digits did not reach the clicked field";
        EXPECT_EQ(textsOf(otherFields), otherTexts) << "the typed digits landed in the other window";
        EXPECT_TRUE(QTest::qWaitFor([&] { return round.clicked->isActiveWindow(); }, 5000));
    }
}

// A side window that the main window covers after a click on the main
// window comes back on top when the user presses the main window's button
// that opens it: it takes the keys, and its texts stay. (A Wayland client
// cannot raise its own window on weston; the window is mapped anew, and
// weston places it afresh.)
TEST_F(CompositorKeysTest, TheOpeningButtonBringsBackACoveredSideWindow) {
    form->findChild<QRadioButton*>(QStringLiteral("RadioButton11"))->click();
    QPushButton* opener = form->findChild<QPushButton*>(QStringLiteral("Button4"));
    opener->click();
    SideForm* angular = windows->form3();
    ASSERT_TRUE(waitUntilActive(angular));
    enter(angular->valueField(1), QStringLiteral("1"));
    ASSERT_FALSE(angular->valueField(2)->text().isEmpty());

    // The user drags the side window onto the middle of the main window
    // and clicks a field of the main window that it leaves free.
    PointerWatch formWatch(form->windowHandle());
    PointerWatch sideWatch(angular->windowHandle());
    const std::optional<Sighting> formSeen = sight(form, formWatch);
    const std::optional<Sighting> sideSeen = sight(angular, sideWatch);
    ASSERT_TRUE(formSeen && sideSeen) << "the pointer did not find the windows";
    const QPointF onMiddle =
        formSeen->origin + QPointF(form->width() - angular->width(), form->height() - angular->height()) / 2;
    const QPoint by = (onMiddle - sideSeen->origin).toPoint();
    dragWindow(sideSeen->pixel, by);
    const QPointF sideOrigin = sideSeen->origin + QPointF(by);
    const auto [mainField, mainPixel] = clickableField(form, formSeen->origin);
    ASSERT_NE(mainField, nullptr) << "no value field of the main window is in reach of the pointer";
    clickAt(mainPixel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, 5000));
    const QLineEdit* sideField = angular->valueField(1);
    const QPoint sideFieldPixel =
        ((sideOrigin + sideField->mapTo(angular, QPointF(sideField->rect().center()))) * outputScale()).toPoint();
    ASSERT_TRUE(pointerReaches(formWatch, sideFieldPixel, 5000)) << "the main window does not cover the side window";

    const std::vector<QLineEdit*> sideFields = typingFields(angular);
    const std::vector<QString> sideTexts = textsOf(sideFields);
    const std::vector<QLineEdit*> mainFields = typingFields(form);
    const std::vector<QString> mainTexts = textsOf(mainFields);
    clickAt(((formSeen->origin + opener->mapTo(form, QPointF(opener->rect().center()))) * outputScale()).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return angular->isActiveWindow(); }, 5000)) << "the side window is not active";
    EXPECT_EQ(textsOf(sideFields), sideTexts) << "the side window lost its texts";
    // On top: the pointer reaches a field of it.
    EXPECT_NE(clickableField(angular, std::nullopt).first, nullptr) << "the side window stays covered";

    // The keys go to the side window's field that has the focus.
    auto* focused = qobject_cast<QLineEdit*>(angular->focusWidget());
    ASSERT_NE(focused, nullptr);
    focused->clear();
    onCompositor({QStringLiteral("key"), QStringLiteral("4"), QStringLiteral("2")});
    static_cast<void>(QTest::qWaitFor(
        [&] { return focused->text() == QStringLiteral("42") || textsOf(mainFields) != mainTexts; }, 10000));
    EXPECT_EQ(focused->text(), QStringLiteral("42")) << "the typed digits did not reach the side window";
    EXPECT_EQ(textsOf(mainFields), mainTexts) << "the typed digits landed in the main window";
}

}  // namespace
}  // namespace mernix::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return mernix::testing::runCasesInStartedProgram(argc, argv);
}
