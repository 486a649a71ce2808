#include "engine/group_separator.h"

#include <algorithm>

namespace mernix {

std::string_view firstUtf8Character(std::string_view s) {
    if (s.empty()) return s;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t len = lead < 0x80           ? 1
                            : (lead >> 5) == 0x6  ? 2
                            : (lead >> 4) == 0xE  ? 3
                            : (lead >> 3) == 0x1E ? 4
                                                  : 1;
    return s.substr(0, std::min(len, s.size()));
}

std::string numberGroupSeparator(std::string_view localeSymbol) {
    const std::string_view first = firstUtf8Character(localeSymbol);
    if (first == "," || first == ".") return std::string(kNoBreakSpace);
    return std::string(first);
}

}  // namespace mernix
