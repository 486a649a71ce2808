#include "cli/unit_lookup.h"

#include <algorithm>

#include "catalogue/unit_search.h"
#include "cli/utf8_text.h"

namespace mernix::cli {

namespace {

// Some names carry trailing blanks exactly as the window shows them; a
// name typed on a command line is compared without them.
std::string_view trimmedBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

template <typename Matches>
std::vector<UnitReference> unitsWhere(std::optional<int> only, Matches matches) {
    std::vector<UnitReference> found;
    const int first = only.value_or(1);
    const int last = only.value_or(kCategoryCount);
    for (int n = first; n <= last; ++n) {
        for (const UnitRow* unit : unitsInFillOrder(n))
            if (matches(*unit)) found.push_back({n, unit});
    }
    return found;
}

}  // namespace

std::vector<UnitReference> unitsNamed(std::string_view name, std::optional<int> only) {
    const std::string_view wanted = trimmedBlanks(name);
    if (wanted.empty()) return {};
    auto found = unitsWhere(only, [&](const UnitRow& unit) { return trimmedBlanks(unit.name) == wanted; });
    if (!found.empty()) return found;
    const std::string key = unitSearchKey(wanted);
    return unitsWhere(only, [&](const UnitRow& unit) { return unitSearchKey(unit.name) == key; });
}

std::vector<std::string> closestNames(std::string_view name, std::optional<int> only, std::size_t limit) {
    std::vector<std::string> names;
    if (limit == 0) return names;
    // Every unit ranked, so that a category filter still finds `limit` names.
    for (const UnitHit& hit : closestUnits(name, totalUnitCount())) {
        if (only && hit.category != *only) continue;
        std::string unitName(trimmedBlanks(hit.unit->name));
        if (std::find(names.begin(), names.end(), unitName) != names.end()) continue;
        names.push_back(std::move(unitName));
        if (names.size() == limit) break;
    }
    return names;
}

std::string unknownUnitMessage(std::string_view name, std::optional<int> only) {
    std::string message = only ? "category " + std::to_string(*only) + " has no unit named " + quoted(name)
                               : "no unit is named " + quoted(name);
    const std::vector<std::string> suggestions = closestNames(name, only, 3);
    if (suggestions.empty()) return message;
    message += "; did you mean ";
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        if (i > 0) message += i + 1 == suggestions.size() ? " or " : ", ";
        message += quoted(suggestions[i]);
    }
    return message + "?";
}

std::string categoriesOf(const std::vector<UnitReference>& units) {
    std::vector<int> numbers;
    for (const UnitReference& r : units)
        if (std::find(numbers.begin(), numbers.end(), r.category) == numbers.end()) numbers.push_back(r.category);
    std::string text = numbers.size() == 1 ? "category " : "categories ";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(numbers[i]) + " (" + std::string(categoryRecord(numbers[i]).applicationTitle) + ")";
    }
    return text;
}

}  // namespace mernix::cli
