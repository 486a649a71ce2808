// The display formatting of numbers: four notations, a precision and a
// digits count, with the decimal comma. Written from the rules the program's
// output depends on, character for character; no printf or locale involved.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/display_format.h"

namespace mernix {

// The parts of the longest texts. Precision is held to 18 digits and the
// fraction of fixed and number notation to 18 digits; fixed and number
// notation switch to general notation once the integer part would need more
// digits than the precision. Exponents reach 4932 in magnitude, and leading
// zeros pad them to at most 4 characters.
inline constexpr std::size_t kMaxTextDigits = 18;
inline constexpr std::size_t kMaxExponentCharacters = 4;
inline constexpr std::size_t kMaxSeparatorBytes = 4;  // one UTF-8 character

// Sign, integer digits with a separator between groups of three, comma,
// fraction digits.
inline constexpr std::size_t kMaxFixedTextBytes =
    1 + kMaxTextDigits + (kMaxTextDigits - 1) / 3 * kMaxSeparatorBytes + 1 + kMaxTextDigits;
// Sign, one digit, comma, the other digits, "E", exponent sign, exponent.
inline constexpr std::size_t kMaxScientificTextBytes =
    1 + 1 + 1 + (kMaxTextDigits - 1) + 1 + 1 + kMaxExponentCharacters;
// Plain general notation is shorter: at most three zeros after "0," before
// the digits.
inline constexpr std::size_t kMaxPlainTextBytes = 1 + 1 + 1 + 3 + kMaxTextDigits;

// Longest text FloatToStrF can write.
inline constexpr std::size_t kMaxFloatTextBytes =
    std::max({kMaxFixedTextBytes, kMaxScientificTextBytes, kMaxPlainTextBytes});

// Writes the text of value into out (at least kMaxFloatTextBytes bytes) and
// returns its length in bytes. groupSeparator: the first UTF-8 character is
// used between groups of three integer digits in ffNumber; empty: none.
std::size_t FloatToStrF(char* out, long double value, FloatFormat format, int precision, int digits,
                        std::string_view groupSeparator = {});

std::string FloatToStrF(long double value, FloatFormat format, int precision, int digits,
                        std::string_view groupSeparator = {});

// The same in a display format's terms.
std::size_t FloatToStrF(char* out, long double value, const DisplayFormat& format);
std::string FloatToStrF(long double value, const DisplayFormat& format);

// ffGeneral, precision 15, digits 0.
std::string FloatToStr(long double value);

// How the formatting sees an 80-bit encoding. Pseudo-infinities, pseudo-NaNs
// and unnormals (a zero integer bit with a nonzero exponent) are invalid
// operands for the FPU and print as "NAN"; pseudo-denormals lie below the
// normal range and print as zero.
enum class ExtendedClass { Normal, BelowNormal, Infinite, NotANumber };
ExtendedClass classifyExtended(long double value);

// The decimal digits behind every text: |value| = 0.d1 d2 ... dn × 10^E with
// d1 > 0 (n = 0 for zero), after the value was rounded to 18 digits.
struct DecimalDigits {
    std::uint8_t digit[18];
    int count;
    int exponent;
    bool negative;
};

// Steps 3 and 4 of the formatting: zero and values below the normal range
// give no digits; finite values only.
DecimalDigits decimalDigits18(long double value);

}  // namespace mernix
