// The rules the catalogue checks where its index is built: the real records
// keep them, and a record broken in each way a hand edit can break it is
// refused with a message that names the category and the slot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_check.h"
#include "tests/free_slot.h"

namespace mernix {
namespace {

std::vector<CategoryRecord> realRecords() {
    std::vector<CategoryRecord> records;
    for (int n = 1; n <= kCategoryCount; ++n) records.push_back(categoryRecord(n));
    return records;
}

TEST(CatalogueCheck, TheCatalogueKeepsEveryRule) { EXPECT_NO_THROW(checkCategoryRecords(realRecords())); }

// A copy of the real records with one record's units or fill order
// replaced by editable copies; the record points at them once edited.
struct Edited {
    std::vector<CategoryRecord> records = realRecords();
    std::vector<UnitRow> units;
    std::vector<Slot> fillOrder;
    int unitsOwner = 0;
    int fillOrderOwner = 0;

    CategoryRecord& record(int n) { return records[static_cast<std::size_t>(n - 1)]; }
    std::vector<UnitRow>& unitsOf(int n) {
        units.assign(record(n).units.begin(), record(n).units.end());
        unitsOwner = n;
        return units;
    }
    std::vector<Slot>& fillOrderOf(int n) {
        fillOrder.assign(record(n).fillOrder.begin(), record(n).fillOrder.end());
        fillOrderOwner = n;
        return fillOrder;
    }
    const std::vector<CategoryRecord>& edited() {
        if (unitsOwner != 0) record(unitsOwner).units = units;
        if (fillOrderOwner != 0) record(fillOrderOwner).fillOrder = fillOrder;
        return records;
    }
};

struct Breakage {
    const char* what;
    std::function<void(Edited&)> edit;
    const char* message;
};

const Breakage kBreakages[] = {
    {"length's fill order forgets its last unit", [](Edited& e) { e.fillOrderOf(1).pop_back(); },
     "category 1: the fill order leaves out H2:4"},
    {"length's fill order lists a slot twice", [](Edited& e) { e.fillOrderOf(1).back() = C1(1); },
     "category 1: the fill order lists C1:1 twice"},
    {"area's fill order names a slot without a unit", [](Edited& e) { e.fillOrderOf(6).back() = H1(9); },
     "category 6: the fill order lists H1:9, which holds no unit"},
    {"a new length unit the fill order does not list",
     [](Edited& e) {
         e.unitsOf(1).push_back(UnitRow{testing::freeSlotOf(1), "Новая", {}, {}});
     },
     nullptr},  // the message names the slot the test found free
    {"a unit in H2:5, which has no key handler",
     [](Edited& e) {
         e.unitsOf(1).push_back(UnitRow{H2(5), "Новая", {}, {}});
     },
     "category 1: unit in H2:5, whose value field has no key handler"},
    {"two units in one slot", [](Edited& e) { e.unitsOf(13)[1].slot = C1(1); }, "category 13: two units in C1:1"},
    {"a unit below the client area", [](Edited& e) { e.record(13).clientHeight = 140; },
     "category 13: unit in C1:2 lies below the client area"},
    {"speed's Button4 over a unit in C3:2",
     [](Edited& e) {
         e.unitsOf(11).push_back(UnitRow{C3(2), "Новая", {}, {}});
     },
     "category 11: Button4 covers the fields of C3:2"},
    {"speed's Button5 over a unit in C3:4",
     [](Edited& e) {
         e.unitsOf(11).push_back(UnitRow{C3(4), "Новая", {}, {}});
     },
     "category 11: Button5 covers the fields of C3:4"},
    {"a button shown that opens nothing", [](Edited& e) { e.record(11).button5Opens = SideWindow::None; },
     "category 11: Button5 is shown but opens nothing"},
    {"a button that opens a window but is hidden", [](Edited& e) { e.record(17).button4Caption = {}; },
     "category 17: Button4 opens a window but is hidden"},
    {"records out of order", [](Edited& e) { std::swap(e.record(2), e.record(3)); },
     "category 3: found where category 2 belongs"},
    {"a category missing", [](Edited& e) { e.records.pop_back(); }, "29 categories, not 30"},
};

TEST(CatalogueCheck, RefusesEachBrokenRuleByCategoryAndSlot) {
    const std::string newLengthUnitLeftOut =
        "category 1: the fill order leaves out " + slotToString(testing::freeSlotOf(1));
    for (const Breakage& b : kBreakages) {
        SCOPED_TRACE(b.what);
        Edited edited;
        b.edit(edited);
        try {
            checkCategoryRecords(edited.edited());
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueFault& fault) {
            EXPECT_EQ(std::string(fault.what()), b.message ? b.message : newLengthUnitLeftOut);
        }
    }
}

}  // namespace
}  // namespace mernix
