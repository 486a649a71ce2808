// Runs a Wayland test's cases inside Мерникс as it starts (runMernix): the
// application, the main window shown with its icon, the event loop, all as
// the program has them on Wayland. The cases start once the program's first
// frame is on the compositor; each makes windows of its own, so the
// program's main window is hidden first, and a case that closes the last
// window does not end the program under the cases that follow.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "app/run_mernix.h"
#include "app/startup.h"

namespace mernix::testing {

inline int runCasesInStartedProgram(int& argc, char** argv) {
    int status = -1;
    const int exitStatus = runMernix(argc, argv, [&status](MernixWindows& program) {
        program.form1()->hide();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        status = RUN_ALL_TESTS();
        QCoreApplication::exit(status);
    });
    if (status < 0) {
        std::fprintf(stderr, "the program's first frame never came, so no case ran\n");
        return 1;
    }
    return exitStatus;
}

}  // namespace mernix::testing
