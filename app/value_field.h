// An editable value field of the slot grid. Every typed character passes the
// shared value-key filter first (a full stop becomes a comma); the editing
// shortcuts and keys that produce no character reach the field untouched.
// A number too wide for the field is narrowed or shown cut with a mark,
// never as a part that reads as another number (NumberField).
#pragma once

#include <functional>

#include "catalogue/slot.h"
#include "ui/number_field.h"

namespace mernix {

class ValueField : public NumberField {
    Q_OBJECT
public:
    ValueField(Slot slot, QWidget* parent);

    Slot slot() const { return slot_; }
    // Called for Enter; may throw, the application's error handler shows it.
    void setEnterHandler(std::function<void(ValueField&)> handler) { onEnter_ = std::move(handler); }

    // The key handler of the field (EditNKeyPress): key is the typed
    // character, replaced or set to 0 to swallow it; Enter runs the enter
    // handler.
    void KeyPress(QChar& key);

private:
    Slot slot_;
    std::function<void(ValueField&)> onEnter_;
};

}  // namespace mernix
