// The save-file dialog of a window: asks for a file name, or nothing when
// the user cancels. Windows hold it through the port so tests can answer.
#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace mernix {

class SaveDialogPort {
public:
    virtual ~SaveDialogPort() = default;
    virtual std::optional<QString> chooseName() = 0;
};

// One per window: opens with the name chosen last time (empty at first),
// never asks before replacing a file and adds no suffix to what is typed.
class QtSaveDialog : public SaveDialogPort {
public:
    // description and pattern as one filter entry, e.g. "Текст" and "*.txt".
    QtSaveDialog(QWidget* owner, QString description, QString pattern);
    ~QtSaveDialog() override;
    QtSaveDialog(const QtSaveDialog&) = delete;
    QtSaveDialog& operator=(const QtSaveDialog&) = delete;

    std::optional<QString> chooseName() override;

    // "description (pattern)", the way Qt shows a filter.
    static QString qtFilter(const QString& description, const QString& pattern);

private:
    QWidget* owner_;
    QString filter_;
    QString lastName_;
};

}  // namespace mernix
