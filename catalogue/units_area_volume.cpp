#include "catalogue/unit_tables.h"

namespace mernix::units {

std::span<const UnitRow> area() { return {}; }
std::span<const UnitRow> volume() { return {}; }

}  // namespace mernix::units
