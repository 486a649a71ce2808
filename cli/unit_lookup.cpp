#include "cli/unit_lookup.h"

namespace mernix::cli {

namespace {

// Some names carry trailing blanks exactly as the window shows them; a
// name typed on a command line is compared without them.
std::string_view trimmedBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<UnitReference> unitsNamed(std::string_view name, std::optional<int> only) {
    const std::string_view wanted = trimmedBlanks(name);
    std::vector<UnitReference> found;
    if (wanted.empty()) return found;
    const int first = only.value_or(1);
    const int last = only.value_or(kCategoryCount);
    for (int n = first; n <= last; ++n) {
        for (const UnitRow* unit : unitsInFillOrder(n))
            if (trimmedBlanks(unit->name) == wanted) found.push_back({n, unit});
    }
    return found;
}

}  // namespace mernix::cli
