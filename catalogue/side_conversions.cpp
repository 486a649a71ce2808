#include "catalogue/side_conversions.h"

#include <stdexcept>

namespace mernix {
namespace {

// The constants as the windows' authors wrote them: 2π and π to ten digits,
// π ÷ 200 to ten digits, and a radians-to-grads factor that is neither
// 200 ÷ π nor the reciprocal of 0.01570796327.
constexpr SidePrint kAngular[] = {
    // Entered in radians.
    {2, X.div(6.283185308L)},
    {3, X.mul(180.0L).div(3.141592654L)},
    {4, X.mul(63.6619773095026L)},
    // Revolutions.
    {1, X.mul(6.283185308L)},
    {3, X.mul(360.0L)},
    {4, X.mul(400.0L)},
    // Degrees.
    {1, X.mul(3.141592654L).div(180.0L)},
    {2, X.div(360.0L)},
    {4, X.mul(400.0L).div(360.0L)},
    // Grads.
    {1, X.mul(0.01570796327L)},
    {3, X.mul(360.0L).div(400.0L)},
    {2, X.div(400.0L)},
};

// Kilo, mega and giga are 1024, 1024² and 1024³; a byte is 8 bits. The
// small constants are 2^-17, 2^-7 and 2^-27 exactly.
constexpr SidePrint kTransferRate[] = {
    // бит/с
    {2, X.div(1024.0L)},
    {3, X.div(1048576.0L)},
    {4, X.div(1073741824.0L)},
    {5, X.div(8.0L)},
    {6, X.div(8192.0L)},
    {7, X.div(8388608.0L)},
    {8, X.div(8589934592.0L)},
    // Кбит/с
    {1, X.mul(1024.0L)},
    {3, X.div(1024.0L)},
    {4, X.div(1048576.0L)},
    {5, X.mul(1024.0L).div(8.0L)},
    {6, X.div(8.0L)},
    {7, X.div(8192.0L)},
    {8, X.div(8388608.0L)},
    // Мбит/с
    {1, X.mul(1024.0L).mul(1024.0L)},
    {2, X.mul(1024.0L)},
    {4, X.div(1024.0L)},
    {5, X.div(0.00000762939453125L)},
    {6, X.div(0.0078125L)},
    {7, X.div(8.0L)},
    {8, X.div(8192.0L)},
    // Гбит/с
    {1, X.mul(1024.0L).mul(1024.0L).mul(1024.0L)},
    {2, X.mul(1024.0L).mul(1024.0L)},
    {3, X.mul(1024.0L)},
    {5, X.div(7.450580596923828125e-9L)},
    {6, X.div(0.00000762939453125L)},
    {7, X.div(0.0078125L)},
    {8, X.div(8.0L)},
    // Б/с
    {1, X.mul(8.0L)},
    {2, X.mul(8.0L).div(1024.0L)},
    {3, X.mul(8.0L).div(1048576.0L)},
    {4, X.mul(7.450580596923828125e-9L)},
    {6, X.div(1024.0L)},
    {7, X.div(1048576.0L)},
    {8, X.div(1073741824.0L)},
    // КБ/с
    {1, X.mul(8.0L).mul(1024.0L)},
    {2, X.mul(8.0L)},
    {3, X.mul(8.0L).div(1024.0L)},
    {4, X.mul(0.00000762939453125L)},
    {5, X.mul(1024.0L)},
    {7, X.div(1024.0L)},
    {8, X.div(1048576.0L)},
    // МБ/с
    {1, X.mul(8.0L).mul(1024.0L).mul(1024.0L)},
    {2, X.mul(8.0L).mul(1024.0L)},
    {3, X.mul(8.0L)},
    {4, X.mul(8.0L).div(1024.0L)},
    {5, X.mul(1024.0L).mul(1024.0L)},
    {6, X.mul(1024.0L)},
    {8, X.div(1024.0L)},
    // ГБ/с
    {1, X.mul(8.0L).mul(1024.0L).mul(1024.0L).mul(1024.0L)},
    {2, X.mul(8.0L).mul(1024.0L).mul(1024.0L)},
    {3, X.mul(8.0L).mul(1024.0L)},
    {4, X.mul(8.0L)},
    {5, X.mul(1024.0L).mul(1024.0L).mul(1024.0L)},
    {6, X.mul(1024.0L).mul(1024.0L)},
    {7, X.mul(1024.0L)},
};

constexpr SideConversionTable kAngularTable{4, kAngular};
constexpr SideConversionTable kTransferRateTable{8, kTransferRate};

// Every entered row prints each other row once.
constexpr bool complete(const SideConversionTable& table) {
    if (table.prints.size() != static_cast<std::size_t>(table.rowCount * (table.rowCount - 1))) return false;
    for (int entered = 1; entered <= table.rowCount; ++entered) {
        for (int target = 1; target <= table.rowCount; ++target) {
            int times = 0;
            for (int i = 0; i < table.rowCount - 1; ++i)
                times += table.prints[static_cast<std::size_t>((entered - 1) * (table.rowCount - 1) + i)].row == target;
            if (times != (target == entered ? 0 : 1)) return false;
        }
    }
    return true;
}
static_assert(complete(kAngularTable) && complete(kTransferRateTable));

}  // namespace

std::span<const SidePrint> SideConversionTable::printsFor(int enteredRow) const {
    if (enteredRow < 1 || enteredRow > rowCount) throw std::out_of_range("no such row");
    const auto group = static_cast<std::size_t>(rowCount - 1);
    return prints.subspan(static_cast<std::size_t>(enteredRow - 1) * group, group);
}

const SideConversionTable& angularConversions() { return kAngularTable; }

const SideConversionTable& transferRateConversions() { return kTransferRateTable; }

}  // namespace mernix
