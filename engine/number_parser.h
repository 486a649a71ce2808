// Reading a number the way the value fields accept it: leading blanks, an
// optional sign, digits with the decimal comma, an optional exponent, and
// trailing blanks. Independent of the process locale.
#pragma once

#include <optional>
#include <string_view>

namespace mernix {

// The value of text, or nullopt when it is not a number (including a value
// beyond the extended range). Underflow gives zero or a denormal.
std::optional<long double> parseNumber(std::string_view text);

// parseNumber, throwing ConversionError for a text that is not a number.
long double StrToFloat(std::string_view text);

}  // namespace mernix
