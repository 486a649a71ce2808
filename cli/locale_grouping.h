// The digit-grouping character of the user's locale, for the "number"
// notation when --group-sep is not given.
#pragma once

#include <string>
#include <string_view>

namespace mernix::cli {

// Reads the grouping character of the locale named by the environment
// (LC_ALL, LC_NUMERIC, LANG) and returns it in UTF-8: U+202F for glibc's
// ru_RU, empty when the locale has none or cannot be loaded. The process
// locale is back to "C" afterwards.
std::string localeGroupSeparator();

// The same conversion for a text in the given character set: UTF-8 as it
// is, anything else through iconv; empty when it cannot be converted.
std::string toUtf8(std::string_view text, const char* charset);

}  // namespace mernix::cli
