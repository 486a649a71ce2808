// The places of every window were drawn for a narrower face than the sans
// faces of Linux desktops. A text that does not fit its place gets the same
// face narrowed step by step (and, where a window allows it, made smaller)
// until it does.
#pragma once

#include <QFont>
#include <QString>

class QLineEdit;
class QRadioButton;
class QWidget;

namespace mernix {

// The smallest face a text is made smaller to, in pixels, where a window
// lets it shrink.
inline constexpr int kSmallestReadablePixelSize = 9;

// Room a push button leaves around its caption.
inline constexpr int kPushButtonTextMargin = 6;

// The system sans-serif face at a pixel size (the side windows' face).
QFont systemPixelFont(int pixelSize);

// The face of every main-window text: sans-serif, 11 pixels, semi-condensed.
QFont mainWindowFont();

// font, narrowed (and, if mayShrink, made smaller, down to smallestPixelSize)
// as far as text needs to fit width; never wider than it was, so one font can
// be fitted to several texts one after another.
QFont fittingFont(QFont font, const QString& text, int width, bool mayShrink = true, int smallestPixelSize = 8);

// The pixels a line edit has for its text without scrolling it, as its own
// style lays it out: the style's contents rectangle of the field (frame and
// padding, which differ widely between styles), its text margins (which a
// style may set when it polishes the field, so it is polished first), the two
// pixels the line edit keeps each side and the one its cursor takes.
int lineEditTextRoom(const QLineEdit& field);

// The pixels a radio button has for its text beside its indicator, as its own
// style lays it out at the button's present size (the Adwaita styles draw a
// far larger indicator than Fusion).
int radioButtonTextRoom(const QRadioButton& button);

// Gives widget the widest cut of the main-window face in which text takes at
// most available pixels; when even the narrowest cut is too wide, that cut
// made smaller, down to smallestPixelSize (by default it stays 11 pixels).
void fitTextWidth(QWidget* widget, const QString& text, int available, int smallestPixelSize = 11);

// As fitTextWidth, for a caller that has measured text in the widget's own
// face already: designedAdvance is its horizontalAdvance there. It stands for
// the main-window face's measure only when the widget's face is that face.
void fitMeasuredTextWidth(QWidget* widget, const QString& text, int designedAdvance, int available,
                          int smallestPixelSize = 11);

}  // namespace mernix
