#include "catalogue/unit_tables.h"

namespace mernix::units {

std::span<const UnitRow> momentOfInertia() { return {}; }
std::span<const UnitRow> sectionModulus() { return {}; }
std::span<const UnitRow> force() { return {}; }
std::span<const UnitRow> bendingTorque() { return {}; }
std::span<const UnitRow> dynamicMoment() { return {}; }

}  // namespace mernix::units
