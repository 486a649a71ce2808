// What the tests with the real desktop clients compare: the values the
// window shows (as its "Копировать результаты" copies them) against the
// same conversion typed by hand (mernix-cli prints exactly the window's
// texts), and the D-Bus bookkeeping both tests need.
#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <string>
#include <utility>
#include <vector>

namespace mernix::testing {

// Unit name and shown value, one pair per line of the window's copy.
using ShownValues = std::vector<std::pair<QString, QString>>;

// "Метр\t2,1336\n..." as the window copies it.
ShownValues readCopiedValues(const QString& copied);

// What the window shows after typing `number` beside `slot` of `category`
// and Enter, by mernix-cli (installed beside the window): every main
// column's unit, and the historic columns' too when `shown` has as many
// values as all of them (the window copies those while its historic panel
// is open).
ShownValues handTyped(int category, const QString& slot, const QString& number, bool exact, const ShownValues& shown);

// The value shown beside the first unit of that name.
QString valueOf(const ShownValues& values, const QString& unit);

// The values alone, sorted, one a line: what was shown regardless of the
// order of the fields and of how a name field abbreviates its unit (the
// window writes "Астр. един." where the catalogue has "Астр.един."), in a
// form a failing comparison prints readably.
std::string sortedValues(const ShownValues& values);

// The process that owns `name` on the session bus is ended (SIGTERM) and
// the name is free again; true when nobody owns it afterwards.
bool endOwnerOf(const QString& name);

// Polls `ready` every 10 ms until it holds or `ms` have passed.
template <class Ready>
bool waitFor(Ready ready, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (ready()) return true;
        QThread::msleep(10);
    }
    return ready();
}

}  // namespace mernix::testing
