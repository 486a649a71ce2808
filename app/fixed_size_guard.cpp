#include "app/fixed_size_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/event_wiring.h"

namespace mernix {

namespace {

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr const char* kWatched = "mernixWaylandStateWatched";

bool hasFixedSize(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The Wayland side of the guard for one fixed-size window. It works on the
// window's QWindow, which sees both the requests (windowStateChanged, emitted
// before the request leaves for the compositor) and the states the compositor
// has applied (spontaneous state-change events).
class WaylandStateWatcher : public QObject {
public:
    explicit WaylandStateWatcher(QWidget* window) : QObject(window), window_(window) {
        QWindow* handle = window->windowHandle();
        handle->installEventFilter(this);
        connectHandler(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) { requested(state); });
        // A compositor may decline the request (mutter does for fixed-size
        // windows): then the limits come back after a while.
        declined_.setSingleShot(true);
        declined_.setInterval(2000);
        connectHandler(&declined_, &QTimer::timeout, this, &WaylandStateWatcher::restore);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange || !event->spontaneous()) return false;
        auto* handle = static_cast<QWindow*>(watched);
        const Qt::WindowStates states = handle->windowStates();
        if (states & kLargeStates) {
            declined_.stop();
            granted_ = true;
            // Acknowledged at the compositor's size: now leave the state,
            // through the QWindow, which keeps that size until the
            // compositor confirms the normal state.
            QTimer::singleShot(0, this, [handle = QPointer<QWindow>(handle)] {
                if (handle && (handle->windowStates() & kLargeStates))
                    handle->setWindowStates(handle->windowStates() & ~kLargeStates);
            });
        } else if (granted_) {
            // Other changes (activation) also come as state changes; only
            // the way back from the granted state restores the size.
            QTimer::singleShot(0, this, &WaylandStateWatcher::restore);
        }
        return false;
    }

private:
    // The limits go before the compositor answers, so the answer can be
    // taken as it comes.
    void requested(Qt::WindowState state) {
        if (!(state & kLargeStates) || held_.isValid() || !hasFixedSize(window_)) return;
        held_ = window_->size();
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        declined_.start();
    }
    void restore() {
        if (!held_.isValid() || (window_->windowHandle()->windowStates() & kLargeStates)) return;
        window_->setFixedSize(held_);
        held_ = QSize();
        granted_ = false;
    }

    QWidget* window_;
    QSize held_;  // the designed size while the limits are lifted
    bool granted_ = false;
    QTimer declined_;
};

}  // namespace

FixedSizeGuard::FixedSizeGuard(QObject* parent) : QObject(parent) {}

bool FixedSizeGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowStateChange) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr || !window->isWindow() || !hasFixedSize(window)) return false;
    if (onWayland()) {
        if (type == QEvent::Show && window->windowHandle() && !window->property(kWatched).toBool()) {
            window->setProperty(kWatched, true);
            new WaylandStateWatcher(window);
        }
    } else if (type == QEvent::WindowStateChange && (window->windowState() & kLargeStates)) {
        QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
            if (w && (w->windowState() & kLargeStates)) w->setWindowState(w->windowState() & ~kLargeStates);
        });
    }
    return false;
}

}  // namespace mernix
