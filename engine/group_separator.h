// The digit-grouping character of the number notation, one rule for the
// window and mernix-cli.
#pragma once

#include <string>
#include <string_view>

namespace mernix {

// No-break space, the grouping character that cannot be read as a decimal
// separator.
inline constexpr std::string_view kNoBreakSpace = "\u00A0";

// The first UTF-8 character of s; empty when s is.
std::string_view firstUtf8Character(std::string_view s);

// The grouping character printed for a locale whose grouping symbol is
// localeSymbol: its first character, unless that is the decimal comma or a
// full stop, which would read as a decimal separator (1,234,500 for
// 1234,5); then the no-break space. An empty symbol groups nothing.
std::string numberGroupSeparator(std::string_view localeSymbol);

}  // namespace mernix
