#include "app/value_field.h"

#include "ui/value_keys.h"

namespace mernix {

ValueField::ValueField(Slot slot, QWidget* parent) : NumberField(parent), slot_(slot) {
    new ValueKeyFilter(this, FullStopRule::BecomesComma, [this](QChar& key) { KeyPress(key); });
}

void ValueField::KeyPress(QChar& key) {
    if (applyValueKey(key, FullStopRule::BecomesComma) && onEnter_) onEnter_(*this);
}

}  // namespace mernix
