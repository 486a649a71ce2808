#include "bench/first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace mernix::bench {

namespace {

// The paint event of the window itself comes first in a frame; its children
// follow in the same pass, and the frame is flushed to the window system
// before control returns to the event loop. A zero timer started in that
// pass therefore fires after the flush.
class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void quitAfterFirstFrame(QWidget* window) { window->installEventFilter(new FirstFrameProbe(window)); }

}  // namespace mernix::bench
