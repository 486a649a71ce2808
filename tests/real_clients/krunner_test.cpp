// The desktop search in Debian's own KRunner (Plasma 5.27) under Xvfb, as a
// user meets it: KRunner shown through its D-Bus interface, the phrase typed
// into it with xdotool letter by letter, Enter, and the window's values read
// by its own "Копировать результаты" (Ctrl+Shift+C) from the X clipboard.
// KRunner's own list is drawn by Qt Quick, which this test cannot read; what
// it reads of KRunner's rows is what KRunner received for them: the replies
// to its Match calls on the runner, seen on the bus by dbus-monitor (the
// file MERNIX_BUS_MONITOR_LOG), and the Run call that Enter makes.
// Run by krunner_test.sh inside the session bus KRunner runs on.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <optional>

#include "tests/real_clients/window_values.h"

namespace mernix::testing {
namespace {

const QString kWindowName = QStringLiteral("io.github.mernix.Mernix");
const QString kServiceName = QStringLiteral("io.github.mernix.Mernix.SearchProvider");
constexpr int kLetterMs = 120;

// xdotool's output, or nothing when it failed.
std::optional<QString> xdotool(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The last shown window whose name (or, with "--class", class) matches the
// pattern.
QString windowNamed(const QString& pattern, const QString& by = QStringLiteral("--name")) {
    const std::optional<QString> ids =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), by, pattern});
    return ids ? ids->split(u'\n', Qt::SkipEmptyParts).value(ids->count(u'\n'), QString()) : QString();
}

// One message of dbus-monitor's log: its first line, its string
// arguments in order, and those of each structure it holds.
struct BusMessage {
    QString header;
    QStringList strings;
    std::vector<QStringList> structures;
    double time = 0;
    QString field(const QString& name) const {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\b%1=([^ ;]+)").arg(name)).match(header);
        return m.hasMatch() ? m.captured(1) : QString();
    }
};

std::vector<BusMessage> monitoredMessages() {
    QFile log(qEnvironmentVariable("MERNIX_BUS_MONITOR_LOG"));
    std::vector<BusMessage> messages;
    if (!log.open(QIODevice::ReadOnly)) return messages;
    static const QRegularExpression string(QStringLiteral("^\\s+(?:variant\\s+)?string \"(.*)\"$"));
    static const QRegularExpression structure(QStringLiteral("^\\s+struct \\{$"));
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("method ")) || line.startsWith(QStringLiteral("signal ")) ||
            line.startsWith(QStringLiteral("error "))) {
            messages.push_back({line, {}, {}, 0});
            messages.back().time = messages.back().field(QStringLiteral("time")).toDouble();
        } else if (messages.empty()) {
            continue;
        } else if (structure.match(line).hasMatch()) {
            messages.back().structures.emplace_back();
        } else if (const QRegularExpressionMatch m = string.match(line); m.hasMatch()) {
            messages.back().strings << m.captured(1);
            if (!messages.back().structures.empty()) messages.back().structures.back() << m.captured(1);
        }
    }
    return messages;
}

// KRunner's Match call on the runner for exactly `query`, made after
// `since` (seconds since the epoch), and the reply to it.
struct Answered {
    double asked = 0;
    double answered = 0;
    QStringList rows;  // the matches' texts, in the order of the reply
    QStringList ids;
};

std::optional<Answered> matchAnswered(const QString& query, double since) {
    const std::vector<BusMessage> messages = monitoredMessages();
    std::optional<Answered> found;
    for (const BusMessage& call : messages) {
        if (!call.header.startsWith(QStringLiteral("method call")) || call.time < since ||
            call.field(QStringLiteral("member")) != QStringLiteral("Match") ||
            call.field(QStringLiteral("path")) != QStringLiteral("/io/github/mernix/Runner") ||
            call.strings != QStringList{query})
            continue;
        for (const BusMessage& reply : messages) {
            if (!reply.header.startsWith(QStringLiteral("method return")) ||
                reply.field(QStringLiteral("reply_serial")) != call.field(QStringLiteral("serial")) ||
                reply.field(QStringLiteral("destination")) != call.field(QStringLiteral("sender")))
                continue;
            Answered a{call.time, reply.time, {}, {}};
            // Each match: id, text, icon name, the sub-text's key and value.
            for (const QStringList& match : reply.structures) {
                a.ids << match.value(0);
                a.rows << match.value(1);
            }
            found = a;
        }
    }
    return found;
}

// What KRunner asked the runner since `since`, for a failure's message.
QString callsSince(double since) {
    QStringList calls;
    for (const BusMessage& m : monitoredMessages())
        if (m.time >= since && m.header.startsWith(QStringLiteral("method call")))
            calls << m.field(QStringLiteral("member")) + u'(' + m.strings.join(QStringLiteral(", ")) + u')';
    return calls.join(QStringLiteral(" "));
}

// How long the runner took to answer KRunner's first call after `since`
// (Config or Actions before the first Match when KRunner starts the runner).
double firstMatchMs(double since) {
    const std::vector<BusMessage> messages = monitoredMessages();
    for (const BusMessage& call : messages) {
        if (call.time < since || !call.header.startsWith(QStringLiteral("method call")) ||
            call.field(QStringLiteral("path")) != QStringLiteral("/io/github/mernix/Runner"))
            continue;
        for (const BusMessage& reply : messages)
            if (reply.header.startsWith(QStringLiteral("method return")) &&
                reply.field(QStringLiteral("reply_serial")) == call.field(QStringLiteral("serial")) &&
                reply.field(QStringLiteral("destination")) == call.field(QStringLiteral("sender")))
                return (reply.time - call.time) * 1000;
        return -1;
    }
    return -1;
}

bool asked(const QString& query, double since) {
    for (const BusMessage& m : monitoredMessages())
        if (m.time >= since && m.field(QStringLiteral("member")) == QStringLiteral("Match") &&
            m.strings == QStringList{query})
            return true;
    return false;
}

bool runCalled(const QString& id, double since) {
    for (const BusMessage& m : monitoredMessages())
        if (m.time >= since && m.field(QStringLiteral("member")) == QStringLiteral("Run") && m.strings.value(0) == id)
            return true;
    return false;
}

void keepDefinitions(const char* set) {
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mernix");
    QDir().mkpath(folder);
    QFile conf(folder + QStringLiteral("/mernix.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write(QByteArray("[conversion]\ndefinitions=") + set + "\n");
}

double now() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

class KRunnerTest : public ::testing::Test {
protected:
    void TearDown() override { keepDefinitions("tables"); }

    static void startCold() {
        ASSERT_TRUE(endOwnerOf(kWindowName));
        ASSERT_TRUE(endOwnerOf(kServiceName));
    }

    // Shows KRunner, empties its field and types `text`; waits for KRunner's
    // Match call with the whole text and its reply, whose first row must be
    // `want`. Reports the time from the last letter to the reply.
    static Answered type(const QString& text, const QString& want, const char* figure) {
        QDBusMessage display =
            QDBusMessage::createMethodCall(QStringLiteral("org.kde.krunner"), QStringLiteral("/App"),
                                           QStringLiteral("org.kde.krunner.App"), QStringLiteral("display"));
        QDBusConnection::sessionBus().call(display, QDBus::Block, 20000);
        QString krunner;
        EXPECT_TRUE(waitFor(
            [&] { return !(krunner = windowNamed(QStringLiteral("^krunner$"), QStringLiteral("--class"))).isEmpty(); },
            20000))
            << "no KRunner window (its title is translated: found by its class): "
            << xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")})
                   .value_or(QStringLiteral("xdotool failed"))
                   .toStdString();
        // xdotool types a letter the keyboard map lacks by mapping a spare
        // key to it; the first such letters may reach KRunner before it has
        // read the new map, and get lost. So the phrase is typed again (at
        // most three times) until KRunner asks the runner for all of it.
        double started = 0;
        double lastLetter = 0;
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_TRUE(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), krunner}));
            EXPECT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
            started = now();
            if (!xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(kLetterMs), text}))
                std::printf("xdotool type failed\n");
            // xdotool waits its delay once more after the last letter.
            lastLetter = now() - kLetterMs / 1000.0;
            if (waitFor([&] { return asked(text, started); }, 5000)) break;
            std::printf("KRunner was not asked for the whole phrase (%s); typed again\n",
                        callsSince(started).toUtf8().constData());
        }
        EXPECT_TRUE(asked(text, started)) << "KRunner's calls on the runner: " << callsSince(started).toStdString();
        std::optional<Answered> answered;
        const bool shown = waitFor(
            [&] {
                answered = matchAnswered(text, started);
                return answered && !answered->rows.isEmpty() && answered->rows.front() == want;
            },
            30000);
        EXPECT_TRUE(shown) << "KRunner's Match for " << text.toStdString() << " answered: "
                           << (answered ? answered->rows.join(QStringLiteral(" | ")).toStdString() : "nothing")
                           << "; KRunner's calls on the runner: " << callsSince(started).toStdString();
        if (!shown || !answered) return {};
        std::printf(
            "[figure] %s: the whole phrase's Match replied %.1f ms after the last letter (asked %.1f ms after it, "
            "answered in %.1f ms); KRunner's first call on the runner answered in %.1f ms\n",
            figure, (answered->answered - lastLetter) * 1000, (answered->asked - lastLetter) * 1000,
            (answered->answered - answered->asked) * 1000, firstMatchMs(started));
        std::fflush(stdout);
        return *answered;
    }

    // Enter in KRunner runs the first row: its Run call, then the window.
    static void enter(const Answered& answered) {
        const double before = now();
        EXPECT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        EXPECT_TRUE(waitFor([&] { return runCalled(answered.ids.value(0), before - 1); }, 10000))
            << "KRunner did not run " << answered.ids.value(0).toStdString();
    }

    // The window's values, by its own Ctrl+Shift+C, read from the clipboard.
    static ShownValues copiedValues() {
        QString window;
        EXPECT_TRUE(waitFor([&] { return !(window = windowNamed(QStringLiteral("^Мерникс"))).isEmpty(); }, 30000));
        QString copied;
        waitFor(
            [&] {
                QGuiApplication::clipboard()->clear();
                xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
                xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")});
                return waitFor(
                    [&] {
                        QCoreApplication::processEvents();
                        copied = QGuiApplication::clipboard()->text();
                        return copied.contains(u'\t');
                    },
                    1000);
            },
            20000);
        return readCopiedValues(copied);
    }
};

TEST_F(KRunnerTest, AColdResultShowsTheDigitsOfAHandTypedConversion) {
    startCold();
    const Answered a =
        type(QStringLiteral("3 аршина"), QStringLiteral("3 аршина = 2,1336 метра"), "KRunner cold, typed");
    ASSERT_FALSE(a.ids.isEmpty());
    enter(a);
    ShownValues shown;
    ASSERT_TRUE(waitFor([&] { return valueOf(shown = copiedValues(), QStringLiteral("Аршин")) == QStringLiteral("3"); },
                        30000));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Метр")), QStringLiteral("2,1336"));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("H1:7"), QStringLiteral("3"), false, shown)));
}

TEST_F(KRunnerTest, AWarmResultShowsTheDigitsOfAHandTypedConversion) {
    const Answered a =
        type(QStringLiteral("2 вершка"), QStringLiteral("2 вершка = 0,0889 метра"), "KRunner warm, typed");
    ASSERT_GE(a.rows.size(), 2);
    EXPECT_EQ(a.rows[1], QStringLiteral("2 вершка = 8,89 сантиметра"));
    enter(a);
    ShownValues shown;
    ASSERT_TRUE(waitFor(
        [&] { return valueOf(shown = copiedValues(), QStringLiteral("Вершок")) == QStringLiteral("2"); }, 30000));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Сантиметр")), QStringLiteral("8,89"));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("H1:8"), QStringLiteral("2"), false, shown)));
}

TEST_F(KRunnerTest, TheRowsAndTheWindowFollowTheKeptDefinitions) {
    startCold();
    keepDefinitions("exact");
    const Answered a =
        type(QStringLiteral("3 сажени в метрах"), QStringLiteral("3 сажени = 6,4008 метра"), "KRunner cold, typed");
    ASSERT_FALSE(a.ids.isEmpty());
    enter(a);
    ShownValues shown;
    ASSERT_TRUE(waitFor(
        [&] { return valueOf(shown = copiedValues(), QStringLiteral("Сажень")) == QStringLiteral("3"); }, 30000));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Метр")), QStringLiteral("6,4008"));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("H1:4"), QStringLiteral("3"), true, shown)));
    keepDefinitions("tables");
    EXPECT_TRUE(endOwnerOf(kWindowName));
}

TEST_F(KRunnerTest, EnglishWordsGiveTheirRowAndWindow) {
    const Answered a = type(QStringLiteral("5 miles in km"), QStringLiteral("5 miles = 8,0467 километра"),
                            "KRunner warm service, typed");
    ASSERT_FALSE(a.ids.isEmpty());
    enter(a);
    ShownValues shown;
    ASSERT_TRUE(
        waitFor([&] { return valueOf(shown = copiedValues(), QStringLiteral("Километр")) == QStringLiteral("8,0467"); },
                30000));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("C3:7"), QStringLiteral("5"), false, shown)));
}

}  // namespace
}  // namespace mernix::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
