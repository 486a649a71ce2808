// Tries, inside an open save dialog, what a user could do to the files it
// shows: the Delete key on a file, the context menu's actions, typing a
// name until the completion list shows. Used by the dialog tests of every
// window. Needs the dialog non-native (Qt's own), as the program makes it.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace mernix::testing {

struct DialogFindings {
    bool opened = false;
    QStringList fileTypes;         // the file-type box's entries as shown
    QStringList listedNames;       // what the list shows in the probed folder
    bool menuShown = false;        // the list's context menu opened on a file
    QStringList enabledMenuItems;  // its enabled entries
    bool deleteQuestionAsked = false;
    bool completionShown = false;  // the completion list showed while typing
    QPointer<QWidget> completionPopup;
    bool closedByEnter = false;  // Enter in the name field closed the dialog
};

inline bool waitFor(const std::function<bool()>& condition, int milliseconds = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        QTest::qWait(10);
    }
    return true;
}

// Runs closing handlers on whatever modal box pops up meanwhile (a delete
// question is answered "Yes", so that a dialog that may delete does).
class ModalAnswerer {
public:
    explicit ModalAnswerer(bool* asked) {
        QObject::connect(&timer_, &QTimer::timeout, [asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *asked = true;
                if (auto* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->reject();
            }
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

// Probes the file dialog open now in folder (a throwaway folder holding
// victim.txt), then types the start of "victim", lets the completion list
// show, completes the name and presses Enter, which closes the dialog with
// that name (or, where Enter did not, cancels it).
inline DialogFindings probeOpenDialog(const QString& folder) {
    DialogFindings found;
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return found;
    found.opened = true;
    if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
        for (int i = 0; i < types->count(); ++i) found.fileTypes << types->itemText(i);

    dialog->setDirectory(folder);
    // The view the dialog shows: the plain list or the detailed one.
    auto* list =
        dialog->findChild<QAbstractItemView*>(dialog->viewMode() == QFileDialog::Detail ? "treeView" : "listView");
    if (!list) return found;
    const auto victimIndex = [&] {
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            const QModelIndex index = list->model()->index(row, 0, root);
            if (index.data().toString() == "victim.txt") return index;
        }
        return QModelIndex();
    };
    waitFor([&] { return victimIndex().isValid(); });
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        found.listedNames << list->model()->index(row, 0, list->rootIndex()).data().toString();

    const QModelIndex victim = victimIndex();
    if (victim.isValid()) {
        list->setFocus();
        list->setCurrentIndex(victim);
        // The list lays its items out later; the menu needs the file under the point.
        const auto victimPoint = [&] { return list->visualRect(victimIndex()).center(); };
        waitFor([&] { return list->indexAt(victimPoint()) == victimIndex(); });
        // The context menu runs its own loop: read it from a timer, then close it.
        QTimer::singleShot(50, [&found] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions()) {
                    // A file's menu lists these two, enabled or not.
                    if (action->objectName() == "qt_rename_action") found.menuShown = true;
                    if (action->isEnabled() && !action->isSeparator())
                        found.enabledMenuItems
                            << (action->objectName().isEmpty() ? action->text() : action->objectName());
                }
                menu->close();
            }
        });
        emit list->customContextMenuRequested(victimPoint());
        ModalAnswerer answerer(&found.deleteQuestionAsked);
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::qWait(100);
    }

    // Type the start of a file's name until the completion list shows it,
    // then Enter: the dialog closes with that name.
    auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!nameField) return found;
    nameField->setFocus();
    nameField->clear();
    QTest::keyClicks(nameField, "vic");
    if (QCompleter* completer = nameField->completer()) {
        found.completionShown = waitFor([&] { return completer->popup()->isVisible(); }, 1500);
        found.completionPopup = completer->popup();
    }
    QTest::keyClicks(nameField, "tim.txt");
    QTest::keyClick(nameField, Qt::Key_Return);
    // The first Enter may go to the completion list, which takes the name.
    if (dialog->isVisible()) QTest::keyClick(nameField, Qt::Key_Return);
    found.closedByEnter = !dialog->isVisible();
    if (dialog->isVisible()) dialog->reject();
    return found;
}

}  // namespace mernix::testing
