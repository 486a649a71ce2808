// One process serves both desktops: their calls arrive on the Qt event loop
// one at a time, each answered from the phrase at once (no state is kept
// between calls: a result's identifier says all about it).
#include "desktop_search/search_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <cstdio>
#include <string>

#include "desktop_search/dbus_names.h"
#include "desktop_search/phrase_answer.h"
#include "desktop_search/search_result_id.h"
#include "settings/definitions_setting.h"

namespace mernix {

namespace {

constexpr int kIdleMs = 60 * 1000;
// More is of no use in a desktop's list, and a shell shows five or so.
constexpr qsizetype kMostResults = 8;
// A query longer than this is no phrase; it is not even read.
constexpr qsizetype kLongestQuery = 1024;
// KRunner's match types.
constexpr int kExactMatch = 100;
constexpr int kPossibleMatch = 30;
const QString kCopyAction = QStringLiteral("copy");
const QString kIconName = QStringLiteral("mernix");

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

SearchAnswers::SearchAnswers(int idleMs, QObject* parent) : QObject(parent) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMs);
    connect(&idle_, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    idle_.start();
}

void SearchAnswers::touch() { idle_.start(); }

Definitions SearchAnswers::definitions() const { return loadDefinitionsSetting(); }

QStringList SearchAnswers::resultIds(const QString& query, Definitions set) {
    touch();
    if (query.size() > kLongestQuery) return {};
    const QByteArray utf8 = query.toUtf8();
    const PhraseAnswer answer = answerPhrase(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                                             kDefaultDisplayFormat, set);
    if (answer.error) return {};
    QStringList ids;
    for (const PhraseAnswerLine& line :
         answerRows(answer, kDefaultDisplayFormat, set, static_cast<std::size_t>(kMostResults)))
        ids << fromUtf8(searchResultId(line, line.number, line.asked));
    return ids;
}

bool SearchAnswers::meta(const QString& id, Definitions set, Meta& out) {
    touch();
    if (id.size() > kLongestQuery) return false;
    const QByteArray utf8 = id.toUtf8();
    const std::optional<SearchResult> result =
        readSearchResultId(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!result) return false;
    const std::optional<PhraseAnswerLine> line = searchResultLine(*result, kDefaultDisplayFormat, set);
    if (!line) return false;
    out = {fromUtf8(line->title), fromUtf8(line->description), fromUtf8(line->value)};
    return true;
}

void SearchAnswers::open(const QString& id, uint timestamp) {
    touch();
    const QByteArray utf8 = id.toUtf8();
    const std::optional<SearchResult> result =
        id.size() > kLongestQuery
            ? std::nullopt
            : readSearchResultId(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!result) return;
    // The bus starts the window program from its service file when none
    // runs, and hands it the call once it has taken its name.
    QDBusMessage call = QDBusMessage::createMethodCall(dbus::kWindowService, dbus::kWindowPath, dbus::kWindowInterface,
                                                       QStringLiteral("ShowConversion"));
    call << result->from.category << fromUtf8(slotToString(result->from.unit->slot)) << fromUtf8(result->number)
         << timestamp;
    QDBusConnection::sessionBus().asyncCall(call);
}

void SearchAnswers::openSearch(const QString& text, uint timestamp) {
    touch();
    if (text.size() > kLongestQuery) return;
    QDBusMessage call = QDBusMessage::createMethodCall(dbus::kWindowService, dbus::kWindowPath, dbus::kWindowInterface,
                                                       QStringLiteral("ShowSearch"));
    call << text << timestamp;
    QDBusConnection::sessionBus().asyncCall(call);
}

void SearchAnswers::copyValue(const QString& id) {
    Meta m;
    if (!meta(id, definitions(), m)) return;
    QDBusMessage call = QDBusMessage::createMethodCall(dbus::kKlipperService, dbus::kKlipperPath,
                                                       dbus::kKlipperInterface, QStringLiteral("setClipboardContents"));
    call << m.value;
    call.setAutoStartService(false);
    QDBusConnection::sessionBus().asyncCall(call);
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    return answers_.resultIds(terms.join(u' '), answers_.definitions());
}

// The terms are the whole query again: answered anew, which costs less than
// remembering the previous answer would save.
QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    return answers_.resultIds(terms.join(u' '), answers_.definitions());
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    const Definitions set = answers_.definitions();
    for (const QString& id : identifiers.mid(0, kMostResults * 4)) {
        SearchAnswers::Meta m;
        if (!answers_.meta(id, set, m)) continue;
        metas << QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("name"), m.title},
                             {QStringLiteral("description"), m.description},
                             {QStringLiteral("clipboardText"), m.value}};
    }
    return metas;
}

// GNOME hands over the X11 time of the click or key that chose the row; the
// window raises itself with it, so that a window manager that prevents
// focus stealing lets it come to the front.
void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint timestamp) {
    answers_.open(identifier, timestamp);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint timestamp) {
    answers_.openSearch(terms.join(u' '), timestamp);
}

RemoteActions KRunnerRunner::Actions() {
    answers_.touch();
    return {{kCopyAction, QStringLiteral("Копировать значение"), QStringLiteral("edit-copy")}};
}

RemoteMatches KRunnerRunner::Match(const QString& query) {
    RemoteMatches matches;
    const Definitions set = answers_.definitions();
    const QStringList ids = answers_.resultIds(query, set);
    for (const QString& id : ids) {
        SearchAnswers::Meta m;
        if (!answers_.meta(id, set, m)) continue;
        const bool first = matches.isEmpty();
        matches << RemoteMatch{id,
                               m.title,
                               kIconName,
                               first ? kExactMatch : kPossibleMatch,
                               first ? 1.0 : 0.5,
                               {{QStringLiteral("subtext"), m.description}}};
    }
    return matches;
}

void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    if (actionId == kCopyAction)
        answers_.copyValue(matchId);
    else if (actionId.isEmpty())
        answers_.open(matchId);
}

int runSearchService(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int idleMs = kIdleMs;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--idle-ms")) {
        bool ok = false;
        idleMs = args[2].toInt(&ok);
        if (!ok || idleMs <= 0) {
            std::fputs("mernix-search-service: --idle-ms takes a positive number of milliseconds\n", stderr);
            return 2;
        }
    } else if (args.size() != 1) {
        std::fputs("mernix-search-service: takes no arguments but --idle-ms N\n", stderr);
        return 2;
    }
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
    qDBusRegisterMetaType<QList<QVariantMap>>();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "mernix-search-service: no D-Bus session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    SearchAnswers answers(idleMs);
    GnomeSearchProvider gnome(answers);
    KRunnerRunner runner(answers);
    bus.registerObject(dbus::kGnomeProviderPath, &gnome, QDBusConnection::ExportAllSlots);
    bus.registerObject(dbus::kRunnerPath, &runner, QDBusConnection::ExportAllSlots);
    if (!bus.registerService(dbus::kSearchService)) {
        std::fprintf(stderr, "mernix-search-service: runs already (%s)\n", dbus::kSearchService);
        return 1;
    }
    return app.exec();
}

}  // namespace mernix
