#include "export/save_dialog.h"

#include <QFileDialog>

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
        dialog_->setNameFilter(filter_);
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
