// The display choice (three selected list items) and the DisplayFormat record
// that the conversion prints with.
#pragma once

#include <cstdint>

#include "engine/float_format.h"

namespace mernix {

// The selected item of each of the three lists; -1 means no item selected.
struct DisplayChoice {
    int formatIndex = -1;  // "Обычный", "Экспоненциальный", "Фиксированный", "Числовой"
    int precisionIndex = -1;  // items "1" .. "15"
    int digitsIndex = -1;     // items "0" .. "15"
    friend bool operator==(const DisplayChoice&, const DisplayChoice&) = default;
};

// "Обычный", "4" and "3".
inline constexpr DisplayChoice kDefaultDisplayChoice{0, 3, 3};

struct DisplayFormat {
    std::uint8_t format = 0;  // 0 ffGeneral, 1 ffExponent, 2 ffFixed, 3 ffNumber
    std::int16_t precision = 0;
    std::int16_t digits = 0;
    friend bool operator==(const DisplayFormat&, const DisplayFormat&) = default;
};

// Copies the choice into the record: a format index outside 0..3 leaves the
// format as it was; precision is the index plus 2, digits the index.
void LoadDisplayFormat(DisplayFormat& target, const DisplayChoice& choice);

// The text of v in the record's format.
std::string formatWith(const DisplayFormat& f, long double v, std::string_view groupSeparator);

}  // namespace mernix
