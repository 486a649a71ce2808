// SPDX-License-Identifier: GPL-3.0-or-later
// Work a window puts off until its first frame is on the screen: what the
// user cannot see or reach before then (the owned windows, the unit names'
// tooltips) should not make that frame wait.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace mernix {

// Runs work once, in the event loop's next round after window's first paint
// event, that is after its first frame has been handed to the window system.
// Nothing runs if context is destroyed first.
void runAfterFirstFrame(QWidget* window, QObject* context, std::function<void()> work);

}  // namespace mernix
