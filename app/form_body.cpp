#include "app/form_body.h"

#include <QMouseEvent>
#include <QWindow>

namespace mernix {

FormBody::FormBody(QWidget* parent) : QWidget(parent) {}

void FormBody::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    QWidget* top = window();
    // The window manager moves the window where the platform allows it;
    // elsewhere the window follows the mouse by hand.
    if (top->windowHandle() && top->windowHandle()->startSystemMove()) return;
    draggingByHand_ = true;
    grabOffset_ = event->globalPosition().toPoint() - top->frameGeometry().topLeft();
}

void FormBody::mouseMoveEvent(QMouseEvent* event) {
    if (!draggingByHand_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    window()->move(event->globalPosition().toPoint() - grabOffset_);
    event->accept();
}

void FormBody::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) draggingByHand_ = false;
    QWidget::mouseReleaseEvent(event);
}

}  // namespace mernix
