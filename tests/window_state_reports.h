// The states a window system reports for one window: the spontaneous state
// changes of its QWindow, each sent when the platform (the offscreen one, a
// Wayland compositor's configure) has applied a state. A test waits for the
// report that proves its request arrived, instead of for a fixed time after
// which "nothing happened" would pass untested.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>
#include <vector>

namespace mernix::testing {

class WindowStateReports : public QObject {
public:
    static constexpr Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;

    explicit WindowStateReports(QWindow* window) : window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange && event->spontaneous())
            states_.push_back(window_->windowStates());
        return false;
    }

    // A large state was applied and a later report took it back.
    bool wentLargeAndBack() const {
        bool large = false;
        for (Qt::WindowStates s : states_) large = large || (s & kLarge);
        return large && !states_.empty() && !(states_.back() & kLarge);
    }
    void clear() { states_.clear(); }

private:
    QWindow* window_;
    std::vector<Qt::WindowStates> states_;
};

}  // namespace mernix::testing
