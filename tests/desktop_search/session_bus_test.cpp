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
#include <QProcess>
#include <functional>

#include "app/single_instance.h"
#include "desktop_search/dbus_names.h"
#include "desktop_search/search_service.h"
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
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run inside dbus-run-session";
        instance = std::make_unique<SingleInstance>(*form);
        ASSERT_TRUE(instance->registered());
        select(13);
    }
    void TearDown() override {
        instance.reset();
        MainWindowTest::TearDown();
    }
    QDBusInterface gnome{dbus::kSearchService, dbus::kGnomeProviderPath, dbus::kGnomeProviderInterface};
    QDBusInterface runner{dbus::kSearchService, dbus::kRunnerPath, dbus::kRunnerInterface};
    std::unique_ptr<SingleInstance> instance;
};

QStringList terms(const char* query) { return QString::fromUtf8(query).split(u' ', Qt::SkipEmptyParts); }

TEST_F(SessionBusTest, GnomeActivationSwitchesTheRunningWindowAsTheUnitSearchDoes) {
    const QDBusReply<QStringList> ids = gnome.call(QStringLiteral("GetInitialResultSet"), terms("3 аршина в метрах"));
    ASSERT_TRUE(ids.isValid()) << ids.error().message().toStdString();
    ASSERT_FALSE(ids.value().isEmpty());
    gnome.call(QStringLiteral("ActivateResult"), ids.value().front(), terms("3 аршина в метрах"), 0U);

    QTRY_COMPARE_WITH_TIMEOUT(form->CategoryNumber, std::uint8_t{1}, 5000);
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
    QTRY_COMPARE_WITH_TIMEOUT(klipper.received, QStringList{QStringLiteral("152,4")}, 5000);
    bus.unregisterService(dbus::kKlipperService);
    bus.unregisterObject(dbus::kKlipperPath);
    EXPECT_EQ(form->CategoryNumber, 13) << "copying opens nothing";

    runner.call(QStringLiteral("Run"), matches.front().id, QString());
    QTRY_COMPARE_WITH_TIMEOUT(form->CategoryNumber, std::uint8_t{1}, 5000);
    EXPECT_FALSE(form->historicPanelOpen());
    EXPECT_EQ(value(C3(15))->text(), QStringLiteral("5"));
    EXPECT_EQ(value(C2(2))->text(), QStringLiteral("152,4"));
}

// Identifiers not made by the service open nothing; the window refuses a
// unit that does not exist.
TEST_F(SessionBusTest, ForeignIdentifiersAndBadCallsChangeNothing) {
    for (const char* id : {"", "x", "99:C1:1:C1:1:3:3 м", "1:C1:1:C9:1:3:3 м", "1:H2:14:C1:1:3:3 м"})
        gnome.call(QStringLiteral("ActivateResult"), QString::fromUtf8(id), QStringList(), 0U);
    // A call that is answered after those shows they were all handled.
    const QDBusReply<QStringList> ids = gnome.call(QStringLiteral("GetInitialResultSet"), terms("1 м"));
    ASSERT_TRUE(ids.isValid());
    QTest::qWait(200);
    EXPECT_EQ(form->CategoryNumber, 13);
}

// A second start of the window program raises the first and ends.
TEST_F(SessionBusTest, ASecondStartHandsOverAndEnds) {
    QProcess second;
    second.setProgram(QString::fromLocal8Bit(qgetenv("MERNIX_INSTALLED_PROGRAM")));
    second.start();
    ASSERT_TRUE(second.waitForStarted(5000));
    // Our own loop must run to answer its Activate call.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 10000);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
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
        QTRY_COMPARE_WITH_TIMEOUT(answered, kQueries, 120000);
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
