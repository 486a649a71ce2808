#include "bench/first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace mernix::bench {

namespace {

// The paint event of the window itself comes first in a frame; its children
// follow in the same pass, and the frame is flushed to the window system
// before control returns to the event loop. A call queued in that pass
// therefore runs after the flush. It drops whatever else was queued after
// the frame (Мерникс makes its other windows then), so that the time to the
// first frame is all that is measured, in both programs alike.
class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    QCoreApplication::removePostedEvents(nullptr);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void quitAfterFirstFrame(QWidget* window) { window->installEventFilter(new FirstFrameProbe(window)); }

}  // namespace mernix::bench
