// Every colour a window of Мерникс paints with comes from here.
//
// Two schemes, never mixed. Under a light theme (the one the windows were
// drawn for) the designed colours hold: black texts, navy captions, silver
// backgrounds, white value fields, and the theme's own button face. Under any
// other theme (dark, high contrast) the program sets no colour of its own:
// every window takes the theme's palette whole, with any text role that would
// fall below a 4.5:1 contrast against its background made black or white.
// The scheme is chosen once from the application palette when a window is
// built.
#pragma once

#include <QColor>
#include <QPalette>
#include <vector>

class QWidget;

namespace mernix {

enum class Colour {
    Navy,    // text of the side windows and of the main window's command buttons
    Silver,  // background of the side and settings windows
    Black,   // text of the main window
    White,   // background of the main window's value fields
};

// The background a window is designed with.
enum class Background {
    ButtonFace,  // the theme's own window colour
    Silver,
};

QColor colourOf(Colour colour);

// WCAG 2 relative luminance (0 black .. 1 white) and contrast ratio (1 .. 21).
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The weakest contrast a text may have against its background.
inline constexpr double kMinimumTextContrast = 4.5;

// True when the theme's button face is light enough for the designed navy
// and black texts to stay readable on it, i.e. the theme is a light one.
bool designedColoursSuit(const QPalette& theme);

// Whether the windows use the designed colours under the application's
// current palette.
bool designedColoursInUse();

// The theme's palette with each text role that falls short against its
// background (active and inactive groups) replaced by black or white,
// whichever reads better; a theme that already reads well is unchanged.
QPalette readableThemePalette(const QPalette& theme);

// Colours a top-level window: its background and the text of everything in
// it that has no colour of its own.
void paintWindow(QWidget* window, Background background);

// Gives a text its designed colour; under a theme the widget keeps the
// theme's.
void setTextColour(QWidget* widget, QPalette::ColorRole role, Colour colour);

// An editable value field: white with the designed text colour.
void paintValueField(QWidget* field, Colour text);

// A read-only field that reads as a label: the window's background and text.
void paintAsLabel(QWidget* field, Background windowBackground, Colour text);

// paintValueField and paintAsLabel for the many fields of one window, with
// the same outcome: the scheme is decided once, and a palette once worked out
// is given as it is to each further field that starts from the same palette
// (its siblings), instead of being worked out again for every field.
class FieldPalettes {
public:
    FieldPalettes();
    void paintValueField(QWidget* field, Colour text);
    void paintAsLabel(QWidget* field, Background windowBackground, Colour text);

private:
    enum class Kind { Value, Label };
    struct Worked {
        Kind kind;
        Colour text;
        Background background;
        QPalette from;
        QPalette result;
    };
    const QPalette& paletteFor(QWidget* field, Kind kind, Colour text, Background background);

    bool designed_;
    std::vector<Worked> worked_;
};

}  // namespace mernix
