#include "catalogue/unit_tables.h"

namespace mernix::units {

std::span<const UnitRow> pressure() { return {}; }
std::span<const UnitRow> density() { return {}; }
std::span<const UnitRow> dynamicViscosity() { return {}; }
std::span<const UnitRow> kinematicViscosity() { return {}; }

}  // namespace mernix::units
