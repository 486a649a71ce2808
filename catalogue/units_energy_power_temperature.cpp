#include "catalogue/unit_tables.h"

namespace mernix::units {

std::span<const UnitRow> energy() { return {}; }
std::span<const UnitRow> power() { return {}; }
std::span<const UnitRow> temperature() { return {}; }

}  // namespace mernix::units
