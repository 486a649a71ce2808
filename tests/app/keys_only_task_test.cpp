// The whole task done as a keyboard-only user does it, on the real windows
// with the real save dialog (in a throwaway folder): reach "Температура",
// enter 100 in "Цельсий", choose "Фиксированный", save, quit. The keys are
// counted; the README's usage section gives the same way.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/main_window_texts.h"
#include "engine/Unit5.h"
#include "main_window_fixture.h"

namespace mernix::testing {
namespace {

class KeysOnlyTaskTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The program started in a throwaway folder: the save dialog opens there.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        MainWindowTest::SetUp();
        form->setSaveDialog(
            std::make_unique<QtSaveDialog>(form, texts::kSaveFilterDescription, texts::kSaveFilterPattern));
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QDir::setCurrent(previousFolder);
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
            } else if (++*ticks > 400) {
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
    QString previousFolder;
    int keys = 0;
};

TEST_F(KeysOnlyTaskTest, TemperatureFixedSavedAndQuit) {
    ASSERT_EQ(QApplication::focusWidget(), form->RadioButton[0]) << "the program starts in the selector";
    // "Температура" sits three columns right of "Длина", one row down.
    for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) key(k);
    ASSERT_EQ(form->CategoryNumber, 13);
    // Past "Выход" and "Сохранить" to "Цельсий".
    for (int i = 0; i < 3; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), value(C1(1)));
    type("100");
    key(Qt::Key_Return);
    EXPECT_EQ(value(C2(1))->text(), QStringLiteral("212"));

    // Alt+Н opens the settings at the selected notation; two arrows down
    // choose "Фиксированный"; Escape closes and keeps the choice.
    whenModalHasFocus([this] {
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Escape);
    });
    key(0x041D, Qt::AltModifier);  // Н
    EXPECT_EQ(windows.form5->displayChoice().formatIndex, 2) << "Фиксированный";
    ASSERT_TRUE(focusComesTo(value(C1(1))));

    // Shift+Tab to "Сохранить", Enter; a name and Enter in the dialog.
    key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), button(3));
    whenModalHasFocus([this] {
        type("t");
        key(Qt::Key_Return);
    });
    key(Qt::Key_Return);
    QFile saved(folder.filePath(QStringLiteral("t.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readLine().startsWith("100 - ")) << "the first line is Цельсий's";

    // Shift+Tab to "Выход", Enter.
    ASSERT_TRUE(focusComesTo(button(3)));
    key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), button(2));
    key(Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    // The README's count: 4 arrows, 3 Tabs, 100 and Enter, Alt+Н, 2 arrows,
    // Escape, Shift+Tab and Enter, a one-letter name and Enter, Shift+Tab
    // and Enter.
    EXPECT_EQ(keys, 21);
}

}  // namespace
}  // namespace mernix::testing
