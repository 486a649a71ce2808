#include "ui/colours.h"

#include <QWidget>

namespace mernix {

QColor colourOf(Colour colour) {
    switch (colour) {
        case Colour::Navy: return QColor(0x00, 0x00, 0x80);
        case Colour::Silver: return QColor(0xC0, 0xC0, 0xC0);
        case Colour::Black: return QColor(Qt::black);
        case Colour::White: return QColor(Qt::white);
    }
    return QColor(Qt::black);
}

void setRoleColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colourOf(colour));
    widget->setPalette(palette);
}

void paintSilverBackground(QWidget* window) {
    setRoleColour(window, QPalette::Window, Colour::Silver);
    window->setAutoFillBackground(true);
}

}  // namespace mernix
