#include "app/single_instance.h"

#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <optional>
#include <string>

#include "app/Unit1.h"
#include "app/unit_search_box.h"
#include "catalogue/catalogue.h"
#include "catalogue/phrase.h"
#include "desktop_search/dbus_names.h"

namespace mernix {

namespace {

constexpr qsizetype kLongestNumber = 64;
// The same bound the search service puts on a query.
constexpr qsizetype kLongestText = 1024;
// The window that holds the name may still be building itself: on a loaded
// machine that takes seconds.
constexpr int kHandOverTimeoutMs = 25000;

// Digits, the decimal comma or point, signs and the exponent: what a
// phrase's number holds. The conversion still judges the number itself.
bool looksLikeNumber(const QString& number) {
    if (number.isEmpty() || number.size() > kLongestNumber) return false;
    for (QChar c : number)
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u',' && c != u'.' && c != u'+' && c != u'-' && c != u'e' &&
            c != u'E')
            return false;
    return true;
}

bool isSocket(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

bool useOnlyAnExistingSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    // Where systemd's user bus listens, which libdbus looks at next.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isSocket(runtime + "/bus")) return true;
    // An address libdbus cannot connect to and does not autolaunch from.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return false;
}

SingleInstance::SingleInstance() : QObject(nullptr) {}

SingleInstance::~SingleInstance() {
    if (!registered_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(dbus::kWindowService);
    bus.unregisterObject(dbus::kWindowPath);
}

SingleInstance::Claim SingleInstance::claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr) return Claim::NoBus;
    // The object first: a call the bus hands over as soon as the name is
    // ours must find it.
    if (!bus.registerObject(dbus::kWindowPath, this, QDBusConnection::ExportAllSlots)) return Claim::NoBus;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(dbus::kWindowService, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    registered_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (registered_) return Claim::Taken;
    bus.unregisterObject(dbus::kWindowPath);
    return reply.isValid() ? Claim::HeldByAnother : Claim::NoBus;
}

void SingleInstance::attach(TForm1& window) {
    window_ = &window;
    std::vector<std::function<void(TForm1&)>> waiting;
    waiting.swap(waiting_);
    for (auto& action : waiting) action(window);
}

void SingleInstance::withWindow(std::function<void(TForm1&)> action) {
    if (window_ != nullptr)
        action(*window_);
    else
        waiting_.push_back(std::move(action));
}

void SingleInstance::raise(TForm1& window) {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

void SingleInstance::Activate() {
    withWindow([this](TForm1& window) { raise(window); });
}

void SingleInstance::ShowConversion(int category, const QString& slotText, const QString& number) {
    const std::optional<Slot> slot = category >= 1 && category <= kCategoryCount && slotText.size() <= 8
                                         ? slotFromString(slotText.toStdString())
                                         : std::nullopt;
    const UnitRow* unit = slot ? unitAt(category, *slot) : nullptr;
    if (unit == nullptr || !looksLikeNumber(number)) {
        if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such unit or number"));
        return;
    }
    withWindow([this, hit = UnitHit{category, unit}, number](TForm1& window) {
        raise(window);
        // The digits of a conversion typed by hand, even before the window
        // system has activated the window.
        window.completeFirstActivation();
        // The unit search's own road: category, historic panel, field, Enter.
        emit window.searchBox()->unitChosen(hit, number);
    });
}

void SingleInstance::ShowSearch(const QString& text) {
    if (text.size() > kLongestText) {
        if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("the text is too long"));
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    const PhraseChoice choice =
        choosePhraseUnits(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    std::optional<UnitHit> best;
    if (choice.verdict == PhraseVerdict::Conversion) best = choice.from;
    withWindow([this, text, best](TForm1& window) {
        raise(window);
        window.completeFirstActivation();
        window.searchBox()->openWith(text, best);
    });
}

bool handOverToRunningInstance() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(dbus::kWindowService, dbus::kWindowPath, dbus::kWindowInterface,
                                                       QStringLiteral("Activate"));
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kHandOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace mernix
