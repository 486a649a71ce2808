#include "export/save_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>

namespace mernix {

QtSaveDialog::QtSaveDialog(QWidget* owner, QString description, QString pattern)
    : owner_(owner), filter_(qtFilter(description, pattern)) {}

QtSaveDialog::~QtSaveDialog() { delete dialog_.data(); }

QString QtSaveDialog::qtFilter(const QString& description, const QString& pattern) {
    return description + QStringLiteral(" (") + pattern + QStringLiteral(")");
}

QFileDialog& QtSaveDialog::dialog() {
    if (!dialog_) {
        // Qt's own dialog everywhere, so that the options below hold on
        // every desktop.
        dialog_ = new QFileDialog(owner_);
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setFileMode(QFileDialog::AnyFile);
        dialog_->setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog_->setOption(QFileDialog::DontUseNativeDialog, true);
        dialog_->setDefaultSuffix(QString());
        // A save dialog chooses a name; it is no file manager: nothing it
        // shows can be deleted, renamed or moved from it.
        dialog_->setOption(QFileDialog::ReadOnly, true);
        // The box shows the description as written; the pattern filters.
        dialog_->setOption(QFileDialog::HideNameFilterDetails, true);
        dialog_->setNameFilter(filter_);
        // The name field's completion list is a window of its own; it goes
        // when the dialog does, however the dialog closes.
        QObject::connect(dialog_, &QDialog::finished, dialog_, [fileDialog = dialog_.data()] {
            for (auto* field : fileDialog->findChildren<QLineEdit*>())
                if (QCompleter* completer = field->completer(); completer && completer->popup())
                    completer->popup()->hide();
        });
    }
    return *dialog_;
}

std::optional<QString> QtSaveDialog::chooseName() {
    QFileDialog& fileDialog = dialog();
    if (!lastName_.isEmpty()) fileDialog.selectFile(lastName_);
    if (fileDialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = fileDialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    lastName_ = chosen.first();
    return lastName_;
}

}  // namespace mernix
