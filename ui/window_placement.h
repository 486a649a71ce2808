// Where a window appears the first time it is shown: centred on its owner
// (its parent, else the window active at that moment, else the screen) and
// kept inside the owner's screen. Later showings keep the place it had.
#pragma once

class QWidget;

namespace mernix {

// Moves window to the centre of its owner, inside the owner's screen.
void centreOnOwner(QWidget* window);

// For a window's setVisible override: places the window on its first showing
// only.
class FirstShowPlacement {
public:
    void beforeSetVisible(QWidget* window, bool visible);

private:
    bool placed_ = false;
};

}  // namespace mernix
