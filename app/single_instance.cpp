#include "app/single_instance.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <QGuiApplication>
#include <QWindow>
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

namespace {

// On X11 the window manager judges an activation by its time: Qt asks with
// the time of the last event this program saw, older than the user's click
// in the shell, so a manager that prevents focus stealing may keep the
// window behind. Asked again with the time of the user's action, as the
// window's user time and in the request itself.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

void activateAtUsersTime(QWindow* window, uint timestamp) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (timestamp == 0 || window == nullptr || x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t userTime = atom(connection, "_NET_WM_USER_TIME");
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (userTime == XCB_ATOM_NONE || activeWindow == XCB_ATOM_NONE) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, userTime, XCB_ATOM_CARDINAL, 32, 1, &timestamp);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = activeWindow;
    request.data.data32[0] = 1;  // asked by an application
    request.data.data32[1] = timestamp;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

}  // namespace

void SingleInstance::raise(TForm1& window, uint timestamp) {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
    activateAtUsersTime(window.windowHandle(), timestamp);
}

void SingleInstance::Activate() {
    withWindow([](TForm1& window) { raise(window); });
}

void SingleInstance::ShowConversion(int category, const QString& slotText, const QString& number) {
    ShowConversion(category, slotText, number, 0);
}

void SingleInstance::ShowConversion(int category, const QString& slotText, const QString& number, uint timestamp) {
    const std::optional<Slot> slot = category >= 1 && category <= kCategoryCount && slotText.size() <= 8
                                         ? slotFromString(slotText.toStdString())
                                         : std::nullopt;
    const UnitRow* unit = slot ? unitAt(category, *slot) : nullptr;
    if (unit == nullptr || !looksLikeNumber(number)) {
        if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such unit or number"));
        return;
    }
    withWindow([hit = UnitHit{category, unit}, number, timestamp](TForm1& window) {
        raise(window, timestamp);
        // The digits of a conversion typed by hand, even before the window
        // system has activated the window.
        window.completeFirstActivation();
        // The unit search's own road: category, historic panel, field, Enter.
        emit window.searchBox()->unitChosen(hit, number);
    });
}

void SingleInstance::ShowSearch(const QString& text) { ShowSearch(text, 0); }

void SingleInstance::ShowSearch(const QString& text, uint timestamp) {
    if (text.size() > kLongestText) {
        if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("the text is too long"));
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    const PhraseChoice choice =
        choosePhraseUnits(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    std::optional<UnitHit> best;
    if (choice.verdict == PhraseVerdict::Conversion) best = choice.from;
    withWindow([text, best, timestamp](TForm1& window) {
        raise(window, timestamp);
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
