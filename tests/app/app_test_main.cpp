// Runs the main window's tests inside MernixApplication, so that errors
// raised in event handlers meet the program's own error handler.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app/mernix_application.h"

int main(int argc, char** argv) {
    // ctest sets these; test discovery at build time runs without them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    ::testing::InitGoogleTest(&argc, argv);
    mernix::MernixApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
