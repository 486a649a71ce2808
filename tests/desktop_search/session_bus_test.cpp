// The search service and the window over a real D-Bus session bus, as GNOME
// Shell and KRunner call them. Run by session_bus_test.sh inside a private
// bus whose service folder is a `cmake --install` tree: the service is
// started by D-Bus activation from its installed .service file.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <functional>

#include "app/single_instance.h"
#include "app/unit_search_box.h"
#include "desktop_search/dbus_names.h"
#include "desktop_search/search_service.h"
#include "settings/definitions_setting.h"
#include "tests/app/main_window_fixture.h"

namespace mernix::testing {
namespace {

// Stands in for Plasma's clipboard: records what "copy the value" sends.
class FakeKlipper : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.klipper.klipper")
public:
    QStringList received;
public slots:
    void setClipboardContents(const QString& text) { received << text; }
};

class SessionBusTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        takeTheWindowsName();
        select(13);
    }
    void takeTheWindowsName() {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run inside dbus-run-session";
        instance = std::make_unique<SingleInstance>();
        ASSERT_EQ(instance->claim(), SingleInstance::Claim::Taken);
        instance->attach(*form);
    }
    void TearDown() override {
        instance.reset();
        MainWindowTest::TearDown();
    }
    QDBusInterface gnome{dbus::kSearchService, dbus::kGnomeProviderPath, dbus::kGnomeProviderInterface};
    QDBusInterface runner{dbus::kSearchService, dbus::kRunnerPath, dbus::kRunnerInterface};
    std::unique_ptr<SingleInstance> instance;
};

// Runs the event loop until ready() holds or ms pass. (QTRY_* would report
// a timeout to QTest's own log, which gtest does not read.)
template <class Ready>
bool soon(Ready ready, int ms = 5000) {
    return QTest::qWaitFor(ready, ms);
}

QStringList terms(const char* query) { return QString::fromUtf8(query).split(u' ', Qt::SkipEmptyParts); }

TEST_F(SessionBusTest, GnomeActivationSwitchesTheRunningWindowAsTheUnitSearchDoes) {
    const QDBusReply<QStringList> ids = gnome.call(QStringLiteral("GetInitialResultSet"), terms("3 аршина в метрах"));
    ASSERT_TRUE(ids.isValid()) << ids.error().message().toStdString();
    ASSERT_FALSE(ids.value().isEmpty());
    gnome.call(QStringLiteral("ActivateResult"), ids.value().front(), terms("3 аршина в метрах"), 0U);

    ASSERT_TRUE(soon([&] { return form->categoryNumber() == std::uint8_t{1}; })) << "form->categoryNumber()";
    EXPECT_TRUE(form->historicPanelOpen());
    EXPECT_EQ(value(H1(7))->text(), QStringLiteral("3"));
    EXPECT_EQ(value(C1(1))->text(), QStringLiteral("2,1336"));
    EXPECT_EQ(QApplication::focusWidget(), value(H1(7)));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SessionBusTest, KRunnerRunAndItsCopyAction) {
    const QDBusMessage match = runner.call(QStringLiteral("Match"), QStringLiteral("5 футов в см"));
    ASSERT_EQ(match.type(), QDBusMessage::ReplyMessage) << match.errorMessage().toStdString();
    const auto matches = qdbus_cast<RemoteMatches>(match.arguments().at(0));
    ASSERT_FALSE(matches.isEmpty());
    EXPECT_EQ(matches.front().text, QStringLiteral("5 футов = 152,4 сантиметра"));
    EXPECT_EQ(matches.front().properties.value(QStringLiteral("subtext")).toString(),
              QStringLiteral("Длина: Фут → Сантиметр"));

    FakeKlipper klipper;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerObject(dbus::kKlipperPath, &klipper, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(dbus::kKlipperService));
    runner.call(QStringLiteral("Run"), matches.front().id, QStringLiteral("copy"));
    ASSERT_TRUE(soon([&] { return klipper.received == QStringList{QStringLiteral("152,4")}; })) << "klipper.received";
    bus.unregisterService(dbus::kKlipperService);
    bus.unregisterObject(dbus::kKlipperPath);
    EXPECT_EQ(form->categoryNumber(), 13) << "copying opens nothing";

    runner.call(QStringLiteral("Run"), matches.front().id, QString());
    ASSERT_TRUE(soon([&] { return form->categoryNumber() == std::uint8_t{1}; })) << "form->categoryNumber()";
    EXPECT_FALSE(form->historicPanelOpen());
    EXPECT_EQ(value(C3(15))->text(), QStringLiteral("5"));
    EXPECT_EQ(value(C2(2))->text(), QStringLiteral("152,4"));
}

// Identifiers not made by the service open nothing: the service makes no
// call to the window for them, so a good result activated after them is
// the only one the window sees.
TEST_F(SessionBusTest, ForeignIdentifiersOpenNothing) {
    for (const char* id : {"", "x", "99:C1:1:C1:1:3:3 м", "1:C1:1:C9:1:3:3 м", "1:H2:14:C1:1:3:3 м"})
        gnome.call(QStringLiteral("ActivateResult"), QString::fromUtf8(id), QStringList(), 0U);
    const QDBusReply<QStringList> ids = gnome.call(QStringLiteral("GetInitialResultSet"), terms("7 м в см"));
    ASSERT_TRUE(ids.isValid());
    gnome.call(QStringLiteral("ActivateResult"), ids.value().front(), QStringList(), 0U);
    ASSERT_TRUE(soon([&] { return value(C1(1))->text() == QStringLiteral("7"); })) << "value(C1(1))->text()";
    EXPECT_EQ(form->categoryNumber(), 1);
    EXPECT_TRUE(messages.messages.empty()) << errorsText().toStdString();
}

// Calls the window's name with gdbus, another client on the bus, while this
// process's loop runs to answer it. Returns gdbus's exit code and stderr.
std::pair<int, QString> gdbusCall(const QStringList& methodAndArguments) {
    QProcess gdbus;
    gdbus.start(QStringLiteral("gdbus"),
                QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                            QString::fromLatin1(dbus::kWindowService), QStringLiteral("--object-path"),
                            QString::fromLatin1(dbus::kWindowPath), QStringLiteral("--method")} +
                    methodAndArguments);
    if (!gdbus.waitForStarted(5000)) return {-1, QStringLiteral("gdbus did not start")};
    if (!QTest::qWaitFor([&] { return gdbus.state() == QProcess::NotRunning; }, 10000))
        return {-1, QStringLiteral("gdbus did not end")};
    return {gdbus.exitCode(), QString::fromUtf8(gdbus.readAllStandardError())};
}

// The window refuses what names no unit or no number with InvalidArgs and
// changes nothing; the same call with good arguments then converts.
TEST_F(SessionBusTest, TheWindowRefusesBadShowConversionArguments) {
    const QString method = QStringLiteral("io.github.mernix.Mernix1.ShowConversion");
    const struct {
        const char* category;
        const char* slot;
        const char* number;
    } bad[] = {
        {"0", "C1:1", "3"},  {"31", "C1:1", "3"},  {"1000", "C1:1", "3"},  {"1", "C9:1", "3"},
        {"1", "H2:14", "3"}, {"1", "C1:99", "3"},  {"1", "", "3"},         {"1", "C1:1C1:1C1:1", "3"},
        {"1", "C1:1", ""},   {"1", "C1:1", "три"}, {"1", "C1:1", "3; rm"}, {"1", "C1:1", "٣"},
    };
    for (const auto& c : bad) {
        const auto [code, error] =
            gdbusCall({method, QString::fromUtf8(c.category), QString::fromUtf8(c.slot), QString::fromUtf8(c.number)});
        EXPECT_NE(code, 0) << c.category << " " << c.slot << " " << c.number;
        EXPECT_TRUE(error.contains(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"))) << error.toStdString();
    }
    const auto longNumber = gdbusCall({method, QStringLiteral("1"), QStringLiteral("C1:1"), QString(65, u'1')});
    EXPECT_TRUE(longNumber.second.contains(QStringLiteral("InvalidArgs"))) << longNumber.second.toStdString();
    EXPECT_EQ(form->categoryNumber(), 13);
    EXPECT_TRUE(value(C1(1))->text().isEmpty());

    const auto good = gdbusCall({method, QStringLiteral("1"), QStringLiteral("C1:1"), QStringLiteral("3")});
    EXPECT_EQ(good.first, 0) << good.second.toStdString();
    EXPECT_EQ(form->categoryNumber(), 1);
    EXPECT_EQ(value(C2(2))->text(), QStringLiteral("300"));
}

// GNOME's own row of the provider (LaunchSearch) opens the unit search with
// the phrase, its unit chosen: Enter there converts as the result would.
TEST_F(SessionBusTest, LaunchSearchOpensTheUnitSearchWithThePhrase) {
    gnome.call(QStringLiteral("LaunchSearch"), terms("3 аршина в метрах"), 0U);
    UnitSearchBox* box = form->searchBox();
    ASSERT_TRUE(soon([&] { return box->isVisible(); })) << "box->isVisible()";
    EXPECT_EQ(box->queryField()->text(), QStringLiteral("3 аршина в метрах"));
    ASSERT_NE(box->resultList()->currentItem(), nullptr);
    EXPECT_EQ(box->resultList()->currentItem()->text(), QStringLiteral("Аршин — Длина, старорусская"));
    QTest::keyClick(box->queryField(), Qt::Key_Return);
    EXPECT_EQ(form->categoryNumber(), 1);
    EXPECT_EQ(value(H1(7))->text(), QStringLiteral("3"));
    EXPECT_EQ(value(C1(1))->text(), QStringLiteral("2,1336"));

    // Words that name no unit still open the box with them, nothing chosen.
    gnome.call(QStringLiteral("LaunchSearch"), terms("погода"), 0U);
    ASSERT_TRUE(soon([&] { return box->isVisible(); })) << "box->isVisible()";
    EXPECT_EQ(box->queryField()->text(), QStringLiteral("погода"));
    EXPECT_EQ(box->resultList()->currentItem(), nullptr);
}

// The service converts by the set of definitions the user keeps for the
// window, and follows a change made there while it runs.
TEST_F(SessionBusTest, TheServiceFollowsTheKeptDefinitions) {
    // What KRunner's first row and GNOME's first result say the value is.
    auto shownValues = [&] {
        const QDBusMessage match = runner.call(QStringLiteral("Match"), QStringLiteral("3 сажени в метрах"));
        const auto matches = qdbus_cast<RemoteMatches>(match.arguments().value(0));
        const QDBusReply<QStringList> ids =
            gnome.call(QStringLiteral("GetInitialResultSet"), terms("3 сажени в метрах"));
        if (matches.isEmpty() || !ids.isValid() || ids.value().isEmpty()) return QStringList();
        const QDBusMessage metas = gnome.call(QStringLiteral("GetResultMetas"), QStringList{ids.value().front()});
        const auto list = qdbus_cast<QList<QVariantMap>>(metas.arguments().value(0));
        if (list.isEmpty()) return QStringList();
        const QString title = matches.front().text;
        return QStringList{
            title.section(QStringLiteral(" = "), 1).section(u' ', 0, 0),
            list.front().value(QStringLiteral("name")).toString().section(QStringLiteral(" = "), 1).section(u' ', 0, 0),
            list.front().value(QStringLiteral("clipboardText")).toString()};
    };
    const QStringList tables(3, QStringLiteral("6,4007"));
    const QStringList exact(3, QStringLiteral("6,4008"));
    saveDefinitionsSetting(Definitions::Tables);
    EXPECT_EQ(shownValues(), tables);
    form->ExactDefinitionsClick(true);  // kept by the window, the service still running
    EXPECT_EQ(shownValues(), exact);
    const QDBusReply<QStringList> ids = gnome.call(QStringLiteral("GetInitialResultSet"), terms("3 сажени в метрах"));
    ASSERT_TRUE(ids.isValid());
    ASSERT_FALSE(ids.value().isEmpty());
    gnome.call(QStringLiteral("ActivateResult"), ids.value().front(), QStringList(), 0U);
    ASSERT_TRUE(soon([&] { return value(C1(1))->text() == QStringLiteral("6,4008"); })) << "value(C1(1))->text()";
    form->ExactDefinitionsClick(false);
    EXPECT_EQ(shownValues(), tables);
}

// A result that starts the window shows the digits of the same conversion
// typed by hand, though the window system has not activated the window yet.
class ColdStartTest : public SessionBusTest {
protected:
    void SetUp() override {
        setMessagePort(&messages);
        ApplicationTitle::set(kStartupTitle);
        windows.emplace();  // not shown, not activated
        form = windows->form1();
        takeTheWindowsName();
    }
};

TEST_F(ColdStartTest, AResultShowsTheDigitsTypedOnesShow) {
    const QDBusReply<QStringList> ids = gnome.call(QStringLiteral("GetInitialResultSet"), terms("2 вершка"));
    ASSERT_TRUE(ids.isValid());
    ASSERT_FALSE(ids.value().isEmpty());
    gnome.call(QStringLiteral("ActivateResult"), ids.value().front(), terms("2 вершка"), 0U);
    ASSERT_TRUE(soon([&] { return value(H1(8))->text() == QStringLiteral("2"); })) << "value(H1(8))->text()";
    const QStringList shown = {value(C1(1))->text(), value(C2(2))->text(), value(C3(1))->text()};
    EXPECT_EQ(shown.mid(0, 2), (QStringList{QStringLiteral("0,0889"), QStringLiteral("8,89")}));
    typeAndEnter(H1(8), QStringLiteral("2"));
    EXPECT_EQ((QStringList{value(C1(1))->text(), value(C2(2))->text(), value(C3(1))->text()}), shown);
}

// A second start of the window program raises the first and ends.
TEST_F(SessionBusTest, ASecondStartHandsOverAndEnds) {
    QProcess second;
    second.setProgram(QString::fromLocal8Bit(qgetenv("MERNIX_INSTALLED_PROGRAM")));
    second.start();
    ASSERT_TRUE(second.waitForStarted(5000));
    // Our own loop must run to answer its Activate call.
    ASSERT_TRUE(soon([&] { return second.state() == QProcess::NotRunning; }, 10000))
        << "second.state() == QProcess::NotRunning";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
}

// Two starts at once on a bus where no window runs: one takes the name and
// stays, the other hands over to it and ends.
TEST(SingleInstanceStart, TwoQuickStartsGiveOneWindow) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    ASSERT_FALSE(bus->isServiceRegistered(QString::fromLatin1(dbus::kWindowService)));
    QProcess first;
    QProcess second;
    for (QProcess* start : {&first, &second})
        start->setProgram(QString::fromLocal8Bit(qgetenv("MERNIX_INSTALLED_PROGRAM")));
    first.start();
    second.start();
    ASSERT_TRUE(first.waitForStarted(5000) && second.waitForStarted(5000));
    auto running = [](const QProcess& p) { return p.state() != QProcess::NotRunning; };
    ASSERT_TRUE(soon([&] { return !running(first) || !running(second); }, 20000))
        << "!running(first) || !running(second)";
    QProcess& ended = running(first) ? second : first;
    QProcess& stays = running(first) ? first : second;
    EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ended.exitCode(), 0);
    const QDBusReply<uint> owner = bus->servicePid(QString::fromLatin1(dbus::kWindowService));
    ASSERT_TRUE(owner.isValid());
    EXPECT_EQ(static_cast<qint64>(owner.value()), stays.processId());
    stays.terminate();
    EXPECT_TRUE(stays.waitForFinished(10000));
}

// The service's resident memory, from /proc.
long residentKb(uint pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// 10,000 queries, good and bad, sent at once: every one is answered (some
// with no result), and a second burst does not grow the service's memory.
TEST_F(SessionBusTest, ABurstOfQueriesIsAnsweredWithoutGrowth) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusReply<QStringList> warm = gnome.call(QStringLiteral("GetInitialResultSet"), terms("1 м"));
    ASSERT_TRUE(warm.isValid());
    const QDBusReply<uint> pid = bus.interface()->servicePid(dbus::kSearchService);
    ASSERT_TRUE(pid.isValid());

    const QStringList queries = {QStringLiteral("3 аршина в метрах"),
                                 QStringLiteral("1e99999 км в мм"),
                                 QString(100000, u'м'),
                                 QString(),
                                 QStringLiteral("5 метров в кг"),
                                 QStringLiteral("10 км/ч в узлах"),
                                 QString(QChar(0xD800)) + QStringLiteral(" м"),
                                 QStringLiteral("-> = в во")};
    // At most kInFlight calls wait for their answers at any time, as a busy
    // client keeps them; the bus refuses more than its limit per connection.
    constexpr int kQueries = 10000;
    constexpr int kInFlight = 100;
    auto burst = [&] {
        int sent = 0;
        int answered = 0;
        int withResults = 0;
        std::function<void()> sendNext = [&] {
            const QString q = queries[sent % queries.size()];
            const bool toGnome = sent % 2 == 0;
            ++sent;
            QDBusPendingCall call = toGnome ? gnome.asyncCall(QStringLiteral("GetInitialResultSet"), QStringList{q})
                                            : runner.asyncCall(QStringLiteral("Match"), q);
            auto* watcher = new QDBusPendingCallWatcher(call);
            QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [&](QDBusPendingCallWatcher* w) {
                if (!w->isError()) ++answered;
                const QVariant first = w->reply().arguments().value(0);
                if (first.canConvert<QStringList>() && !first.toStringList().isEmpty()) ++withResults;
                w->deleteLater();
                if (sent < kQueries) sendNext();
            });
        };
        for (int i = 0; i < kInFlight; ++i) sendNext();
        ASSERT_TRUE(soon([&] { return answered == kQueries; }, 120000)) << "answered";
        EXPECT_GT(withResults, 0);
    };
    burst();
    const long after1 = residentKb(pid.value());
    burst();
    const long after2 = residentKb(pid.value());
    ASSERT_GT(after1, 0);
    EXPECT_LT(after2 - after1, 4096) << "resident memory grew from " << after1 << " to " << after2 << " kB";
    // Still answering.
    const QDBusReply<QStringList> ids = gnome.call(QStringLiteral("GetInitialResultSet"), terms("3 аршина в метрах"));
    ASSERT_TRUE(ids.isValid());
    EXPECT_FALSE(ids.value().isEmpty());
}

}  // namespace
}  // namespace mernix::testing

#include "session_bus_test.moc"
