// Windows' wide (UTF-16) texts to UTF-8, the encoding mernix-cli works in.
// Windows only.
#pragma once

#include <string>
#include <string_view>

namespace mernix::cli {

// A lone surrogate, which no UTF-8 text can hold, becomes U+FFFD.
std::string utf8FromWide(std::wstring_view text);

}  // namespace mernix::cli
