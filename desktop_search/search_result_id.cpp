#include "desktop_search/search_result_id.h"

#include <vector>

#include "catalogue/catalogue.h"

namespace mernix {

namespace {

constexpr std::size_t kLongestPart = 256;
// No old text gives a length in more than a handful of units.
constexpr std::size_t kMostMixedUnits = 8;

// The first `count` ":"-separated parts, and the rest (which may hold ":").
std::optional<std::vector<std::string_view>> splitParts(std::string_view id, std::size_t count) {
    std::vector<std::string_view> parts;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t colon = id.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        parts.push_back(id.substr(0, colon));
        id.remove_prefix(colon + 1);
    }
    parts.push_back(id);
    return parts;
}

std::optional<int> categoryOf(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > kCategoryCount) return std::nullopt;
    return n;
}

std::optional<UnitHit> unitIn(int category, std::string_view column, std::string_view row) {
    const std::optional<Slot> slot = slotFromString(std::string(column) + ":" + std::string(row));
    if (!slot) return std::nullopt;
    const UnitRow* unit = unitAt(category, *slot);
    if (unit == nullptr) return std::nullopt;
    return UnitHit{category, unit};
}

}  // namespace

std::string searchResultId(const PhraseAnswerLine& line, std::string_view number, std::string_view asked) {
    std::string to = slotToString(line.to.unit->slot);
    for (std::size_t k = 1; k < line.mixed.size(); ++k) {
        std::string slot = slotToString(line.mixed[k].unit->slot);
        slot[slot.find(':')] = '.';
        to += "+" + slot;
    }
    if (line.namesToVariant) to += "!";
    return std::to_string(line.from.category) + ":" + slotToString(line.from.unit->slot) + ":" + to + ":" +
           std::string(number) + ":" + std::string(asked);
}

std::optional<SearchResult> readSearchResultId(std::string_view id) {
    // N, from column, from row, to column, to row, number; then the asked text.
    const auto parts = splitParts(id, 6);
    if (!parts) return std::nullopt;
    const auto& p = *parts;
    const std::optional<int> category = categoryOf(p[0]);
    if (!category) return std::nullopt;
    const std::optional<UnitHit> from = unitIn(*category, p[1], p[2]);
    // The to-row, then "+COLUMN.ROW" for each further unit, then "!".
    std::string_view toRow = p[4];
    SearchResult result{};
    if (toRow.ends_with('!')) {
        result.namesToVariant = true;
        toRow.remove_suffix(1);
    }
    std::vector<std::string_view> more;
    while (true) {
        const std::size_t plus = toRow.rfind('+');
        if (plus == std::string_view::npos) break;
        more.insert(more.begin(), toRow.substr(plus + 1));
        toRow = toRow.substr(0, plus);
    }
    const std::optional<UnitHit> to = unitIn(*category, p[3], toRow);
    if (!from || !to || p[5].empty() || p[5].size() > kLongestPart || p[6].size() > kLongestPart) return std::nullopt;
    if (!more.empty()) {
        if (more.size() > kMostMixedUnits) return std::nullopt;
        result.mixed.push_back(*to);
        for (std::string_view slot : more) {
            const std::size_t dot = slot.find('.');
            if (dot == std::string_view::npos) return std::nullopt;
            const std::optional<UnitHit> unit = unitIn(*category, slot.substr(0, dot), slot.substr(dot + 1));
            if (!unit) return std::nullopt;
            result.mixed.push_back(*unit);
        }
    }
    result.from = *from;
    result.to = *to;
    result.number = std::string(p[5]);
    result.asked = std::string(p[6]);
    return result;
}

std::optional<PhraseAnswerLine> searchResultLine(const SearchResult& result, const DisplayFormat& format,
                                                 Definitions definitions) {
    std::optional<PhraseAnswerLine> line =
        result.mixed.empty()
            ? convertOne(result.from, result.to, result.number, result.asked, format, definitions)
            : convertMixed(result.from, result.mixed, result.number, result.asked, format, definitions);
    if (line && result.namesToVariant && line->mixed.empty()) {
        line->namesToVariant = true;
        line->title = lineTitle(*line);
    }
    return line;
}

}  // namespace mernix
