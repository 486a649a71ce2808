// The client area of a window. A press of the left button on its own
// background (between fields, on the headings) drags the window as if its
// title bar had been grabbed; fields and buttons take their clicks as usual.
#pragma once

#include <QPoint>
#include <QWidget>

namespace mernix {

class FormBody : public QWidget {
    Q_OBJECT
public:
    explicit FormBody(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool draggingByHand_ = false;
    QPoint grabOffset_;  // from the window's top-left corner to the mouse
};

}  // namespace mernix
