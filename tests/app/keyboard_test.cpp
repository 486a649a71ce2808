// The keyboard: what Tab and Shift+Tab visit in the main window and the
// settings window, and Enter on the focused button of every window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "catalogue/catalogue.h"
#include "main_window_fixture.h"
#include "settings/settings_radio_group.h"

namespace mernix::testing {
namespace {

QWidget* focused() { return QApplication::focusWidget(); }

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(focused(), nullptr);
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

QString describe(const QWidget* w) { return w ? w->objectName() : QStringLiteral("<none>"); }

class KeyboardTest : public MainWindowTest {
protected:
    // The stops Tab visits from the selected category's radio button until
    // the focus comes back to it (at most a safe number of presses).
    std::vector<QWidget*> tabCycle(int key = Qt::Key_Tab) {
        QWidget* start = selector(form->categoryNumber());
        start->setFocus(Qt::OtherFocusReason);
        std::vector<QWidget*> stops{start};
        for (int i = 0; i < 200; ++i) {
            press(key);
            if (focused() == start) return stops;
            stops.push_back(focused());
        }
        ADD_FAILURE() << "Tab never came back to the selector";
        return stops;
    }
    QWidget* client() const { return form->centralWidget(); }
    // How many value fields the category shows with the panel open or not.
    static int shownValueFields(int category, bool panelOpen) {
        int count = 0;
        for (const UnitRow& unit : categoryRecord(category).units) count += isMainColumn(unit.slot.column) || panelOpen;
        return count;
    }
};

// Every category, with the panel closed and (where there is one) open: Tab
// visits the selector once, the shown buttons and exactly the category's
// value fields, all inside the client area, in reading order; Shift+Tab
// visits the same stops backwards.
TEST_F(KeyboardTest, TabVisitsWhatIsInViewInReadingOrder) {
    for (int category = 1; category <= kCategoryCount; ++category) {
        select(category);
        for (bool panelOpen : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "category " << category << (panelOpen ? " panel open" : ""));
            if (panelOpen) {
                if (!categoryRecord(category).historicPanel.present()) continue;
                button(1)->click();
            }
            const std::vector<QWidget*> stops = tabCycle();
            int radios = 0, buttons = 0, values = 0;
            QPoint previous(-1, -1);
            for (QWidget* stop : stops) {
                radios += qobject_cast<QRadioButton*>(stop) != nullptr;
                buttons += qobject_cast<QPushButton*>(stop) != nullptr;
                if (auto* edit = qobject_cast<QLineEdit*>(stop)) {
                    EXPECT_FALSE(edit->isReadOnly()) << describe(stop).toStdString();
                    ++values;
                }
                EXPECT_TRUE(stop->isVisible()) << describe(stop).toStdString();
                const QRect place(stop->mapTo(client(), QPoint(0, 0)), stop->size());
                EXPECT_TRUE(client()->rect().contains(place)) << describe(stop).toStdString();
                // The selector reads as one block where its grid begins.
                const QPoint at = qobject_cast<QRadioButton*>(stop) ? selector(1)->pos() : place.topLeft();
                EXPECT_TRUE(at.y() > previous.y() || (at.y() == previous.y() && at.x() > previous.x()))
                    << describe(stop).toStdString() << " comes before the stop ahead of it";
                previous = at;
            }
            EXPECT_EQ(radios, 1);
            const int shownButtons = 2 + categoryRecord(category).historicPanel.present() +
                                     !categoryRecord(category).button4Caption.empty() +
                                     !categoryRecord(category).button5Caption.empty();
            EXPECT_EQ(buttons, shownButtons);
            EXPECT_EQ(values, shownValueFields(category, panelOpen));

            std::vector<QWidget*> backwards = tabCycle(Qt::Key_Backtab);
            std::reverse(backwards.begin() + 1, backwards.end());
            EXPECT_EQ(backwards, stops);
            if (panelOpen) button(6)->click();
        }
    }
}

// The panel open in length, then area selected: length's historic fields
// are left beyond the narrowed window and must not be reached.
TEST_F(KeyboardTest, ASwitchWithThePanelOpenLeavesNoFieldOutOfView) {
    button(1)->click();
    select(6);
    int values = 0;
    for (QWidget* stop : tabCycle()) {
        const QRect place(stop->mapTo(client(), QPoint(0, 0)), stop->size());
        EXPECT_TRUE(client()->rect().contains(place)) << describe(stop).toStdString();
        values += qobject_cast<QLineEdit*>(stop) != nullptr;
    }
    EXPECT_EQ(values, shownValueFields(6, false));
}

// The program starts with the focus on the selector; the arrow keys choose
// a category there, and Tab leaves the selector for "Выход" whatever is
// selected, and Shift+Tab comes back to the selected category.
TEST_F(KeyboardTest, SelectorIsOneStopWithArrowsWithin) {
    EXPECT_EQ(focused(), selector(1));
    press(Qt::Key_Down);
    const int chosen = form->categoryNumber();
    EXPECT_NE(chosen, 1);
    EXPECT_EQ(focused(), selector(chosen));
    EXPECT_TRUE(selector(chosen)->isChecked());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), button(2));
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), selector(chosen));
}

// ">>" and "<<" share a place: pressing one with Enter hands the focus to the
// other, and the panel's fields join and leave the path.
TEST_F(KeyboardTest, PanelButtonsHandTheFocusOver) {
    button(1)->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(form->historicPanelOpen());
    EXPECT_EQ(focused(), button(6));
    const auto open = tabCycle();
    EXPECT_NE(std::find(open.begin(), open.end(), value(H2(4))), open.end());
    button(6)->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Return);
    EXPECT_FALSE(form->historicPanelOpen());
    EXPECT_EQ(focused(), button(1));
    const auto closed = tabCycle();
    EXPECT_EQ(std::find(closed.begin(), closed.end(), value(H1(1))), closed.end());
}

// Enter and Space press the focused button in the main and the side
// windows alike.
TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton) {
    struct Case {
        const char* what;
        int key;
    };
    for (const Case& c :
         {Case{"Enter", Qt::Key_Return}, Case{"keypad Enter", Qt::Key_Enter}, Case{"Space", Qt::Key_Space}}) {
        SCOPED_TRACE(c.what);
        const Qt::KeyboardModifiers modifiers = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        select(11);
        QApplication::setActiveWindow(form);
        button(5)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(button(5), static_cast<Qt::Key>(c.key), modifiers);
        ASSERT_TRUE(windows->form4()->isVisible()) << "the data transfer rate window opens";
        // The side window's "Выход" hides it.
        auto* exit = windows->form4()->findChild<QPushButton*>(QStringLiteral("Button2"));
        QTest::keyClick(exit, static_cast<Qt::Key>(c.key), modifiers);
        EXPECT_FALSE(windows->form4()->isVisible());

        button(4)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(button(4), static_cast<Qt::Key>(c.key), modifiers);
        ASSERT_TRUE(windows->form3()->isVisible()) << "the angular speed window opens";
        QTest::keyClick(windows->form3()->findChild<QPushButton*>(QStringLiteral("Button1")),
                        static_cast<Qt::Key>(c.key), modifiers);
        EXPECT_FALSE(windows->form3()->isVisible());
    }
    // Enter with a modifier is not a press; Enter in a value field still
    // converts.
    select(13);
    QTest::keyClick(button(2), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(form->isVisible());
    typeAndEnter(C1(1), QStringLiteral("100"));
    EXPECT_EQ(value(C2(1))->text(), QStringLiteral("212"));
    button(2)->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Return);
    EXPECT_FALSE(form->isVisible()) << "Enter on \"Выход\" closes the main window";
}

// The settings window keeps its order (notation, digits, precision, then the
// three buttons) but enters each group at its selected item; the first
// focus after opening is on the selected notation and is drawn at once.
// At start-up the focus is on the selected category, and its indicator is
// drawn before any key has been pressed.
TEST_F(KeyboardTest, FirstFocusShowsAtStartUp) {
    QWidget* first = selector(form->categoryNumber());
    ASSERT_EQ(focused(), first);
    const QImage shown = first->grab().toImage();
    form->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage plain = first->grab().toImage();
    EXPECT_NE(shown, plain) << "no focus indicator at start-up";
}

TEST_F(KeyboardTest, SettingsWindowEntersEachGroupAtItsSelection) {
    TForm5* settings = windows->form5();
    settings->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    QApplication::setActiveWindow(settings);
    const auto selected = [](SettingsRadioGroup* group) { return group->item(group->itemIndex()); };
    EXPECT_EQ(focused(), selected(settings->RadioGroup1));
    EXPECT_EQ(selected(settings->RadioGroup1)->text(), QStringLiteral("Обычный"));

    const std::vector<QWidget*> expected{selected(settings->RadioGroup1),
                                         selected(settings->RadioGroup2),
                                         selected(settings->RadioGroup3),
                                         settings->Button1,
                                         settings->Button2,
                                         settings->Button3};
    for (int round = 0; round < 2; ++round) {
        std::vector<QWidget*> visited{focused()};
        for (std::size_t i = 1; i < expected.size(); ++i) {
            press(Qt::Key_Tab);
            visited.push_back(focused());
        }
        EXPECT_EQ(visited, expected) << "round " << round;
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), expected.front()) << "Tab cycles";
    }
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), settings->Button3);

    // A new selection made with the arrows is where Tab enters next time.
    selected(settings->RadioGroup3)->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Up);
    QWidget* newPrecision = selected(settings->RadioGroup3);
    EXPECT_EQ(focused(), newPrecision);
    EXPECT_NE(newPrecision, expected[2]);
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), newPrecision);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), expected[1]);

    // The focus indicator is drawn without a key having been pressed.
    settings->hide();
    settings->setAttribute(Qt::WA_KeyboardFocusChange, false);
    settings->show();
    QApplication::setActiveWindow(settings);
    QWidget* first = focused();
    ASSERT_EQ(first, selected(settings->RadioGroup1));
    const QImage shown = first->grab().toImage();
    settings->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage plain = first->grab().toImage();
    EXPECT_NE(shown, plain) << "no focus indicator on the first focus";
    settings->hide();
}

}  // namespace
}  // namespace mernix::testing
