// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/after_first_frame.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace mernix {

namespace {

// Watches the window for its first paint event, which comes before the frame
// is drawn; the call it queues runs once the frame has been handed on.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, QObject* context, std::function<void()> work)
        : QObject(window), context_(context), work_(std::move(work)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            if (context_) QMetaObject::invokeMethod(context_.data(), std::move(work_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> context_;
    std::function<void()> work_;
    bool seen_ = false;
};

}  // namespace

void runAfterFirstFrame(QWidget* window, QObject* context, std::function<void()> work) {
    new FirstFrameWatch(window, context, std::move(work));
}

}  // namespace mernix
