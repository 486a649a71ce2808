// The catalogue and the engine speak UTF-8 in std::string_view; the windows
// speak QString. One conversion for all of them.
#pragma once

#include <QString>
#include <string_view>

namespace mernix {

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace mernix
