// The places of every window were drawn for a narrower face than the sans
// faces of Linux desktops. A text that does not fit its place gets the same
// face narrowed step by step (and, where a window allows it, made smaller)
// until it does.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace mernix {

// Room a push button leaves around its caption.
inline constexpr int kPushButtonTextMargin = 6;

// The system sans-serif face at a pixel size (the side windows' face).
QFont systemPixelFont(int pixelSize);

// The face of every main-window text: sans-serif, 11 pixels, semi-condensed.
QFont mainWindowFont();

// font, narrowed (and, if mayShrink, made smaller, down to 8 pixels) as far
// as text needs to fit width; never wider than it was, so one font can be
// fitted to several texts one after another.
QFont fittingFont(QFont font, const QString& text, int width, bool mayShrink = true);

// Gives widget the widest cut of the main-window face in which text takes at
// most available pixels (the narrowest when none does).
void fitTextWidth(QWidget* widget, const QString& text, int available);

}  // namespace mernix
