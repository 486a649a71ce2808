// Work that a window's first frame need not wait for: it runs as soon as
// that frame is on the screen.
#pragma once

#include <functional>

class QWidget;

namespace mernix {

// Runs work once, from the event loop, after window has painted its first
// frame (the painting and its flush to the window system come first). Never
// runs if the window is destroyed before it is painted.
void afterFirstFrame(QWidget* window, std::function<void()> work);

}  // namespace mernix
