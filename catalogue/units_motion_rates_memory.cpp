#include "catalogue/unit_tables.h"

namespace mernix::units {

std::span<const UnitRow> angle() { return {}; }
std::span<const UnitRow> speed() { return {}; }
std::span<const UnitRow> memorySize() { return {}; }
std::span<const UnitRow> acceleration() { return {}; }
std::span<const UnitRow> frequency() { return {}; }
std::span<const UnitRow> molarVolume() { return {}; }
std::span<const UnitRow> massFlow() { return {}; }
std::span<const UnitRow> volumeFlow() { return {}; }

}  // namespace mernix::units
