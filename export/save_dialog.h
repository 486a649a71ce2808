// The save-file dialog of a window: asks for a file name, or nothing when
// the user cancels. Windows hold it through the port so tests can answer.
#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

namespace mernix {

class SaveDialogPort {
public:
    virtual ~SaveDialogPort() = default;
    virtual std::optional<QString> chooseName() = 0;
};

// One per window: opens with the name chosen last time (empty at first),
// never asks before replacing a file and adds no suffix to what is typed.
// Its file-type box shows the description as given and filters by the
// pattern; it offers no way to delete, rename or move a file.
class QtSaveDialog : public SaveDialogPort {
public:
    // description and pattern as one filter entry, e.g. "Текст" and "*.txt".
    QtSaveDialog(QWidget* owner, QString description, QString pattern);
    ~QtSaveDialog() override;
    QtSaveDialog(const QtSaveDialog&) = delete;
    QtSaveDialog& operator=(const QtSaveDialog&) = delete;

    std::optional<QString> chooseName() override;

    // "description (pattern)", the way Qt takes a filter entry.
    static QString qtFilter(const QString& description, const QString& pattern);

    // The filter entry handed to the dialog.
    const QString& filter() const { return filter_; }
    // The name chosen last time; empty before the first choice.
    const QString& lastName() const { return lastName_; }

    // The dialog itself, created at first use and kept for the window's life.
    QFileDialog& dialog();

private:
    // Guarded: the owner may delete the dialog with its other children first.
    QPointer<QFileDialog> dialog_;
    QWidget* owner_;
    QString filter_;
    QString lastName_;
};

}  // namespace mernix
