// The desktop search in Debian's own GNOME Shell, headless, as a user meets
// it: the phrase typed letter by letter into the overview's search entry,
// the provider's rows read from the shell, Enter (or a click on the
// provider's icon), and the window's values read by its own "Копировать
// результаты" (Ctrl+Shift+C) from the shell's clipboard. Run by
// gnome_shell_test.sh inside the shell's session bus; the search service and
// the window are the installed programs, started by D-Bus from the
// installed .service files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "tests/real_clients/window_values.h"

namespace mernix::testing {
namespace {

const QString kWindowName = QStringLiteral("io.github.mernix.Mernix");
const QString kServiceName = QStringLiteral("io.github.mernix.Mernix.SearchProvider");
// A fast typist's pace; GNOME searches 150 ms after the first key of a
// pause, so some letters start a search of their own.
constexpr int kLetterMs = 120;

// org.gnome.Shell.Eval; the shell hands back the value as JSON.
QJsonValue shellEval(const QString& code) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                       QStringLiteral("org.gnome.Shell"), QStringLiteral("Eval"));
    call << code;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 20000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        ADD_FAILURE() << "Eval " << code.toStdString() << ": " << reply.errorMessage().toStdString();
        return {};
    }
    const QString text = reply.arguments().at(1).toString();
    if (!reply.arguments().at(0).toBool()) {
        ADD_FAILURE() << "Eval " << code.toStdString() << " threw: " << text.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8()).array().at(0);
}

QString jsString(const QString& text) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

void keepDefinitions(const char* set) {
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mernix");
    QDir().mkpath(folder);
    QFile conf(folder + QStringLiteral("/mernix.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write(QByteArray("[conversion]\ndefinitions=") + set + "\n");
}

struct Typed {
    QJsonArray rows;    // the provider's rows when `want` showed first
    double afterLast;   // ms from the last letter to that row
    double afterFirst;  // ms from the first letter
};

class GnomeShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QFile probe(qEnvironmentVariable("MERNIX_SHELL_PROBE"));
        ASSERT_TRUE(probe.open(QIODevice::ReadOnly)) << "MERNIX_SHELL_PROBE";
        ASSERT_EQ(shellEval(QString::fromUtf8(probe.readAll())).toString(), QStringLiteral("ready"));
    }
    void TearDown() override { keepDefinitions("tables"); }

    // Neither the window nor the search service runs.
    static void startCold() {
        ASSERT_TRUE(endOwnerOf(kWindowName));
        ASSERT_TRUE(endOwnerOf(kServiceName));
    }

    // Types `text` into the overview and waits until `want` is the
    // provider's first row.
    static Typed type(const QString& text, const QString& want, int letterMs = kLetterMs) {
        shellEval(QStringLiteral("mernixProbe.type(%1, %2, %3)").arg(jsString(text)).arg(letterMs).arg(jsString(want)));
        QJsonObject typing;
        const bool shown = waitFor(
            [&] {
                typing = shellEval(QStringLiteral("mernixProbe.typing()")).toObject();
                return typing.value(QStringLiteral("shown")).isDouble();
            },
            30000);
        const QJsonArray rows = shellEval(QStringLiteral("mernixProbe.rows()")).toArray();
        EXPECT_TRUE(shown) << "typed " << typing.value(QStringLiteral("entry")).toString().toStdString()
                           << "; the provider's rows: "
                           << QJsonDocument(rows).toJson(QJsonDocument::Compact).toStdString();
        return {rows, typing.value(QStringLiteral("shown")).toDouble(-1),
                typing.value(QStringLiteral("fromFirst")).toDouble(-1)};
    }

    static QJsonObject focus() { return shellEval(QStringLiteral("mernixProbe.focus()")).toObject(); }
    static bool windowFocused() {
        const QJsonObject f = focus();
        return !f.value(QStringLiteral("overview")).toBool() &&
               f.value(QStringLiteral("title")).toString().startsWith(QStringLiteral("Мерникс"));
    }

    // The values of the window that has the keyboard, by its own
    // Ctrl+Shift+C; pressed again while the window has not answered (a
    // window just mapped may not have taken the keyboard yet).
    static ShownValues copiedValues() {
        QString copied;
        waitFor(
            [&] {
                shellEval(QStringLiteral("mernixProbe.keysToFocusedWindow(['Control_L', 'Shift_L', 'C'])"));
                return waitFor(
                    [&] {
                        copied = shellEval(QStringLiteral("mernixProbe.readClipboard()")).toString();
                        return copied.contains(u'\t');
                    },
                    1000);
            },
            20000);
        return readCopiedValues(copied);
    }

    static void report(const char* what, double ms) {
        std::printf("[figure] %s: %.1f ms\n", what, ms);
        std::fflush(stdout);
    }
};

// GNOME loads the provider from the installed tree.
TEST_F(GnomeShellTest, TheShellLoadsTheInstalledProvider) {
    const QJsonObject provider = shellEval(QStringLiteral("mernixProbe.provider()")).toObject();
    EXPECT_EQ(provider.value(QStringLiteral("desktopFile")).toString(),
              qEnvironmentVariable("MERNIX_INSTALLED_TREE") + QStringLiteral("/share/applications/mernix.desktop"));
}

// Cold: no window, no service. The result's window shows the digits of the
// same conversion typed by hand, every one of them.
TEST_F(GnomeShellTest, AColdResultShowsTheDigitsOfAHandTypedConversion) {
    startCold();
    const Typed typed = type(QStringLiteral("3 аршина"), QStringLiteral("3 аршина = 2,1336 метра"));
    ASSERT_FALSE(typed.rows.isEmpty());
    EXPECT_EQ(typed.rows.at(0).toObject().value(QStringLiteral("description")).toString(),
              QStringLiteral("Длина: Аршин (старорусская) → Метр"));
    report("GNOME cold, typed: first row after the last letter", typed.afterLast);

    shellEval(QStringLiteral("mernixProbe.enter()"));
    ASSERT_TRUE(waitFor(windowFocused, 30000)) << QJsonDocument(focus()).toJson().toStdString();
    const ShownValues shown = copiedValues();
    EXPECT_EQ(valueOf(shown, QStringLiteral("Метр")), QStringLiteral("2,1336"));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Аршин")), QStringLiteral("3"));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("H1:7"), QStringLiteral("3"), false, shown)));
}

// Warm: the window and the service run; the next result goes to the window.
TEST_F(GnomeShellTest, AWarmResultShowsTheDigitsOfAHandTypedConversion) {
    if (!QDBusConnection::sessionBus().interface()->isServiceRegistered(kWindowName).value()) {
        type(QStringLiteral("1 м"), QStringLiteral("1 м = 100 сантиметров"));
        shellEval(QStringLiteral("mernixProbe.enter()"));
        ASSERT_TRUE(waitFor(windowFocused, 30000));
    }
    const Typed typed = type(QStringLiteral("2 вершка"), QStringLiteral("2 вершка = 0,0889 метра"));
    report("GNOME warm, typed: first row after the last letter", typed.afterLast);
    ASSERT_GE(typed.rows.size(), 2);
    EXPECT_EQ(typed.rows.at(1).toObject().value(QStringLiteral("title")).toString(),
              QStringLiteral("2 вершка = 8,89 сантиметра"));
    shellEval(QStringLiteral("mernixProbe.enter()"));
    ASSERT_TRUE(waitFor(windowFocused, 30000)) << QJsonDocument(focus()).toJson().toStdString();
    ShownValues shown;
    ASSERT_TRUE(waitFor(
        [&] {
            shown = copiedValues();
            return valueOf(shown, QStringLiteral("Вершок")) == QStringLiteral("2");
        },
        20000));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Сантиметр")), QStringLiteral("8,89"));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("H1:8"), QStringLiteral("2"), false, shown)));
}

// The user keeps "Точные определения": the row and the window convert by
// them, the service started cold.
TEST_F(GnomeShellTest, TheRowsAndTheWindowFollowTheKeptDefinitions) {
    startCold();
    keepDefinitions("exact");
    const Typed typed = type(QStringLiteral("3 сажени в метрах"), QStringLiteral("3 сажени = 6,4008 метра"));
    ASSERT_FALSE(typed.rows.isEmpty());
    shellEval(QStringLiteral("mernixProbe.enter()"));
    ASSERT_TRUE(waitFor(windowFocused, 30000)) << QJsonDocument(focus()).toJson().toStdString();
    const ShownValues shown = copiedValues();
    EXPECT_EQ(valueOf(shown, QStringLiteral("Метр")), QStringLiteral("6,4008"));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("H1:4"), QStringLiteral("3"), true, shown)));
    // The window keeps the set it started with until its menu changes it.
    keepDefinitions("tables");
    EXPECT_TRUE(endOwnerOf(kWindowName));
}

// English words, and a paste: the whole phrase at once.
TEST_F(GnomeShellTest, EnglishWordsPastedGiveTheirRowAndWindow) {
    const bool warm = QDBusConnection::sessionBus().interface()->isServiceRegistered(kServiceName).value();
    const Typed typed = type(QStringLiteral("5 miles in km"), QStringLiteral("5 miles = 8,0467 километра"), 0);
    report(warm ? "GNOME warm, pasted: first row after the paste" : "GNOME cold, pasted: first row after the paste",
           typed.afterLast);
    shellEval(QStringLiteral("mernixProbe.enter()"));
    ASSERT_TRUE(waitFor(windowFocused, 30000)) << QJsonDocument(focus()).toJson().toStdString();
    ShownValues shown;
    ASSERT_TRUE(waitFor(
        [&] {
            shown = copiedValues();
            return valueOf(shown, QStringLiteral("Километр")) == QStringLiteral("8,0467");
        },
        20000));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("C3:7"), QStringLiteral("5"), false, shown)));
}

// Cold, pasted: the time a first answer costs when nothing runs.
TEST_F(GnomeShellTest, AColdPasteIsAnswered) {
    startCold();
    const Typed typed = type(QStringLiteral("1 пуд"), QStringLiteral("1 пуд = 16,38 килограмма"), 0);
    report("GNOME cold, pasted: first row after the paste", typed.afterLast);
    const Typed again = type(QStringLiteral("100 узлов в км/ч"), QStringLiteral("100 узлов = 185,04 км/ч"), 0);
    report("GNOME warm, pasted: first row after the paste", again.afterLast);
}

// The provider's icon beside its rows (LaunchSearch): the window opens its
// unit search with the phrase, the phrase's unit chosen, so Enter there
// converts it.
TEST_F(GnomeShellTest, TheProviderIconOpensTheUnitSearchWithThePhrase) {
    startCold();
    type(QStringLiteral("3 аршина в метрах"), QStringLiteral("3 аршина = 2,1336 метра"));
    shellEval(QStringLiteral("mernixProbe.clickProviderIcon()"));
    ASSERT_TRUE(waitFor(windowFocused, 30000)) << QJsonDocument(focus()).toJson().toStdString();
    shellEval(QStringLiteral("mernixProbe.keysToFocusedWindow(['Return'])"));
    ShownValues shown;
    ASSERT_TRUE(waitFor(
        [&] {
            shellEval(QStringLiteral("mernixProbe.focusWindow('Мерникс')"));
            shown = copiedValues();
            return !shown.empty();
        },
        20000));
    EXPECT_EQ(valueOf(shown, QStringLiteral("Метр")), QStringLiteral("2,1336"));
    EXPECT_EQ(sortedValues(shown),
              sortedValues(handTyped(1, QStringLiteral("H1:7"), QStringLiteral("3"), false, shown)));
}

}  // namespace
}  // namespace mernix::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
