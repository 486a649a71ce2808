#include "app/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace mernix {

namespace {

// A window's own paint event comes first in a frame and its children follow
// in the same pass, which ends with the flush; a zero timer started at that
// first event therefore fires once the frame has been handed over.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && work_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(work_));
            work_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget* window, std::function<void()> work) {
    window->installEventFilter(new FirstFrameWatch(window, std::move(work)));
}

}  // namespace mernix
