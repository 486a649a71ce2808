#include "ui/colours.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace mernix {

namespace {

double linearChannel(double srgb) { return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4); }

QColor themeWindowColour() { return QApplication::palette().color(QPalette::Active, QPalette::Window); }

QColor designedBackground(Background background) {
    return background == Background::Silver ? colourOf(Colour::Silver) : themeWindowColour();
}

// Each text role with the background it is drawn on.
struct RolePair {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};
constexpr RolePair kTextRoles[] = {
    {QPalette::WindowText, QPalette::Window},       {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},       {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
};

}  // namespace

QColor colourOf(Colour colour) {
    switch (colour) {
        case Colour::Navy: return QColor(0x00, 0x00, 0x80);
        case Colour::Silver: return QColor(0xC0, 0xC0, 0xC0);
        case Colour::Black: return QColor(Qt::black);
        case Colour::White: return QColor(Qt::white);
    }
    return QColor(Qt::black);
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool designedColoursSuit(const QPalette& theme) {
    // Navy is the darkest-to-read designed text; black on the same face reads
    // better still, and silver and white are lighter than any face that passes.
    const QColor navy = colourOf(Colour::Navy);
    for (QPalette::ColorRole face : {QPalette::Window, QPalette::Button}) {
        if (contrastRatio(navy, theme.color(QPalette::Active, face)) < kMinimumTextContrast) return false;
    }
    return true;
}

bool designedColoursInUse() { return designedColoursSuit(QApplication::palette()); }

QPalette readableThemePalette(const QPalette& theme) {
    QPalette palette = theme;
    // Disabled texts are meant to read as faint; only the live groups count.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const RolePair& pair : kTextRoles) {
            const QColor background = palette.color(group, pair.background);
            if (contrastRatio(palette.color(group, pair.text), background) >= kMinimumTextContrast) continue;
            const QColor black(Qt::black);
            const QColor white(Qt::white);
            // One of the two always reaches at least 4.58:1.
            palette.setColor(group, pair.text,
                             contrastRatio(black, background) >= contrastRatio(white, background) ? black : white);
        }
    }
    return palette;
}

void paintWindow(QWidget* window, Background background) {
    if (!designedColoursInUse()) {
        window->setPalette(readableThemePalette(QApplication::palette()));
        window->setAutoFillBackground(true);
        return;
    }
    QPalette palette = window->palette();
    const QColor black = colourOf(Colour::Black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, black);
    }
    palette.setColor(QPalette::Window, designedBackground(background));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
    if (!designedColoursInUse()) return;
    QPalette palette = widget->palette();
    palette.setColor(role, colourOf(colour));
    widget->setPalette(palette);
}

namespace {

// A designed value field's palette, from the one the field starts with.
QPalette valueFieldPalette(QPalette palette, Colour text) {
    palette.setColor(QPalette::Base, colourOf(Colour::White));
    palette.setColor(QPalette::Text, colourOf(text));
    return palette;
}

QPalette labelPalette(QPalette palette, bool designed, Background windowBackground, Colour text) {
    if (designed) {
        palette.setColor(QPalette::Base, designedBackground(windowBackground));
        palette.setColor(QPalette::Text, colourOf(text));
    } else {
        // Drawn on the window, so it takes the window's pair of roles.
        const QPalette theme = readableThemePalette(QApplication::palette());
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, theme.color(group, QPalette::Window));
            palette.setColor(group, QPalette::Text, theme.color(group, QPalette::WindowText));
        }
    }
    return palette;
}

}  // namespace

void paintValueField(QWidget* field, Colour text) {
    if (!designedColoursInUse()) return;
    field->setPalette(valueFieldPalette(field->palette(), text));
}

void paintAsLabel(QWidget* field, Background windowBackground, Colour text) {
    field->setPalette(labelPalette(field->palette(), designedColoursInUse(), windowBackground, text));
}

FieldPalettes::FieldPalettes() : designed_(designedColoursInUse()) {}

const QPalette& FieldPalettes::paletteFor(QWidget* field, Kind kind, Colour text, Background background) {
    const QPalette from = field->palette();
    for (const Worked& w : worked_)
        if (w.kind == kind && w.text == text && w.background == background && w.from == from &&
            w.from.resolveMask() == from.resolveMask())
            return w.result;
    QPalette result =
        kind == Kind::Value ? valueFieldPalette(from, text) : labelPalette(from, designed_, background, text);
    worked_.push_back({kind, text, background, from, std::move(result)});
    return worked_.back().result;
}

void FieldPalettes::paintValueField(QWidget* field, Colour text) {
    if (!designed_) return;
    field->setPalette(paletteFor(field, Kind::Value, text, Background::ButtonFace));
}

void FieldPalettes::paintAsLabel(QWidget* field, Background windowBackground, Colour text) {
    field->setPalette(paletteFor(field, Kind::Label, text, windowBackground));
}

}  // namespace mernix
