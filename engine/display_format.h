// How the engine prints a number, in its own terms: the notation, the
// precision, the digits count and the digit-grouping character. The settings
// window and mernix-cli each translate their own inputs into this record.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace mernix {

enum class FloatFormat : std::uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber };

// Every notation, in the order of the settings window's list. The one place
// that counts them: the window, the command line, the fuzzers and the tests
// take their number from here.
inline constexpr FloatFormat kFloatFormats[] = {FloatFormat::ffGeneral, FloatFormat::ffExponent, FloatFormat::ffFixed,
                                                FloatFormat::ffNumber};
inline constexpr int kFloatFormatCount = static_cast<int>(std::size(kFloatFormats));

// A notation's place in kFloatFormats, which is also its value. A switch
// without default, so that a new notation left out here is a -Wswitch
// warning, and left out of the list a failed assertion below.
constexpr int listPosition(FloatFormat format) {
    switch (format) {
        case FloatFormat::ffGeneral: return 0;
        case FloatFormat::ffExponent: return 1;
        case FloatFormat::ffFixed: return 2;
        case FloatFormat::ffNumber: return 3;
    }
    return -1;
}

constexpr bool listsEveryNotationInItsPlace() {
    for (int i = 0; i < kFloatFormatCount; ++i)
        if (listPosition(kFloatFormats[i]) != i || static_cast<int>(kFloatFormats[i]) != i) return false;
    // The value after the last one listed is no notation.
    return listPosition(static_cast<FloatFormat>(kFloatFormatCount)) == -1;
}
static_assert(listsEveryNotationInItsPlace());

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
