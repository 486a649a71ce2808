// The main menu, its message boxes and the window's commands.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "main_window_fixture.h"
#include "settings/Unit5.h"
#include "tests/text_compare.h"

namespace mernix::testing {
namespace {

using MenuTest = MainWindowTest;

TEST_F(MenuTest, ItemsAndCaptions) {
    const std::pair<const char*, const char*> actions[] = {
        {"N2", "&Сохранить"},   {"N7", "&Очистить"},  {"N3", "&Выход"},  {"N5", "&Помощь"},
        {"N6", "&О программе"}, {"N8", "О&б авторе"}, {"N9", "&Версия"}, {"N10", "&Настроить"},
    };
    for (const auto& [objectName, caption] : actions) {
        auto* action = form->findChild<QAction*>(objectName);
        ASSERT_NE(action, nullptr) << objectName;
        EXPECT_TRUE(sameText(action->text().toStdString(), caption)) << objectName;
    }
    EXPECT_EQ(form->findChild<QMenu*>("N1")->title(), QStringLiteral("&Файл"));
    EXPECT_EQ(form->findChild<QMenu*>("N4")->title(), QStringLiteral("&Справка"));
    const QList<QAction*> fileItems = form->findChild<QMenu*>("N1")->actions();
    // The three items come first, in their order; a separator, "find a
    // unit" and "copy the results" follow them, then a separator and
    // "exact definitions".
    ASSERT_EQ(fileItems.size(), 8);
    EXPECT_EQ(fileItems[0]->objectName(), QStringLiteral("N2"));
    EXPECT_EQ(fileItems[1]->objectName(), QStringLiteral("N7"));
    EXPECT_EQ(fileItems[2]->objectName(), QStringLiteral("N3"));
}

TEST_F(MenuTest, MessageBoxesHaveTheirCaptionsIconsAndTexts) {
    struct Case {
        const char* item;
        const char* caption;
        MessageIcon icon;
        const char* textStart;
    };
    const Case cases[] = {
        {"N5", "Помощь", MessageIcon::Question,
         "Необходимо ввести величину, которую хотите конвертировать,\nв поле выделеное для этого и нажмите Enter"},
        {"N6", "Информация", MessageIcon::Information,
         "Программа предназначена для конвертации различных величин.\nРаспространяется свободно. Используйте "
         "программу\nи не забывайте проверять :))\n\n\n"},
        {"N8", "Автор", MessageIcon::Information, ""},
        {"N9", "Информация", MessageIcon::Information,
         "     Внесенные изменения в программу.\nВ данной версии программы было исправлено:\n1. Цветовая палитра "
         "программы подбирается\n   из ныне стоящего оформления Windows;\n2. Исправлены найденные грамматические "
         "ошибки;\n3. Программа перестала зависеть от количества\n   точек на дюйм;\n4. Добавлена возможность "
         "горячих клавиш;\n5. Добавлена функция настройки числового\n   формата."},
    };
    for (const Case& c : cases) {
        messages.messages.clear();
        form->findChild<QAction*>(c.item)->trigger();
        ASSERT_EQ(messages.messages.size(), 1u) << c.item;
        const RecordedMessage& m = messages.messages[0];
        EXPECT_EQ(m.caption, QString::fromUtf8(c.caption)) << c.item;
        EXPECT_EQ(m.icon, c.icon) << c.item;
        EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(c.textStart))) << c.item << "\n" << m.text.toStdString();
    }
    // The last box shown is the version box: exactly its text, nothing after.
    EXPECT_TRUE(sameText(messages.messages[0].text.toStdString(), cases[3].textStart));
}

TEST_F(MenuTest, AboutTheAuthorNamesTheTeamAndTwoAddresses) {
    form->findChild<QAction*>("N8")->trigger();
    ASSERT_EQ(messages.messages.size(), 1u);
    const QStringList lines = messages.messages[0].text.split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], QStringLiteral("Команда Мерникс"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("example.org")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("example.org")));
    EXPECT_NE(lines[1], lines[2]);
}

TEST_F(MenuTest, SettingsOpenModallyAndBlockTheMainWindow) {
    form->show();
    bool sawModal = false;
    QTimer::singleShot(0, [&] {
        sawModal = QApplication::activeModalWidget() == windows->form5() && windows->form5()->isModal();
        windows->form5()->Button2Click();  // "Сохранить" closes it
    });
    form->findChild<QAction*>("N10")->trigger();
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(windows->form5()->isVisible());
}

TEST_F(MenuTest, ExitButtonClosesWithoutAsking) {
    form->show();
    QTest::mouseClick(button(2), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(saveDialogAsked, 0);
}

// One pass through the real QMessageBox: the error handler's box for Enter
// on an empty field, closed by a timer.
TEST_F(MenuTest, RealErrorBoxEndToEnd) {
    setMessagePort(nullptr);
    form->show();
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->accept();
    });
    QTest::keyClick(value(C1(1)), Qt::Key_Return);
    EXPECT_EQ(caption, QStringLiteral("Мерникс"));
    EXPECT_EQ(text, QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
}

TEST_F(MenuTest, RealConfirmBoxButtonsAndEscape) {
    QtMessagePort real;
    QStringList buttonTexts;
    QString defaultText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        for (QAbstractButton* b : box->buttons()) buttonTexts << b->text();
        if (box->defaultButton()) defaultText = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const ConfirmAnswer answer = real.confirm(nullptr, QStringLiteral("Confirm"), QStringLiteral("?"));
    EXPECT_EQ(answer, ConfirmAnswer::Cancel);
    EXPECT_TRUE(buttonTexts.contains(QStringLiteral("&Yes")));
    EXPECT_TRUE(buttonTexts.contains(QStringLiteral("&No")));
    EXPECT_TRUE(buttonTexts.contains(QStringLiteral("Cancel")));
    EXPECT_EQ(defaultText, QStringLiteral("&Yes"));
}

}  // namespace
}  // namespace mernix::testing
