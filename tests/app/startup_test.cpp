// The state the program starts in: the designed length layout, the title,
// the windows, the display defaults on first activation, the options.
#include <QLabel>
#include <QMenuBar>
#include <functional>
#include <sstream>

#include "app/command_line.h"
#include "catalogue/catalogue.h"
#include "main_window_fixture.h"
#include "settings/settings_radio_group.h"
#include "tests/text_compare.h"

namespace mernix::testing {
namespace {

using StartupTest = MainWindowTest;

TEST_F(StartupTest, TitleCaptionSizeAndSelection) {
    EXPECT_EQ(form->categoryNumber(), 1);
    EXPECT_EQ(ApplicationTitle::current(), QStringLiteral("Мерникс"));
    EXPECT_EQ(form->windowIconText(), QStringLiteral("Мерникс"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Мерникс - конвертация длины."));
    EXPECT_EQ(form->clientSize(), QSize(646, 456));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the user cannot resize the window";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form->findChild<QRadioButton*>("RadioButton1")->isChecked());
}

TEST_F(StartupTest, DesignedLengthLayout) {
    EXPECT_TRUE(sameText(name(C1(12))->text().toStdString(), "Астр. един."));
    EXPECT_TRUE(sameText(name(H1(3))->text().toStdString(), "Маховая сажень"));
    EXPECT_TRUE(sameText(name(H1(5))->text().toStdString(), "Косая сажень"));
    EXPECT_TRUE(sameText(name(C1(1))->text().toStdString(), "Метр"));
    EXPECT_TRUE(sameText(name(H2(4))->text().toStdString(), "Норвежская миля"));

    // Every main slot of length shows a value field exactly where the
    // catalogue holds a unit, the closed panel none; an empty slot's name is empty.
    SlotGrid::forEachSlot([&](Slot s) {
        const bool holdsUnit = unitAt(1, s) != nullptr;
        EXPECT_EQ(value(s)->isHidden(), !holdsUnit || !isMainColumn(s.column)) << slotToString(s);
        if (!holdsUnit) {
            EXPECT_TRUE(name(s)->text().isEmpty()) << slotToString(s);
        }
    });
    EXPECT_FALSE(button(1)->isHidden());
    EXPECT_TRUE(button(6)->isHidden());
    EXPECT_TRUE(button(4)->isHidden());
    EXPECT_TRUE(button(5)->isHidden());
    EXPECT_TRUE(form->findChild<QLabel*>("Label4")->isHidden());
}

TEST_F(StartupTest, AllFieldsExistWithTheirNamesAndPlaces) {
    for (int n = 1; n <= 147; ++n) EXPECT_EQ(edit(n) != nullptr, n != 127) << "Edit" << n;
    struct Place {
        int edit;
        QRect rect;
        bool readOnly;
    };
    const Place places[] = {
        {1, {8, 96, 100, 21}, false},      {14, {112, 96, 95, 21}, true},    {39, {208, 384, 100, 21}, false},
        {147, {520, 432, 130, 21}, true},  {79, {656, 96, 100, 21}, false},  {106, {760, 408, 90, 21}, true},
        {134, {856, 408, 100, 21}, false}, {135, {960, 408, 114, 21}, true},
    };
    for (const Place& p : places) {
        EXPECT_EQ(edit(p.edit)->geometry(), p.rect) << "Edit" << p.edit;
        EXPECT_EQ(edit(p.edit)->isReadOnly(), p.readOnly) << "Edit" << p.edit;
    }
    EXPECT_FALSE(edit(14)->hasFrame());
    EXPECT_TRUE(edit(1)->hasFrame());
}

TEST_F(StartupTest, ClickingTheSelectedLengthChangesNothing) {
    select(1);
    EXPECT_EQ(ApplicationTitle::current(), QStringLiteral("Мерникс"));
    EXPECT_EQ(form->clientSize(), QSize(646, 456));
    EXPECT_EQ(name(C1(12))->text(), QStringLiteral("Астр. един."));
}

// Notes how many owned windows were made when the main window's first frame
// began to be painted.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(const MernixWindows& owned) : owned_(owned) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && madeAtFirstPaint < 0) madeAtFirstPaint = owned_.madeCount();
        return false;
    }
    int madeAtFirstPaint = -1;

private:
    const MernixWindows& owned_;
};

// The owned windows cost the first frame nothing: none is made before it,
// and all are made right after it without anything asking for them.
TEST_F(StartupTest, OwnedWindowsAreMadeRightAfterTheFirstFrameHidden) {
    windows.emplace();
    form = windows->form1();
    const MernixWindows& owned = *windows;
    EXPECT_EQ(owned.madeCount(), 0);
    FirstPaintWatch watch(owned);
    form->installEventFilter(&watch);
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return owned.madeCount() == kOwnedWindowCount; }));
    EXPECT_EQ(watch.madeAtFirstPaint, 0);
    form->removeEventFilter(&watch);

    for (QWidget* window : {static_cast<QWidget*>(windows->form3()), static_cast<QWidget*>(windows->form4()),
                            static_cast<QWidget*>(windows->form2()), static_cast<QWidget*>(windows->form5())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_FALSE(window->isVisible());
        // Closing the main window ends the program whatever else is open.
        EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    }
}

// The historic columns' names, beyond the window's right edge at start-up,
// are written right after the first frame; ">>" or a category switch before
// it writes them first, so each sees what it would have seen had they been
// written with the rest. A screen reader's names for the value fields wait
// for the frame too.
TEST_F(StartupTest, TheHistoricNamesWaitForTheFirstFrameUnlessReachedEarlier) {
    const struct {
        const char* what;
        std::function<void(TForm1&)> before;
    } cases[] = {
        {"the first frame", [](TForm1& f) { f.show(); }},
        {">>", [](TForm1& f) { f.findChild<QPushButton*>("Button1")->click(); }},
        {"a switch to a category without the panel",
         [](TForm1& f) { f.findChild<QRadioButton*>(QStringLiteral("RadioButton13"))->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        windows.emplace();
        form = windows->form1();
        ASSERT_TRUE(name(H1(3))->text().isEmpty()) << "written before the first frame";
        EXPECT_TRUE(value(C1(1))->accessibleName().isEmpty()) << "named before the first frame";
        c.before(*form);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !name(H1(3))->text().isEmpty(); }, 5000));
        EXPECT_TRUE(sameText(name(H1(3))->text().toStdString(), "Маховая сажень"));
        EXPECT_TRUE(sameText(name(H1(5))->text().toStdString(), "Косая сажень"));
        EXPECT_TRUE(sameText(name(H1(1))->text().toStdString(), nameFieldText(1, H1(1))));
        EXPECT_TRUE(sameText(name(H2(1))->text().toStdString(), nameFieldText(1, H2(1))));
    }
    // Once shown, every value field is named by the text beside it.
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows->madeCount() == kOwnedWindowCount; }));
    EXPECT_EQ(value(C1(1))->accessibleName(), QStringLiteral("Цельсий"));
    EXPECT_TRUE(sameText(value(H1(3))->accessibleName().toStdString(), "Маховая сажень"));
}

// Whatever reaches an owned window before the first frame makes it at once,
// with those before it in the designed order (TForm3, TForm4, TForm2,
// TForm5), so they are made, and destroyed, in that order whoever asks.
TEST_F(StartupTest, ReachingAnOwnedWindowEarlyMakesItAndThoseBeforeIt) {
    const auto categoryWhoseButton4Opens = [](SideWindow which) {
        for (int n = 1; n <= kCategoryCount; ++n)
            if (categoryRecord(n).button4Opens == which) return n;
        return 0;
    };
    const struct {
        const char* what;
        std::function<QWidget*(MernixWindows&)> reach;
        int made;
    } cases[] = {
        {"TForm3", [](MernixWindows& w) -> QWidget* { return w.form3(); }, 1},
        {"TForm4", [](MernixWindows& w) -> QWidget* { return w.form4(); }, 2},
        {"TForm2", [](MernixWindows& w) -> QWidget* { return w.form2(); }, 3},
        {"TForm5", [](MernixWindows& w) -> QWidget* { return w.form5(); }, kOwnedWindowCount},
        {"the angular speed button",
         [&](MernixWindows& w) -> QWidget* {
             w.form1()
                 ->findChild<QRadioButton*>(
                     QStringLiteral("RadioButton%1").arg(categoryWhoseButton4Opens(SideWindow::AngularSpeed)))
                 ->click();
             w.form1()->findChild<QPushButton*>("Button4")->click();
             return w.form3();
         },
         1},
        {"Enter, which reads the settings",
         [](MernixWindows& w) -> QWidget* {
             w.form1()->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(valueFieldNumber(C1(1))))->setText("1");
             w.form1()->EditEnter(C1(1));
             return w.form5();
         },
         kOwnedWindowCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        windows.emplace();
        form = windows->form1();
        ASSERT_EQ(windows->madeCount(), 0);
        QWidget* reached = c.reach(*windows);
        ASSERT_NE(reached, nullptr);
        EXPECT_EQ(windows->madeCount(), c.made);
    }
}

TEST_F(StartupTest, FirstActivationAppliesDisplayDefaultsOnlyOnce) {
    windows.emplace();  // not yet shown
    form = windows->form1();
    EXPECT_EQ(windows->form5()->displayChoice(), (DisplayChoice{-1, -1, -1}));
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(windows->form5()->displayChoice(), kDefaultDisplayChoice);

    windows->form5()->RadioGroup1->setItemIndex(2);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(windows->form5()->displayChoice().formatIndex, 2) << "a later activation must keep the user's choice";
}

// A settings window made after the main window's first activation holds
// the defaults that activation chose.
TEST_F(StartupTest, SettingsMadeAfterTheFirstActivationHoldTheDefaults) {
    windows.emplace();  // not yet shown, nothing owned made
    form = windows->form1();
    form->FormActivate();  // what the first activation runs
    ASSERT_EQ(windows->madeCount(), 0) << "the activation must not make the windows before the first frame";
    EXPECT_EQ(windows->form5()->displayChoice(), kDefaultDisplayChoice);
}

TEST_F(StartupTest, AccessibleNamesOfValueFieldsAndWindow) {
    EXPECT_EQ(value(C1(1))->accessibleName(), QStringLiteral("Метр"));
    EXPECT_EQ(value(H2(1))->accessibleName(), QStringLiteral("Древнеримская миля"));
    select(13);
    EXPECT_EQ(value(C1(1))->accessibleName(), QStringLiteral("Цельсий"));
    EXPECT_EQ(value(C3(2))->accessibleName(), QStringLiteral("Ранкин"));
    EXPECT_TRUE(value(C1(3))->accessibleName().isEmpty());
}

TEST_F(StartupTest, DraggingByTheBackgroundMovesTheWindow) {
    form->move(100, 100);
    const QPoint start = form->pos();
    QWidget* body = form->centralWidget();
    const QPoint between(300, 88);  // below the selector, above the grid
    ASSERT_EQ(body->childAt(between), nullptr);
    QTest::mousePress(body, Qt::LeftButton, {}, between);
    QTest::mouseMove(body, between + QPoint(30, 10));
    QTest::mouseRelease(body, Qt::LeftButton, {}, between + QPoint(30, 10));
    EXPECT_EQ(form->pos(), start + QPoint(30, 10));

    // A press on a field places the caret and moves nothing.
    const QPoint moved = form->pos();
    QTest::mousePress(value(C1(1)), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(value(C1(1)), QPoint(40, 15));
    QTest::mouseRelease(value(C1(1)), Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_EQ(form->pos(), moved);
}

TEST(CommandLineTest, VersionAndHelpAnswerWithoutAWindow) {
    struct Case {
        std::vector<const char*> argv;
        std::optional<int> status;
        const char* printedStart;  // when the option is answered
    };
    const Case cases[] = {
        {{"mernix", "--version"}, 0, "mernix 1."},
        {{"mernix", "--help"}, 0, "Usage: mernix"},
        {{"mernix"}, std::nullopt, ""},
        {{"mernix", "-style", "fusion"}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "no option");
        std::ostringstream out;
        EXPECT_EQ(answerInfoOption(static_cast<int>(c.argv.size()), c.argv.data(), out), c.status);
        if (c.status)
            EXPECT_EQ(out.str().rfind(c.printedStart, 0), 0u) << out.str();
        else
            EXPECT_TRUE(out.str().empty()) << out.str();
    }
}

}  // namespace
}  // namespace mernix::testing
