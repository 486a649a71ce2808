// The side converters a category's buttons can open.
#pragma once

#include <cstdint>

namespace mernix {

enum class SideWindow : std::uint8_t {
    None,
    AngularSpeed,         // TForm3
    AngularAcceleration,  // TForm2
    TransferRate,         // TForm4
};

inline constexpr int kSideWindowCount = 4;  // with None

}  // namespace mernix
