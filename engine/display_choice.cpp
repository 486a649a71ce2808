#include "engine/display_choice.h"

namespace mernix {

void LoadDisplayFormat(DisplayFormat& target, const DisplayChoice& choice) {
    if (choice.formatIndex >= 0 && choice.formatIndex < kNotationItemCount)
        target.format = kFloatFormats[choice.formatIndex];
    target.precision = static_cast<std::int16_t>(precisionOfItem(choice.precisionIndex));
    target.digits = static_cast<std::int16_t>(digitsOfItem(choice.digitsIndex));
}

}  // namespace mernix
