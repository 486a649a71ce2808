// How the engine prints a number, in its own terms: the notation, the
// precision, the digits count and the digit-grouping character. The settings
// window and mernix-cli each translate their own inputs into this record.
#pragma once

#include <cstdint>
#include <string>

namespace mernix {

enum class FloatFormat : std::uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber };

struct DisplayFormat {
    FloatFormat format = FloatFormat::ffGeneral;
    // Significant digits; below 2 counts as 2, above 18 as 18.
    std::int16_t precision = 0;
    // Fraction digits in ffFixed and ffNumber; the least number of exponent
    // digits in ffGeneral and ffExponent.
    std::int16_t digits = 0;
    // Its first UTF-8 character stands between groups of three integer
    // digits in ffNumber; empty: no grouping character.
    std::string groupSeparator;
    friend bool operator==(const DisplayFormat&, const DisplayFormat&) = default;
};

// General notation, precision 5, digits 3, no grouping character: what the
// window prints with until the user chooses otherwise.
inline const DisplayFormat kDefaultDisplayFormat{FloatFormat::ffGeneral, 5, 3, {}};

}  // namespace mernix
