// The whole task done as a keyboard-only user does it, on the real windows
// with the real save dialog (in a throwaway folder): choose "Фиксированный",
// reach "Температура", enter 100 in "Цельсий", save, quit. The keys are
// counted and the saved values read; the README's usage section gives the
// same way.
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_texts.h"
#include "main_window_fixture.h"
#include "settings/Unit5.h"

namespace mernix::testing {
namespace {

class KeysOnlyTaskTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        MainWindowTest::SetUp();
        // The real dialog, started in a throwaway folder: the typed name
        // saves there, whatever folder an earlier dialog was left in.
        auto dialog = std::make_unique<QtSaveDialog>(form, texts::kSaveFilterDescription, texts::kSaveFilterPattern);
        dialog->dialog().setDirectory(folder.path());
        form->setSaveDialog(std::move(dialog));
    }

    // One key press (a chord counts as one) to whatever has the focus.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ++keys;
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        // QTest has no text for non-Latin keys: give the letter itself.
        if (k >= 0x0400 && k <= 0x04FF)
            QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(k), QString(QChar(k)), modifiers);
        else
            QTest::keyClick(target, static_cast<Qt::Key>(k), modifiers);
    }
    void type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            ++keys;
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
    }
    // Runs keys once the modal window that the next key opens has the focus;
    // closes it and fails if it never gets there.
    void whenModalHasFocus(std::function<void()> keysInside) {
        auto* timer = new QTimer(form);
        auto ticks = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, ticks, keysInside] {
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* focus = QApplication::focusWidget();
            if (modal != nullptr && focus != nullptr && modal->isAncestorOf(focus)) {
                timer->stop();
                timer->deleteLater();
                keysInside();
            } else if (++*ticks > 2000) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "the modal window never took the focus";
                if (modal) modal->close();
            }
        });
        timer->start(5);
    }
    bool focusComesTo(QWidget* widget) {
        // A window manager activates the main window again when a modal one
        // closes; the offscreen platform leaves no window active.
        if (QApplication::activeWindow() == nullptr) QApplication::setActiveWindow(widget->window());
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == widget; }, 2000);
    }

    QTemporaryDir folder;
    int keys = 0;
};

TEST_F(KeysOnlyTaskTest, TemperatureFixedSavedAndQuit) {
    ASSERT_EQ(QApplication::focusWidget(), selector(1)) << "the program starts in the selector";
    // The notation applies from the next Enter: choose it first. Alt+Н opens
    // the settings at the selected notation; two arrows down choose
    // "Фиксированный"; Escape closes and keeps the choice.
    whenModalHasFocus([this] {
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Escape);
    });
    key(0x041D, Qt::AltModifier);  // Н
    EXPECT_EQ(windows->form5()->displayChoice().formatIndex, 2) << "Фиксированный";
    ASSERT_TRUE(focusComesTo(selector(1)));

    // "Температура" sits three columns right of "Длина", one row down.
    for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) key(k);
    ASSERT_EQ(form->categoryNumber(), 13);
    // Past "Выход" and "Сохранить" to "Цельсий".
    for (int i = 0; i < 3; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), value(C1(1)));
    type("100");
    key(Qt::Key_Return);
    EXPECT_EQ(value(C2(1))->text(), QStringLiteral("212,000"));

    // Shift+Tab to "Сохранить", Enter; a name and Enter in the dialog.
    key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), button(3));
    whenModalHasFocus([this] {
        type("t");
        key(Qt::Key_Return);
    });
    key(Qt::Key_Return);
    // The values of the file's 39 lines (each "value - name"), in fixed
    // notation with three digits after the comma.
    QFile saved(folder.filePath(QStringLiteral("t.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    std::vector<std::string> values;
    for (const QByteArray& line : saved.readAll().split('\n'))
        if (!line.isEmpty()) values.push_back(line.left(line.indexOf(" - ")).toStdString());
    std::vector<std::string> expected(39);
    expected[0] = "100,000";   // Цельсий
    expected[1] = "80,000";    // Реомюр
    expected[13] = "212,000";  // Фаренгейт
    expected[26] = "373,000";  // Кельвин
    expected[27] = "671,670";  // Ранкин
    EXPECT_EQ(values, expected);

    // Shift+Tab to "Выход", Enter.
    ASSERT_TRUE(focusComesTo(button(3)));
    key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), button(2));
    key(Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    // The README's count: Alt+Н, 2 arrows and Escape, 4 arrows, 3 Tabs, 100
    // and Enter, Shift+Tab and Enter, a one-letter name and Enter, Shift+Tab
    // and Enter.
    EXPECT_EQ(keys, 21);
}

}  // namespace
}  // namespace mernix::testing
