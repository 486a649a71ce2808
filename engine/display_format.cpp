#include "engine/display_format.h"

namespace mernix {

void LoadDisplayFormat(DisplayFormat& target, const DisplayChoice& choice) {
    if (choice.formatIndex >= 0 && choice.formatIndex <= 3)
        target.format = static_cast<std::uint8_t>(choice.formatIndex);
    target.precision = static_cast<std::int16_t>(choice.precisionIndex + 2);
    target.digits = static_cast<std::int16_t>(choice.digitsIndex);
}

std::string formatWith(const DisplayFormat& f, long double v, std::string_view groupSeparator) {
    return FloatToStrF(v, static_cast<FloatFormat>(f.format), f.precision, f.digits, groupSeparator);
}

}  // namespace mernix
