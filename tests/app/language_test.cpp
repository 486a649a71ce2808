// One language: Qt's own texts appear in Russian, while the texts the
// windows give themselves stay as they are.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "export/save_dialog.h"
#include "main_window_fixture.h"
#include "tests/text_compare.h"

namespace mernix::testing {
namespace {

bool hasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

using LanguageTest = MainWindowTest;

TEST_F(LanguageTest, QtsOwnTextsAreRussian) {
    // The real save dialog of the main window, never shown.
    QtSaveDialog saveDialog(form, QStringLiteral("Текст"), QStringLiteral("*.txt"));
    QFileDialog& dialog = saveDialog.dialog();
    EXPECT_TRUE(hasCyrillic(dialog.windowTitle())) << dialog.windowTitle().toStdString();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            EXPECT_TRUE(hasCyrillic(button->text())) << button->text().toStdString();
        }
    }

    // A value field's context menu.
    std::unique_ptr<QMenu> menu(value(C1(1))->createStandardContextMenu());
    int named = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        ++named;
        EXPECT_TRUE(hasCyrillic(action->text())) << action->text().toStdString();
    }
    EXPECT_GT(named, 0);
}

// The question box names its buttons itself: "&Yes", "&No", "Cancel" stay.
TEST_F(LanguageTest, TheConfirmBoxKeepsItsOwnButtonTexts) {
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll.stop();
        for (QAbstractButton* b : box->buttons()) texts << b->text();
        box->reject();
    });
    poll.start(10);
    QtMessagePort real;
    EXPECT_EQ(real.confirm(form, QStringLiteral("Мерникс"), QStringLiteral("?")), ConfirmAnswer::Cancel);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes"), QStringLiteral("Cancel")}));
}

}  // namespace
}  // namespace mernix::testing
