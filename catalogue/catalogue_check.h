// The rules every category record must keep, checked where the catalogue's
// index is built: a record that breaks one stops the program at its first
// look-up instead of silently dropping or hiding a unit.
#pragma once

#include <span>
#include <stdexcept>

#include "catalogue/catalogue.h"

namespace mernix {

// What a broken record is reported with; its text names the category and
// the slot.
struct CatalogueFault : std::logic_error {
    using std::logic_error::logic_error;
};

// Checks the records of the index, numbered 1, 2, ... in order:
// - every unit sits in a slot of the grid whose value field has a key
//   handler, and no two units of a category share a slot;
// - a written fill order lists every unit's slot exactly once and no other
//   slot;
// - every unit's row lies wholly inside the category's client area;
// - a side-window button is shown exactly when it opens a window, and then
//   covers no field the category shows.
// Throws CatalogueFault at the first rule broken.
void checkCategoryRecords(std::span<const CategoryRecord> records);

}  // namespace mernix
