// A slot that holds no unit in a category but could: tests that need an
// empty slot take it from the catalogue instead of naming one, so that a
// unit added to that slot later does not break them.
#pragma once

#include <stdexcept>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/main_window_places.h"

namespace mernix::testing {

// The first main-column slot of category n, in slot order, without a unit,
// whose fields lie inside the window and under none of its buttons.
inline Slot freeSlotOf(int n) {
    const CategoryRecord& record = categoryRecord(n);
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot s = slotFromIndex(i);
        if (!isMainColumn(s.column) || unitAt(n, s) != nullptr) continue;
        const ClientRect value = valueFieldPlace(s);
        if (value.y + value.height > record.clientHeight) continue;
        const auto covered = [&](std::string_view caption, ClientRect button) {
            return !caption.empty() && (overlaps(button, value) || overlaps(button, nameFieldPlace(s)));
        };
        if (covered(record.button4Caption, kButton4Place) || covered(record.button5Caption, kButton5Place)) continue;
        return s;
    }
    throw std::logic_error("category " + std::to_string(n) + " has no free slot");
}

}  // namespace mernix::testing
