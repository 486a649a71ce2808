// Search keys are built over code points: decode the UTF-8, fold each
// character, trim, encode again. The keys of all unit names are built once,
// on first use, in category order then fill order; a search is then a byte
// search in each key (keys are valid UTF-8, so a match is whole characters).
#include "catalogue/unit_search.h"

#include <algorithm>
#include <numeric>

#include "catalogue/utf8_code_points.h"

namespace mernix {

namespace {

// The Cyrillic letter a lower-case Latin letter stands for when it, or its
// capital, looks like one ("KH/мм^2" is written with Latin K and H), else 0.
char32_t cyrillicLookAlike(char32_t latinLower) {
    switch (latinLower) {
        case U'a': return U'а';
        case U'b': return U'в';
        case U'c': return U'с';
        case U'e': return U'е';
        case U'h': return U'н';
        case U'k': return U'к';
        case U'm': return U'м';
        case U'o': return U'о';
        case U'p': return U'р';
        case U't': return U'т';
        case U'x': return U'х';
        case U'y': return U'у';
        default: return 0;
    }
}

char32_t foldCharacter(char32_t cp) {
    if (cp >= U'A' && cp <= U'Z') cp += U'a' - U'A';
    if (cp >= U'a' && cp <= U'z') {
        const char32_t cyrillic = cyrillicLookAlike(cp);
        return cyrillic != 0 ? cyrillic : cp;
    }
    if (cp >= U'А' && cp <= U'Я') return cp + (U'а' - U'А');
    if (cp >= U'Ѐ' && cp <= U'Џ') cp += U'ѐ' - U'Ѐ';
    if (cp == U'ё') return U'е';
    return cp;
}

bool isBlank(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\r' || cp == U'\n' || cp == 0xA0; }

std::u32string foldedKey(std::string_view utf8) {
    std::u32string chars = decodeUtf8(utf8);
    const auto first = std::find_if_not(chars.begin(), chars.end(), isBlank);
    const auto last = std::find_if_not(chars.rbegin(), std::make_reverse_iterator(first), isBlank).base();
    std::u32string out;
    out.reserve(static_cast<std::size_t>(last - first));
    std::transform(first, last, std::back_inserter(out), foldCharacter);
    return out;
}

std::string encodeUtf8(const std::u32string& chars) {
    std::string out;
    out.reserve(chars.size() * 2);
    for (char32_t cp : chars) appendUtf8(out, cp);
    return out;
}

struct IndexedUnit {
    UnitHit hit;
    std::string key;
    std::u32string chars;
};

const std::vector<IndexedUnit>& unitIndex() {
    static const std::vector<IndexedUnit> index = [] {
        std::vector<IndexedUnit> all;
        all.reserve(totalUnitCount());
        for (int n = 1; n <= kCategoryCount; ++n) {
            for (const UnitRow* unit : unitsInFillOrder(n)) {
                std::u32string chars = foldedKey(unit->name);
                std::string key = encodeUtf8(chars);
                all.push_back({{n, unit}, std::move(key), std::move(chars)});
            }
        }
        return all;
    }();
    return index;
}

// Levenshtein distance with two rows.
std::size_t editDistance(const std::u32string& a, const std::u32string& b) {
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

std::string unitSearchKey(std::string_view utf8) { return encodeUtf8(foldedKey(utf8)); }

std::vector<UnitHit> findUnits(std::string_view query) {
    const std::string key = unitSearchKey(query);
    std::vector<UnitHit> hits;
    for (const IndexedUnit& entry : unitIndex()) {
        if (entry.key.find(key) != std::string::npos) hits.push_back(entry.hit);
    }
    return hits;
}

std::vector<UnitHit> closestUnits(std::string_view query, std::size_t limit) {
    // The distance costs query length × name length for each of the
    // catalogue's names; a query far longer than any name is no misspelling
    // of one, so its tail is dropped rather than letting a pasted megabyte
    // stall.
    constexpr std::size_t kLongestUsefulQuery = 256;
    std::u32string key = foldedKey(query);
    if (key.size() > kLongestUsefulQuery) key.resize(kLongestUsefulQuery);
    const auto& index = unitIndex();
    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, index position
    ranked.reserve(index.size());
    for (std::size_t i = 0; i < index.size(); ++i) ranked.emplace_back(editDistance(key, index[i].chars), i);
    const std::size_t count = std::min(limit, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count), ranked.end());
    std::vector<UnitHit> hits;
    hits.reserve(count);
    for (std::size_t i = 0; i < count; ++i) hits.push_back(index[ranked[i].second].hit);
    return hits;
}

}  // namespace mernix
