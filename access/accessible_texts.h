// What a screen reader is told about the windows' fixed texts and windows.
// Qt reports a read-only line edit as an unnamed text object, a widget cut
// off by its parent's edge as visible, and a plain top-level widget as a
// filler; these calls make the tree say what the screen shows.
#pragma once

class QLabel;
class QLineEdit;
class QWidget;

namespace mernix {

// A read-only name field becomes the label of its value field: static text
// named by its own text, with the label-for relation to valueField, and not
// visible while it is empty, hidden or outside its parent's rectangle.
void exposeAsLabel(QLineEdit* nameField, QWidget* valueField);
// exposeAsLabel for a name field just made, before anything is set on it.
// Without an assistive technology Qt makes no interface for a line edit
// until it reports a change, so none is looked for and dropped then.
void exposeNewAsLabel(QLineEdit* nameField, QWidget* valueField);

// A heading that may lie outside its parent's rectangle: static text, not
// visible while out of view.
void exposeAsHeading(QLabel* heading);

// A top-level widget reported as a window named by its caption.
void exposeAsWindow(QWidget* window);

// A dialog window that tells the reader, while it is modal, that it is
// (Qt reports no modal state of its own).
void exposeAsDialog(QWidget* dialog);

}  // namespace mernix
