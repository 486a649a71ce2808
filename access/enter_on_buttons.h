// Enter presses the focused push button, as Space does, in every window.
// Qt presses a button with Enter only inside a dialog, and there it presses
// the default button instead of the focused one; this makes the key mean the
// same everywhere.
#pragma once

class QPushButton;

namespace mernix {

// From now on Enter (and the keypad's Enter) on button clicks it.
void pressWithEnter(QPushButton* button);

}  // namespace mernix
