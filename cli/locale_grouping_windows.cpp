#include <windows.h>

#include "cli/locale_grouping.h"
#include "cli/wide_text.h"

namespace mernix::cli {

// Windows has no nl_langinfo and its C library's locales know little of
// the user's settings: the user's own number format is in GetLocaleInfoEx.
std::string localeGroupSeparator() {
    wchar_t separator[8];  // LOCALE_STHOUSAND holds at most four characters
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, separator, 8);
    if (n <= 1) return {};
    return utf8FromWide(std::wstring_view(separator, static_cast<std::size_t>(n - 1)));
}

}  // namespace mernix::cli
