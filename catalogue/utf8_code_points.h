// UTF-8 text as code points and back, for the look-ups that compare
// characters rather than bytes (the unit search, conversion phrases).
#pragma once

#include <string>
#include <string_view>

namespace mernix {

// Each character of text; a byte that starts no valid character (a stray
// continuation byte, an overlong form, a surrogate, a cut sequence) becomes
// U+FFFD, so any bytes decode.
std::u32string decodeUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t cp);
std::string encodeUtf8(std::u32string_view text);

}  // namespace mernix
