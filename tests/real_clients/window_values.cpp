#include "tests/real_clients/window_values.h"

#include <signal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QProcess>
#include <algorithm>

namespace mernix::testing {

ShownValues readCopiedValues(const QString& copied) {
    ShownValues values;
    for (const QString& line : copied.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');
        if (cells.size() == 2) values.emplace_back(cells[0], cells[1]);
    }
    return values;
}

ShownValues handTyped(int category, const QString& slot, const QString& number, bool exact, const ShownValues& shown) {
    QProcess cli;
    cli.start(qEnvironmentVariable("MERNIX_INSTALLED_CLI"),
              {QStringLiteral("convert"), QStringLiteral("--definitions"),
               exact ? QStringLiteral("exact") : QStringLiteral("tables"), QStringLiteral("--category"),
               QString::number(category), QStringLiteral("--slot"), slot, QStringLiteral("--"), number});
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return {};
    ShownValues all;
    ShownValues main;
    for (const QString& line : QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');  // SLOT, TEXT, NAME
        if (cells.size() != 3) continue;
        all.emplace_back(cells[2], cells[1]);
        if (!cells[0].startsWith(u'H')) main.emplace_back(cells[2], cells[1]);
    }
    return shown.size() == all.size() ? all : main;
}

QString valueOf(const ShownValues& values, const QString& unit) {
    for (const auto& [name, value] : values)
        if (name == unit) return value;
    return {};
}

std::string sortedValues(const ShownValues& values) {
    QStringList texts;
    for (const auto& pair : values) texts << pair.second;
    texts.sort();
    return texts.join(u'\n').toStdString();
}

bool endOwnerOf(const QString& name) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<uint> pid = bus->servicePid(name);
    if (pid.isValid() && pid.value() > 0) ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
    return waitFor([&] { return !bus->isServiceRegistered(name).value(); }, 15000);
}

}  // namespace mernix::testing
