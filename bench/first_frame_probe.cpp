#include "bench/first_frame_probe.h"

#include <QCoreApplication>

#include "ui/after_first_frame.h"

namespace mernix::bench {

void quitDroppingTheRest() {
    QCoreApplication::removePostedEvents(nullptr);
    QCoreApplication::quit();
}

void quitAfterFirstFrame(QWidget* window) {
    runAfterFirstFrame(window, QCoreApplication::instance(), quitDroppingTheRest);
}

}  // namespace mernix::bench
