#include "app/fixed_size_guard.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/window_system.h"
#include "ui/event_wiring.h"

namespace mernix {

namespace {

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr const char* kWatched = "mernixWaylandStateWatched";

bool hasFixedSize(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

// The Wayland side of the guard for one fixed-size window. Under xdg-shell
// the compositor may put a window in the maximised state on its own (weston's
// Super+Shift+M does), and a client that acknowledges that state must then
// draw at the compositor's size, or the compositor ends the connection. Qt
// acknowledges it and applies the size before the program hears of the
// state, clamped to the limits of the window. So the limits of the platform
// window stay open (the widget keeps its fixed size): the compositor's size
// is taken as it comes, and the guard asks for the normal state at once; Qt
// then returns to the size it kept from before. A size given in the normal
// state (an edge drag, a tiling key) is undone the same way.
class WaylandStateWatcher : public QObject {
public:
    explicit WaylandStateWatcher(QWidget* window) : QObject(window), window_(window) {
        QWindow* handle = window->windowHandle();
        handle->installEventFilter(this);
        // QWidget::setFixedSize (a category switch, the historic panel)
        // writes the platform window's limits without QWindow's change
        // signals, so a later maximised state would be clamped to the
        // designed size. It always changes the widget's size too: the
        // limits are opened again after each resize of the widget, in the
        // next round of the event loop, once the call has set both.
        window->installEventFilter(this);
        for (auto limit : {&QWindow::minimumWidthChanged, &QWindow::minimumHeightChanged, &QWindow::maximumWidthChanged,
                           &QWindow::maximumHeightChanged})
            connectHandler(handle, limit, this, [this](int) { openLimits(); });
        openLimits();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == window_) {
            if (type == QEvent::Resize) QTimer::singleShot(0, this, [this] { openLimits(); });
            return false;
        }
        if (type != QEvent::WindowStateChange && type != QEvent::Resize) return false;
        auto* handle = static_cast<QWindow*>(watched);
        if (handle->windowStates() & kLargeStates) {
            if (type == QEvent::WindowStateChange)
                QTimer::singleShot(0, this, [handle = QPointer<QWindow>(handle)] {
                    if (handle && (handle->windowStates() & kLargeStates))
                        handle->setWindowStates(handle->windowStates() & ~kLargeStates);
                });
        } else if (handle->size() != designed()) {
            QTimer::singleShot(0, this, [this, handle = QPointer<QWindow>(handle)] {
                if (handle && !(handle->windowStates() & kLargeStates) && hasFixedSize(window_) &&
                    handle->size() != designed())
                    handle->resize(designed());
            });
        }
        return false;
    }

private:
    QSize designed() const { return window_->minimumSize(); }
    void openLimits() {
        QWindow* handle = window_->windowHandle();
        if (opening_ || handle == nullptr || !hasFixedSize(window_)) return;
        if (handle->minimumSize() == QSize(0, 0) && handle->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            return;
        opening_ = true;
        handle->setMinimumSize(QSize(0, 0));
        handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        opening_ = false;
    }

    QWidget* window_;
    bool opening_ = false;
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
