// The digit-grouping character of the user's locale, for the "number"
// notation when --group-sep is not given.
#pragma once

#include <string>
#include <string_view>

namespace mernix::cli {

// The grouping character of the user's locale in UTF-8; empty when the
// locale has none or cannot be read.
// POSIX: the locale named by the environment (LC_ALL, LC_NUMERIC, LANG),
// U+202F for glibc's ru_RU; the process locale is back to "C" afterwards.
// Windows: the user's locale from GetLocaleInfoEx (U+00A0 for ru-RU); the
// process locale is not touched.
std::string localeGroupSeparator();

// The same conversion for a text in the given character set: UTF-8 as it
// is, anything else through iconv; empty when it cannot be converted.
// POSIX only.
std::string toUtf8(std::string_view text, const char* charset);

}  // namespace mernix::cli
