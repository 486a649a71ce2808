// The bare program's start-up: shows its window and quits after the first frame.
#include <QApplication>

#include "bench/bare_window.h"
#include "bench/first_frame_probe.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    mernix::bench::BareWindow window;
    window.show();
    mernix::bench::quitAfterFirstFrame(&window);
    return app.exec();
}
