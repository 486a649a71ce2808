// The desktop search service: the program `mernix-search-service`, started
// by D-Bus activation, no window (QtCore and QtDBus only). It serves GNOME Shell's org.gnome.Shell.SearchProvider2
// and KRunner's org.kde.krunner1 from the same phrase answers as mernix-cli,
// opens a result in the window program over D-Bus, and ends after a minute
// without calls.
#pragma once

#include <QDBusArgument>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include "catalogue/definitions.h"

namespace mernix {

// KRunner's match: id, text, icon name, type, relevance, properties.
struct RemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
using RemoteMatches = QList<RemoteMatch>;

// KRunner's action: id, text, icon name.
struct RemoteAction {
    QString id;
    QString text;
    QString iconName;
};
using RemoteActions = QList<RemoteAction>;

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

// What both interfaces share: the answers, opening a result, the idle end.
class SearchAnswers : public QObject {
    Q_OBJECT
public:
    explicit SearchAnswers(int idleMs, QObject* parent = nullptr);

    // The set of definitions the user keeps for the window ("Точные
    // определения"), read again at every call so that a change there
    // shows here at once.
    Definitions definitions() const;
    // Result identifiers for a query, best first; none for no phrase.
    QStringList resultIds(const QString& query, Definitions set);
    // Title, description and the value alone of a result; false for an
    // identifier this program did not make.
    struct Meta {
        QString title;
        QString description;
        QString value;
    };
    bool meta(const QString& id, Definitions set, Meta& out);
    // Opens the window (started by the bus when none runs) at the result.
    // `timestamp`: the X11 time of the user's action that opened it, 0 if unknown.
    void open(const QString& id, uint timestamp = 0);
    // Opens the window (started by the bus when none runs) with the text in
    // its unit search.
    void openSearch(const QString& text, uint timestamp = 0);
    // Puts the result's value on Plasma's clipboard.
    void copyValue(const QString& id);
    // Every call restarts the idle time.
    void touch();

private:
    QTimer idle_;
};

class GnomeSearchProvider : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    explicit GnomeSearchProvider(SearchAnswers& answers) : answers_(answers) {}

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    SearchAnswers& answers_;
};

class KRunnerRunner : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerRunner(SearchAnswers& answers) : answers_(answers) {}

public slots:
    mernix::RemoteActions Actions();
    mernix::RemoteMatches Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    SearchAnswers& answers_;
};

// Serves the searches until a minute passes without calls (the time may be
// given as "--idle-ms N"). Returns the exit status.
int runSearchService(int argc, char** argv);

}  // namespace mernix

Q_DECLARE_METATYPE(mernix::RemoteMatch)
Q_DECLARE_METATYPE(mernix::RemoteAction)
