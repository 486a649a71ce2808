// The window's 11-pixel sans-serif face is wider on Linux than the face the
// places were drawn for; a text that does not fit its place gets the same
// face narrowed step by step until it does.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace mernix {

// Room a push button leaves around its caption.
inline constexpr int kPushButtonTextMargin = 6;

// The face of every main-window text: sans-serif, 11 pixels, semi-condensed.
QFont mainWindowFont();

// Gives widget the widest face of the family in which text takes at most
// available pixels (the narrowest when none does).
void fitTextWidth(QWidget* widget, const QString& text, int available);

}  // namespace mernix
