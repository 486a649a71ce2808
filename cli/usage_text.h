// What --help and --version print.
#pragma once

#include <string_view>

namespace mernix::cli {

extern const std::string_view kHelpText;
extern const std::string_view kVersionText;

// Appended to every usage error, on the same line.
inline constexpr std::string_view kUsageHint = "Try 'mernix-cli --help'.";

}  // namespace mernix::cli
