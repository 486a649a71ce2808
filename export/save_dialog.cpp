#include "export/save_dialog.h"

#include <QFileDialog>

namespace mernix {

QtSaveDialog::QtSaveDialog(QWidget* owner, QString description, QString pattern)
    : owner_(owner), filter_(qtFilter(description, pattern)) {}

QtSaveDialog::~QtSaveDialog() = default;

QString QtSaveDialog::qtFilter(const QString& description, const QString& pattern) {
    return description + QStringLiteral(" (") + pattern + QStringLiteral(")");
}

std::optional<QString> QtSaveDialog::chooseName() { return std::nullopt; }

}  // namespace mernix
