// Every colour a window of Мерникс paints with comes from here, so that a
// theme can later change them in one place.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace mernix {

enum class Colour {
    Navy,    // text of the side windows and of the main window's command buttons
    Silver,  // background of the side and settings windows
    Black,   // text of the main window
    White,   // background of the main window's value fields
};

QColor colourOf(Colour colour);

// Sets one role of the widget's own palette; other roles stay as they were.
void setRoleColour(QWidget* widget, QPalette::ColorRole role, Colour colour);

// Fills the window's background with silver.
void paintSilverBackground(QWidget* window);

}  // namespace mernix
