// Whole decimal numbers of the command line and of batch requests.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace mernix::cli {

// The value of s when it is nothing but decimal digits and lies within
// [low, high]; nullopt otherwise (signs, blanks and overlong texts included).
inline std::optional<int> wholeNumberIn(std::string_view s, int low, int high) {
    if (s.empty() || s.size() > 6 || s.front() < '0' || s.front() > '9') return std::nullopt;
    int v = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || ptr != end || v < low || v > high) return std::nullopt;
    return v;
}

}  // namespace mernix::cli
