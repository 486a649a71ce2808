// UTF-8 checks for texts that come from the user and go back out: the output
// of mernix-cli is UTF-8 even when a request was not.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mernix::cli {

// Length of the well-formed UTF-8 sequence at the start of s, 0 if there is
// none (a stray continuation byte, an overlong form, a surrogate, a cut-off
// sequence or a code point above U+10FFFF).
std::size_t utf8SequenceLength(std::string_view s);

// s with every byte that is not part of a well-formed sequence replaced by
// U+FFFD.
std::string validUtf8(std::string_view s);

// True when s is exactly one UTF-8 character.
bool isSingleUtf8Character(std::string_view s);

// A text of the command line in single quotes for a message, made valid
// UTF-8: 'мтер'.
std::string quoted(std::string_view s);

}  // namespace mernix::cli
