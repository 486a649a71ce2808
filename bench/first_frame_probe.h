// Ends the program as soon as a window's first frame has been painted and
// handed to the window system: what "time to the first pixels" measures,
// for Мерникс and for the bare Qt program alike.
#pragma once

class QWidget;

namespace mernix::bench {

void quitAfterFirstFrame(QWidget* window);

}  // namespace mernix::bench
