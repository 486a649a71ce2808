// An editable value field of the slot grid. Every typed character passes the
// key filter first; the editing shortcuts and keys that produce no character
// reach the field untouched.
#pragma once

#include <QLineEdit>
#include <functional>

#include "catalogue/slot.h"

namespace mernix {

class ValueField : public QLineEdit {
    Q_OBJECT
public:
    ValueField(Slot slot, QWidget* parent);

    Slot slot() const { return slot_; }
    // Called for Enter; may throw, the application's error handler shows it.
    void setEnterHandler(std::function<void(ValueField&)> handler) { onEnter_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    Slot slot_;
    std::function<void(ValueField&)> onEnter_;
};

// Cut, copy, paste, select all, undo and Delete: handled by the field
// itself before the key filter sees the key.
bool isEditingShortcut(const QKeyEvent* event);

}  // namespace mernix
