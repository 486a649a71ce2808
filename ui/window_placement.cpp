#include "ui/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace mernix {

void centreOnOwner(QWidget* window) {
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    if (owner == window) owner = nullptr;
    const QScreen* screen = owner ? owner->screen() : window->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = owner ? owner->frameGeometry().center() : area.center();
    QPoint topLeft = centre - QPoint(window->width() / 2, window->height() / 2);
    // QRect::right() is the last pixel inside the area, so a window as wide
    // as the room left may start at right() + 1 - width.
    if (area.isValid()) {
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - window->width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - window->height())));
    }
    window->move(topLeft);
}

void FirstShowPlacement::beforeSetVisible(QWidget* window, bool visible) {
    if (!visible || placed_) return;
    centreOnOwner(window);
    placed_ = true;
}

}  // namespace mernix
