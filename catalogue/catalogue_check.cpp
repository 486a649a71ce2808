#include "catalogue/catalogue_check.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "catalogue/main_window_places.h"

namespace mernix {

namespace {

// A set of slots of the grid.
class SlotSet {
public:
    // Adds s; false when it was there already.
    bool insert(Slot s) { return !std::exchange(in_[index(s)], true); }
    bool contains(Slot s) const { return in_[index(s)]; }
    // Whether a slot can be held: inside the grid.
    static bool fits(Slot s) { return isValid(s) && slotIndex(s) >= 0; }

private:
    // Callers check fits() first; the modulo only tells the compiler that
    // the index stays inside the array.
    static std::size_t index(Slot s) { return static_cast<std::size_t>(slotIndex(s)) % kSlotCount; }
    std::array<bool, kSlotCount> in_{};
};

[[noreturn]] void fail(const CategoryRecord& r, const std::string& what) {
    throw CatalogueFault("category " + std::to_string(r.number) + ": " + what);
}

void checkUnits(const CategoryRecord& r, SlotSet& held) {
    for (const UnitRow& u : r.units) {
        if (!SlotSet::fits(u.slot)) fail(r, "a unit sits outside the slot grid");
        const std::string slot = slotToString(u.slot);
        if (!hasKeyHandler(u.slot)) fail(r, "unit in " + slot + ", whose value field has no key handler");
        if (!held.insert(u.slot)) fail(r, "two units in " + slot);
        // The historic panel widens the window but keeps its height.
        const ClientRect value = valueFieldPlace(u.slot);
        if (value.y + value.height > r.clientHeight) fail(r, "unit in " + slot + " lies below the client area");
    }
}

void checkFillOrder(const CategoryRecord& r, const SlotSet& held) {
    if (r.fillOrder.empty()) return;
    SlotSet filled;
    for (Slot s : r.fillOrder) {
        if (!SlotSet::fits(s)) fail(r, "the fill order lists a slot outside the grid");
        const std::string slot = slotToString(s);
        if (!held.contains(s)) fail(r, "the fill order lists " + slot + ", which holds no unit");
        if (!filled.insert(s)) fail(r, "the fill order lists " + slot + " twice");
    }
    for (const UnitRow& u : r.units)
        if (!filled.contains(u.slot)) fail(r, "the fill order leaves out " + slotToString(u.slot));
}

void checkButton(const CategoryRecord& r, const char* name, std::string_view caption, SideWindow opens,
                 ClientRect place) {
    if (caption.empty() != (opens == SideWindow::None))
        fail(r,
             std::string(name) + (caption.empty() ? " opens a window but is hidden" : " is shown but opens nothing"));
    if (caption.empty()) return;
    for (const UnitRow& u : r.units) {
        if (overlaps(place, valueFieldPlace(u.slot)) || overlaps(place, nameFieldPlace(u.slot)))
            fail(r, std::string(name) + " covers the fields of " + slotToString(u.slot));
    }
}

}  // namespace

void checkCategoryRecords(std::span<const CategoryRecord> records) {
    int expected = 1;
    for (const CategoryRecord& r : records) {
        if (r.number != expected) fail(r, "found where category " + std::to_string(expected) + " belongs");
        ++expected;
        SlotSet held;
        checkUnits(r, held);
        checkFillOrder(r, held);
        checkButton(r, "Button4", r.button4Caption, r.button4Opens, kButton4Place);
        checkButton(r, "Button5", r.button5Caption, r.button5Opens, kButton5Place);
    }
    if (records.size() != kCategoryCount)
        throw CatalogueFault(std::to_string(records.size()) + " categories, not " + std::to_string(kCategoryCount));
}

}  // namespace mernix
