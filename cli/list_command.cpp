#include <string>

#include "catalogue/catalogue.h"
#include "cli/commands.h"

namespace mernix::cli {

int runList(const Invocation& inv, OutputBuffer& out) {
    const int first = inv.category.value_or(1);
    const int last = inv.category.value_or(kCategoryCount);
    for (int n = first; n <= last; ++n) {
        const std::string number = std::to_string(n);
        for (const UnitRow* unit : unitsInFillOrder(n)) {
            out.put(number);
            out.put('\t');
            out.put(slotToString(unit->slot));
            out.put('\t');
            out.put(unit->name);
            out.put('\n');
        }
    }
    return 0;
}

}  // namespace mernix::cli
