// SPDX-License-Identifier: GPL-3.0-or-later
// The one start of Мерникс's windows, for the program itself and for the
// benchmarks and tests that measure or drive it as it starts.
#pragma once

#include <functional>

namespace mernix {

class MernixWindows;

// Runs in the event loop's first round after the main window's first frame
// has been handed to the window system, before the windows the main window
// owns are made (they are made in the round after).
using AfterFirstFrame = std::function<void(MernixWindows&)>;

// Starts the program and runs it until it ends, giving its exit status:
// "--version" and "--help" are answered without a window; otherwise the
// application with its title, handing over to a Мерникс already running in
// the session, the windows, the main window shown with the program's icon,
// and the event loop. afterFirstFrame, when given, runs once as described
// above (a benchmark ends the program there, a test drives the windows).
int runMernix(int& argc, char** argv, const AfterFirstFrame& afterFirstFrame = {});

}  // namespace mernix
