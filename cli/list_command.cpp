#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/unit_search.h"
#include "cli/commands.h"
#include "cli/utf8_text.h"

namespace mernix::cli {

namespace {

void putUnit(OutputBuffer& out, int category, const UnitRow& unit) {
    out.put(std::to_string(category));
    out.put('\t');
    out.put(slotToString(unit.slot));
    out.put('\t');
    out.put(unit.name);
    out.put('\n');
}

}  // namespace

int runList(const Invocation& inv, OutputBuffer& out) {
    if (inv.search) {
        // The window's search: any part of the name, as people type it.
        bool any = false;
        for (const UnitHit& hit : findUnits(*inv.search)) {
            if (inv.category && hit.category != *inv.category) continue;
            putUnit(out, hit.category, *hit.unit);
            any = true;
        }
        if (!any) {
            reportError(out, "mernix-cli: no unit name contains " + quoted(*inv.search) +
                                 (inv.category ? " in category " + std::to_string(*inv.category) : ""));
            return 1;
        }
        return 0;
    }
    const int first = inv.category.value_or(1);
    const int last = inv.category.value_or(kCategoryCount);
    for (int n = first; n <= last; ++n)
        for (const UnitRow* unit : unitsInFillOrder(n)) putUnit(out, n, *unit);
    return 0;
}

}  // namespace mernix::cli
