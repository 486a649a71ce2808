#include "catalogue/unit_tables.h"

namespace mernix::units {

std::span<const UnitRow> mass() { return {}; }
std::span<const UnitRow> time() { return {}; }

}  // namespace mernix::units
