// Finding a unit by the name its name field shows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace mernix::cli {

struct UnitReference {
    int category;
    const UnitRow* unit;
};

// Every unit named name (blanks around either side ignored), in category
// order and, within a category, in fill order; only category `only` when
// given.
std::vector<UnitReference> unitsNamed(std::string_view name, std::optional<int> only = std::nullopt);

}  // namespace mernix::cli
