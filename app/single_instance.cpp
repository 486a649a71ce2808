#include "app/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include "app/Unit1.h"
#include "app/unit_search_box.h"
#include "catalogue/catalogue.h"
#include "desktop_search/dbus_names.h"

namespace mernix {

namespace {

constexpr qsizetype kLongestNumber = 64;
constexpr int kHandOverTimeoutMs = 3000;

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

}  // namespace

SingleInstance::SingleInstance(TForm1& window) : QObject(nullptr), window_(window) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    if (!bus.registerObject(dbus::kWindowPath, this, QDBusConnection::ExportAllSlots)) return;
    registered_ = bus.registerService(dbus::kWindowService);
    if (!registered_) bus.unregisterObject(dbus::kWindowPath);
}

SingleInstance::~SingleInstance() {
    if (!registered_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(dbus::kWindowService);
    bus.unregisterObject(dbus::kWindowPath);
}

void SingleInstance::Activate() {
    if (window_.isMinimized()) window_.showNormal();
    window_.show();
    window_.raise();
    window_.activateWindow();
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
    Activate();
    // The unit search's own road: category, historic panel, field, Enter.
    emit window_.searchBox()->unitChosen(UnitHit{category, unit}, number);
}

bool handOverToRunningInstance() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr) return false;
    if (!bus.interface()->isServiceRegistered(dbus::kWindowService)) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(dbus::kWindowService, dbus::kWindowPath, dbus::kWindowInterface,
                                                       QStringLiteral("Activate"));
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kHandOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace mernix
