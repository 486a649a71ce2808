// Tries, inside an open save dialog, what a user could do to the files it
// shows: the Delete key on a file, the context menu's actions, typing a
// name until the completion list shows. Used by the dialog tests of every
// window. Needs the dialog non-native (Qt's own), as the program makes it.
// Every step waits for the event that shows it arrived (the window shown,
// the key seen), never for a fixed time.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace mernix::testing {

struct DialogFindings {
    bool opened = false;
    QStringList fileTypes;          // the file-type box's entries as shown
    QStringList listedNames;        // what the list shows in the probed folder
    bool menuShown = false;         // the list's context menu opened on a file
    QStringList enabledMenuItems;   // its enabled entries
    bool deleteKeyReached = false;  // the Delete key reached the list
    bool deleteQuestionAsked = false;
    bool completionShown = false;  // the completion list showed while typing
    QPointer<QWidget> completionPopup;
    bool closedByEnter = false;  // Enter in the name field closed the dialog
};

inline bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    return QTest::qWaitFor(condition, milliseconds);
}

// Calls act with each window of type T at the moment it is shown, before the
// event loop that then runs (a modal window's own) takes the next event; act
// may post work into that loop with QTimer::singleShot(0, ...).
template <typename T>
class WhenShown : public QObject {
public:
    explicit WhenShown(std::function<void(T*)> act) : act_(std::move(act)) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<T*>(watched); window != nullptr && window->isWindow()) act_(window);
        return false;
    }

private:
    std::function<void(T*)> act_;
};

// Answers every message box that shows meanwhile "Yes" (so that a dialog that
// may delete does), and records that one was asked.
class ModalAnswerer {
public:
    explicit ModalAnswerer(bool* asked)
        : shown_([asked](QMessageBox* box) {
              *asked = true;
              QTimer::singleShot(0, box, [box] {
                  if (auto* yes = box->button(QMessageBox::Yes))
                      yes->click();
                  else
                      box->reject();
              });
          }) {}

private:
    WhenShown<QMessageBox> shown_;
};

// Records whether `key` reached `target`: as a key press, or as the
// question that comes first whether the key is a shortcut there.
class KeySeen : public QObject {
public:
    KeySeen(QObject* target, int key) : key_(key) { target->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(event)->key() == key_)
            seen = true;
        return false;
    }
    bool seen = false;

private:
    int key_;
};

// Probes the file dialog open now in folder (a throwaway folder holding
// victim.txt), then types the start of "victim", lets the completion list
// show, completes the name and presses Enter, which closes the dialog with
// that name. Leaves the dialog open where a step failed.
inline DialogFindings probeDialogSteps(QFileDialog* dialog, const QString& folder) {
    DialogFindings found;
    // Keys and focus act in the active window only.
    found.opened = QTest::qWaitForWindowActive(dialog, 10000);
    if (!found.opened) return found;
    if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
        for (int i = 0; i < types->count(); ++i) found.fileTypes << types->itemText(i);

    // The view the dialog shows: the plain list or the detailed one.
    auto* list =
        dialog->findChild<QAbstractItemView*>(dialog->viewMode() == QFileDialog::Detail ? "treeView" : "listView");
    if (!list) return found;
    const auto victimIndex = [&] {
        const QModelIndex root = list->rootIndex();
        if (QDir(list->model()->data(root, QFileSystemModel::FilePathRole).toString()) != QDir(folder))
            return QModelIndex();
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
        // The context menu runs its own loop: read it from inside that loop,
        // then close it. A request that opens no menu returns at once.
        {
            WhenShown<QMenu> menuShown([&found](QMenu* menu) {
                QTimer::singleShot(0, menu, [menu, &found] {
                    for (QAction* action : menu->actions()) {
                        // A file's menu lists these two, enabled or not.
                        if (action->objectName() == "qt_rename_action") found.menuShown = true;
                        if (action->isEnabled() && !action->isSeparator())
                            found.enabledMenuItems
                                << (action->objectName().isEmpty() ? action->text() : action->objectName());
                    }
                    menu->close();
                });
            });
            emit list->customContextMenuRequested(victimPoint());
        }
        // The menu took the activation; back to the dialog, as a click would.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog, 10000)) return found;
        list->setFocus();
        // Delete on the file: a question box, if one came, would show while
        // the key is handled; anything the key posted runs before the check.
        ModalAnswerer answerer(&found.deleteQuestionAsked);
        KeySeen deleteKey(list, Qt::Key_Delete);
        QTest::keyClick(list, Qt::Key_Delete);
        found.deleteKeyReached = deleteKey.seen;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Type the start of a file's name until the completion list shows it,
    // then Enter: the dialog closes with that name.
    auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!nameField) return found;
    nameField->setFocus();
    nameField->clear();
    QTest::keyClicks(nameField, "vic");
    if (QCompleter* completer = nameField->completer()) {
        found.completionShown = waitFor([&] { return completer->popup()->isVisible(); });
        found.completionPopup = completer->popup();
    }
    QTest::keyClicks(nameField, "tim.txt");
    QTest::keyClick(nameField, Qt::Key_Return);
    // The first Enter may go to the completion list, which takes the name.
    if (dialog->isVisible()) QTest::keyClick(nameField, Qt::Key_Return);
    found.closedByEnter = !dialog->isVisible();
    return found;
}

// The steps above; a dialog they leave open is cancelled, so no test hangs.
inline DialogFindings probeOpenDialog(QFileDialog* dialog, const QString& folder) {
    const DialogFindings found = probeDialogSteps(dialog, folder);
    if (dialog->isVisible()) dialog->reject();
    return found;
}

// A throwaway folder for a dialog to show, alone in a folder of its own.
// Qt's file model re-sorts a folder's entries whenever its parent folder
// changes, and a busy parent (the system's /tmp, where compilers and other
// programs come and go) then moves the list's current entry onto the folder
// itself, which disables the dialog's Save button; in a parent of its own
// nothing changes while the dialog is open, whatever TMPDIR and the working
// folder are.
class ProbeFolder {
public:
    ProbeFolder() {
        if (parent_.isValid() && QDir(parent_.path()).mkdir(QStringLiteral("probe")))
            path_ = parent_.filePath(QStringLiteral("probe"));
    }
    bool isValid() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

private:
    QTemporaryDir parent_;
    QString path_;
};

// Runs open, which opens a save dialog and returns when it closes. The
// dialog starts in folder: it is moved there as it shows, before anything
// else can happen in it, so that its list and selection can only hold what
// is in folder and what the probe types. Then it is probed as above.
inline DialogFindings probeSaveDialog(const QString& folder, const std::function<void()>& open) {
    DialogFindings found;
    bool probing = false;
    WhenShown<QFileDialog> starter([&](QFileDialog* dialog) {
        if (probing) return;
        probing = true;
        dialog->setDirectory(folder);
        QTimer::singleShot(0, dialog, [&found, dialog, folder] { found = probeOpenDialog(dialog, folder); });
    });
    open();
    return found;
}

}  // namespace mernix::testing
