#include "access/enter_on_buttons.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace mernix {

namespace {

class EnterClicksButton : public QObject {
public:
    explicit EnterClicksButton(QPushButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // Held down, the key presses once, as Space does.
        if (!key->isAutoRepeat() && button_->isEnabled()) button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

}  // namespace

void pressWithEnter(QPushButton* button) { button->installEventFilter(new EnterClicksButton(button)); }

}  // namespace mernix
