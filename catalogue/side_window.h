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

// Whether a value names a SideWindow, None included. A switch without
// default, whose -Wswitch is an error in every build (with or without
// -Werror): a new window left out here stops the build, since
// kSideWindowCount, which the windows' tables are indexed by, counts only
// the windows named here.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr bool namesSideWindow(SideWindow window) {
    switch (window) {
        case SideWindow::None:
        case SideWindow::AngularSpeed:
        case SideWindow::AngularAcceleration:
        case SideWindow::TransferRate: return true;
    }
    return false;
}
#pragma GCC diagnostic pop

constexpr int countSideWindows() {
    int count = 0;
    while (namesSideWindow(static_cast<SideWindow>(count))) ++count;
    return count;
}

// The side windows with None, whose values run 0, 1, ... in order.
inline constexpr int kSideWindowCount = countSideWindows();

}  // namespace mernix
