#include "catalogue/unit_tables.h"

namespace mernix::units {

std::span<const UnitRow> current() { return {}; }
std::span<const UnitRow> charge() { return {}; }
std::span<const UnitRow> voltage() { return {}; }
std::span<const UnitRow> capacitance() { return {}; }
std::span<const UnitRow> resistance() { return {}; }

}  // namespace mernix::units
