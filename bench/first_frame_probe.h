// Ends the program as soon as a window's first frame has been painted and
// handed to the window system: what "time to the first pixels" measures,
// for Мерникс and for the bare Qt program alike.
#pragma once

class QWidget;

namespace mernix::bench {

// Quits the event loop, dropping whatever was queued after the frame
// (Мерникс makes its other windows then), so that the time to the first
// frame is all that is measured, in both programs alike. Called right after
// the first frame: Мерникс's runMernix hook, or through quitAfterFirstFrame.
void quitDroppingTheRest();

// Calls quitDroppingTheRest after the window's first frame.
void quitAfterFirstFrame(QWidget* window);

}  // namespace mernix::bench
