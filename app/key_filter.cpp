#include "app/key_filter.h"

namespace mernix {

KeyVerdict filterValueKey(QChar typed) {
    const char16_t c = typed.unicode();
    if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-' || c == u'E' || c == u'e' || c == u'\b')
        return {KeyAction::Pass};
    if (c == u'.') return {KeyAction::Replace, QChar(u',')};
    if (c == u'\r' || c == u'\n') return {KeyAction::Enter};
    return {KeyAction::Swallow};
}

}  // namespace mernix
