#include <string>

#include "catalogue/catalogue.h"
#include "cli/commands.h"
#include "cli/conversion_block.h"
#include "cli/unit_lookup.h"
#include "cli/utf8_text.h"

namespace mernix::cli {

namespace {

struct Target {
    int category;
    Slot slot;
};

Target targetByName(const Invocation& inv) {
    const std::vector<UnitReference> found = unitsNamed(inv.unitName, inv.category);
    const std::string name = "'" + validUtf8(inv.unitName) + "'";
    if (found.empty()) {
        throw UsageError(inv.category ? "category " + std::to_string(*inv.category) + " has no unit named " + name
                                      : "no unit is named " + name + " (see mernix-cli list)");
    }
    if (found.size() > 1) {
        std::string candidates;
        for (const UnitReference& r : found) {
            if (!candidates.empty()) candidates += ", ";
            candidates += std::to_string(r.category) + ":" + slotToString(r.unit->slot);
        }
        throw UsageError(name + " names several units: " + candidates + "; choose one with --category N --slot SLOT");
    }
    return {found[0].category, found[0].unit->slot};
}

Target targetBySlot(const Invocation& inv) {
    const int category = *inv.category;
    if (unitAt(category, *inv.slot) == nullptr)
        throw UsageError("category " + std::to_string(category) + " has no unit in slot " + slotToString(*inv.slot));
    return {category, *inv.slot};
}

}  // namespace

int runConvert(const Invocation& inv, OutputBuffer& out, const std::string& groupSeparator) {
    const Target target = inv.command == Command::ConvertByName ? targetByName(inv) : targetBySlot(inv);
    ConversionBlock block(out, withGroupSeparator(inv.format, groupSeparator));
    if (const auto error = block.write(target.category, target.slot, inv.value)) {
        reportError(out, *error);
        return 1;
    }
    return 0;
}

}  // namespace mernix::cli
