// Finding a unit by its name as people type it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace mernix::cli {

struct UnitReference {
    int category;
    const UnitRow* unit;
};

// Every unit named name, in category order and, within a category, in fill
// order; only category `only` when given. Names written exactly as the
// window shows them (blanks around either side ignored) win; without such a
// name, case, "ё"/"е" and Latin/Cyrillic look-alike letters do not matter.
std::vector<UnitReference> unitsNamed(std::string_view name, std::optional<int> only = std::nullopt);

// Up to `limit` different unit names closest to name, best first, for a
// "did you mean" hint; only category `only` when given.
std::vector<std::string> closestNames(std::string_view name, std::optional<int> only, std::size_t limit);

// "no unit is named 'X'; did you mean 'A', 'B' or 'C'?" and the like.
std::string unknownUnitMessage(std::string_view name, std::optional<int> only);

// "category 1 (Длина)" or "categories 3 (Время), 10 (Угол)" for the
// categories the units belong to.
std::string categoriesOf(const std::vector<UnitReference>& units);

}  // namespace mernix::cli
