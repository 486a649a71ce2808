// The Tab path of a window: the stops that Tab and Shift+Tab visit, in
// order. A set of radio buttons is one stop, entered at its selected button;
// the arrow keys move within it, as Qt's radio buttons do.
#pragma once

#include <QPoint>
#include <vector>

class QWidget;

namespace mernix {

struct FocusStop {
    // The widgets that count as this stop; focus goes to target().
    std::vector<QWidget*> members;
    // Where the stop sits in its window, for reading order.
    QPoint place;

    // The checked radio button among the members, else the member that has
    // the focus, else the first.
    QWidget* target() const;
};

using FocusPath = std::vector<FocusStop>;

// A stop made of one widget, or of the buttons of one radio group.
FocusStop focusStop(QWidget* widget);
FocusStop focusStop(std::vector<QWidget*> members);

// Moves the focus one stop on (forward) or back along path, cycling at the
// ends. A focus outside the path (a widget just hidden, say) moves to the
// first stop after it in reading order, or the last one before it. Returns
// false when the path is empty.
bool moveFocusAlong(const FocusPath& path, bool forward);

// Every widget under area that the user can see and use, in reading order
// (top to bottom, then left to right): shown, enabled, taking the focus from
// Tab, inside its parent's rectangle and not read-only. Auto-exclusive radio
// buttons with one parent form one stop; the stops inside a panel (a child
// that does not take the focus itself) come as one block at its place.
FocusPath readingOrderPath(QWidget* area);

// Shown (as far as the window goes) and at least partly inside its parent's
// rectangle, so not cut off by the parent's edge.
bool isInView(const QWidget* widget);

// Makes the window draw its focus indicator at once, as after a Tab, so that
// the first focus is seen before any key is pressed.
void showFocusIndicator(QWidget* window);

}  // namespace mernix
