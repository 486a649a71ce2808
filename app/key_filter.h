// What a character typed into a value field does: the table of the value
// fields' key handler.
#pragma once

#include <QChar>

namespace mernix {

enum class KeyAction {
    Pass,     // the field receives the character unchanged
    Replace,  // the field receives KeyVerdict::replacement instead
    Enter,    // run the conversion, then swallow
    Swallow,  // the field never sees it
};

struct KeyVerdict {
    KeyAction action;
    QChar replacement{};
};

KeyVerdict filterValueKey(QChar typed);

}  // namespace mernix
