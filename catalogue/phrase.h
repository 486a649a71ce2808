// Conversion phrases as people type them into a desktop search or a
// terminal: "3 аршина в метрах", "5 футов в см", "1,5 пуда", "10 km/h -> mph".
// A phrase is an optional number, the unit to convert from and, after "в",
// "->", "=" or nothing, the unit to convert to. Units are found by their
// catalogue names as the unit search matches them, by the symbols and other
// names of phrase_words.cpp, and in any Russian case or number. No Qt here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_search.h"

namespace mernix {

// What the words of a phrase name, before a unit is chosen.
struct PhraseParts {
    std::string number;    // as typed ("1.5", "2,5"); empty: none, 1 is meant
    std::string fromText;  // the from-unit's words as typed ("аршина")
    std::string toText;    // the to-unit's words as typed; empty: none
    // Every unit each part may name, the most likely first.
    std::vector<UnitHit> from;
    std::vector<UnitHit> to;
};

// The parts of a phrase, or nullopt when it is no phrase: no unit is named,
// or words are left over that name no unit. Only phrases of at most
// kLongestPhrase bytes are read.
std::optional<PhraseParts> splitPhrase(std::string_view utf8);
inline constexpr std::size_t kLongestPhrase = 256;

enum class PhraseVerdict {
    Conversion,     // from (and to, when named) chosen
    NotAPhrase,     // nothing to convert
    TwoCategories,  // the from-unit and the to-unit belong to different categories
};

// The units a phrase converts between, and those its words could also mean.
struct PhraseChoice {
    PhraseVerdict verdict = PhraseVerdict::NotAPhrase;
    PhraseParts parts;
    UnitHit from{};
    std::optional<UnitHit> to;  // none: the phrase named no to-unit
    // The other units the words fit, one per name and category, for an
    // answer to offer ("фунт": "Фунт(рус.)" beside "Фунт").
    std::vector<UnitHit> otherFrom;
    std::vector<UnitHit> otherTo;
};

PhraseChoice choosePhraseUnits(std::string_view utf8);

// The units an answer lists when the phrase names no to-unit: up to `limit`
// of the category's usual units, the from-unit left out.
std::vector<UnitHit> usualTargets(const UnitHit& from, std::size_t limit = 5);

// The number a phrase means as typed into a value field: the full stop as
// the decimal comma; "1" when the phrase has none.
std::string phraseNumberAsTyped(const PhraseParts& parts);

}  // namespace mernix
