// UTF-8 text to Windows-1251 bytes, through the C library's iconv.
#pragma once

#include <string>
#include <string_view>

namespace mernix {

// Every character Windows-1251 cannot hold, and every byte that is not part
// of valid UTF-8, becomes one "?"; nothing is dropped.
std::string toWindows1251(std::string_view utf8);

}  // namespace mernix
