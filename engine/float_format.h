// The display formatting of numbers: four notations, a precision and a
// digits count, with the decimal comma. Written from the rules the program's
// output depends on, character for character; no printf or locale involved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mernix {

enum class FloatFormat : std::uint8_t { ffGeneral = 0, ffExponent = 1, ffFixed = 2, ffNumber = 3 };

// Longest text FloatToStrF can write, separators of up to four bytes included.
inline constexpr std::size_t kMaxFloatTextBytes = 96;

// Writes the text of value into out (at least kMaxFloatTextBytes bytes) and
// returns its length in bytes. groupSeparator: the first UTF-8 character is
// used between groups of three integer digits in ffNumber; empty: none.
std::size_t FloatToStrF(char* out, long double value, FloatFormat format, int precision, int digits,
                        std::string_view groupSeparator = {});

std::string FloatToStrF(long double value, FloatFormat format, int precision, int digits,
                        std::string_view groupSeparator = {});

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
