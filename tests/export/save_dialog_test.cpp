// The Qt save dialog of a window: its filter line, no question before
// replacing a file, no added suffix, and the last name offered again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>

#include "export/save_dialog.h"
#include "tests/export/dialog_probe.h"
#include "tests/qt_environment.h"

using mernix::QtSaveDialog;

// Readable failure messages for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment("save_dialog_tests"));

// Runs answer on the dialog once it is open; a question box that shows up
// instead is recorded and closed, so that no test can hang.
struct DialogAnswer {
    explicit DialogAnswer(std::function<void(QFileDialog&)> how) : answer(std::move(how)) {}
    std::function<void(QFileDialog&)> answer;
    QString offeredName;
    bool questionAsked = false;
};

std::optional<QString> chooseWith(QtSaveDialog& dialog, DialogAnswer& script) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            script.questionAsked = true;
            box->reject();
        }
        if (dialog.dialog().isVisible()) dialog.dialog().reject();
    });
    QTimer opener;
    opener.setSingleShot(true);
    QObject::connect(&opener, &QTimer::timeout, [&] {
        QFileDialog& fileDialog = dialog.dialog();
        const auto* nameField = fileDialog.findChild<QLineEdit*>("fileNameEdit");
        script.offeredName = nameField ? nameField->text() : QString();
        // Armed before answering: a question would block inside the answer.
        watchdog.start(200);
        script.answer(fileDialog);
    });
    opener.start(0);
    return dialog.chooseName();
}

void typeName(QFileDialog& fileDialog, const QString& name) {
    auto* nameField = fileDialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameField, nullptr);
    nameField->setText(name);
    static_cast<QDialog&>(fileDialog).accept();  // QFileDialog hides the public slot
}

}  // namespace

TEST(QtSaveDialog, TakesTheFilterTheQtWay) {
    EXPECT_EQ(QtSaveDialog::qtFilter("Текстовые файлы (*txt)", "*.txt"), "Текстовые файлы (*txt) (*.txt)");
    QtSaveDialog dialog(nullptr, "Текст", "*.txt");
    EXPECT_EQ(dialog.filter(), "Текст (*.txt)");
    EXPECT_EQ(dialog.dialog().nameFilters(), QStringList{"Текст (*.txt)"});
    EXPECT_TRUE(dialog.dialog().testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog.dialog().defaultSuffix().isEmpty());
    EXPECT_TRUE(dialog.dialog().testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.dialog().acceptMode(), QFileDialog::AcceptSave);
}

TEST(QtSaveDialog, ReturnsTheNameAsTypedReplacesWithoutAskingAndOffersItAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(folder.filePath("a.txt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    QtSaveDialog dialog(nullptr, "Текст", "*.txt");
    DialogAnswer first{[&](QFileDialog& d) { typeName(d, folder.filePath("a.txt")); }};
    const auto chosen = chooseWith(dialog, first);
    EXPECT_FALSE(first.questionAsked);
    EXPECT_TRUE(first.offeredName.isEmpty());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, folder.filePath("a.txt"));

    // No suffix is added to a name typed without one.
    DialogAnswer second{[&](QFileDialog& d) { typeName(d, folder.filePath("report")); }};
    const auto plain = chooseWith(dialog, second);
    EXPECT_EQ(second.offeredName, "a.txt");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, folder.filePath("report"));

    // Cancelling returns nothing and keeps the last name for next time.
    DialogAnswer cancel{[](QFileDialog& d) { d.reject(); }};
    EXPECT_FALSE(chooseWith(dialog, cancel).has_value());
    EXPECT_EQ(cancel.offeredName, "report");
    EXPECT_EQ(dialog.lastName(), folder.filePath("report"));
}

// What a user can do inside the open dialog: the file-type box shows the
// description as given while the pattern filters the list; Delete and the
// context menu neither delete nor rename; the completion list goes with
// the dialog.
TEST(QtSaveDialog, ShowsTheDescriptionFiltersByThePatternAndCannotDestroy) {
    const std::pair<QString, QString> filters[] = {{"Текстовые файлы (*txt)", "*.txt"}, {"Текст", "*.txt"}};
    for (const auto& [description, pattern] : filters) {
        mernix::testing::ProbeFolder folder;
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"victim.txt", "kept.txt", "other.dat", "ctxt"}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        SCOPED_TRACE(description.toStdString());
        QtSaveDialog dialog(nullptr, description, pattern);
        // Its folder from the start: the working folder is never listed.
        dialog.dialog().setDirectory(folder.path());
        std::optional<QString> chosen;
        const mernix::testing::DialogFindings found =
            mernix::testing::probeSaveDialog(folder.path(), [&] { chosen = dialog.chooseName(); });
        ASSERT_TRUE(found.opened);
        EXPECT_EQ(found.fileTypes, QStringList{description});
        EXPECT_TRUE(found.listedNames.contains("victim.txt")) << found.listedNames.join(", ").toStdString();
        EXPECT_TRUE(found.listedNames.contains("kept.txt"));
        EXPECT_FALSE(found.listedNames.contains("other.dat"));
        EXPECT_FALSE(found.listedNames.contains("ctxt"));  // "*txt" is part of the description only
        EXPECT_TRUE(found.deleteKeyReached);
        EXPECT_FALSE(found.deleteQuestionAsked);
        EXPECT_TRUE(QFile::exists(folder.filePath("victim.txt")));
        EXPECT_TRUE(found.menuShown);
        EXPECT_FALSE(found.enabledMenuItems.contains("qt_delete_action"))
            << found.enabledMenuItems.join(", ").toStdString();
        EXPECT_FALSE(found.enabledMenuItems.contains("qt_rename_action"));
        EXPECT_TRUE(found.completionShown);
        ASSERT_FALSE(found.completionPopup.isNull());
        EXPECT_FALSE(found.completionPopup->isVisible());
        EXPECT_TRUE(found.closedByEnter);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, folder.filePath("victim.txt"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  (QStringList{"ctxt", "kept.txt", "other.dat", "victim.txt"}));
    }
}
