#include "settings/definitions_setting.h"

#include <QSettings>
#include <QStandardPaths>

namespace mernix {

namespace {

const QString kKey = QStringLiteral("conversion/definitions");

}  // namespace

QString definitionsSettingPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mernix/mernix.conf");
}

Definitions loadDefinitionsSetting() {
    const QSettings settings(definitionsSettingPath(), QSettings::IniFormat);
    const QString name = settings.value(kKey).toString();
    return definitionsFromName(name.toStdString()).value_or(Definitions::Tables);
}

void saveDefinitionsSetting(Definitions set) {
    QSettings settings(definitionsSettingPath(), QSettings::IniFormat);
    settings.setValue(
        kKey, QString::fromLatin1(definitionsName(set).data(), static_cast<qsizetype>(definitionsName(set).size())));
    settings.sync();
}

}  // namespace mernix
