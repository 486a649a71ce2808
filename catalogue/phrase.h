// Conversion phrases as people type them into a desktop search or a
// terminal: "3 аршина в метрах", "5 футов в см", "1,5 пуда", "10 km/h -> mph".
// A phrase is an optional number, the unit to convert from and, after "в",
// "->", "=" or nothing, the unit to convert to. Old texts give a quantity in
// several units, "2 аршина 5 вершков", "5 ft 3 in", "5'3\"": each part has
// its number, with "и", "+" or a comma between or nothing. The answer may be
// asked in several units too: "в аршинах и вершках", "in feet and inches".
// Units are found by their catalogue names as the unit search matches them,
// by the symbols and other names of phrase_words.cpp, and in any Russian case
// or number. No Qt here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_search.h"

namespace mernix {

// One number with its unit's words, or a unit's words alone.
struct PhraseTerm {
    std::string number;          // as typed; empty: none
    std::string text;            // the unit's words as typed ("аршина")
    std::vector<UnitHit> units;  // every unit the words may name, the most likely first
};

// What the words of a phrase name, before a unit is chosen.
struct PhraseParts {
    std::string number;    // as typed ("1.5", "2,5"); empty: none, 1 is meant
    std::string fromText;  // the from-unit's words as typed ("аршина")
    std::string toText;    // the to-units' words as typed; empty: none
    // Every unit the first part and the first to-unit may name, the most
    // likely first.
    std::vector<UnitHit> from;
    std::vector<UnitHit> to;
    // Every part of the quantity, the first included ("2 аршина", "5 вершков"),
    // and every unit the answer is asked in ("аршинах", "вершках").
    std::vector<PhraseTerm> amounts;
    std::vector<PhraseTerm> targets;
    // Why the words are no quantity although they name units: a part without
    // a number; empty when they are one.
    std::string refusal;
    std::string refusalInRussian;  // the same, for the window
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
    Refused,        // a quantity of several parts that does not add up: PhraseChoice::refusal says why
};

// A part of the quantity with the unit chosen for it.
struct PhraseAmount {
    std::string number;  // as typed into a value field (decimal comma); "1" when none was typed
    std::string text;    // number and words as typed: "5 вершков"
    UnitHit unit;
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
    // Every part of the quantity (the first is from) and every unit of the
    // answer, largest first (the first is to; empty when none is named).
    std::vector<PhraseAmount> amounts;
    std::vector<UnitHit> targets;
    // Which part is wrong and why, for PhraseVerdict::Refused in English as mernix-cli
    // writes its messages, and in Russian for the window.
    std::string refusal;
    std::string refusalInRussian;
};

PhraseChoice choosePhraseUnits(std::string_view utf8);

// A system of measures a unit belongs to, for the word that fits several:
// the old Russian measures, the old European ones, or the others.
enum class MeasureSystem { Main, OldRussian, OldEuropean };
MeasureSystem measureSystem(const UnitHit& unit);

// The units a run of words names as a phrase reads it (symbols, other names,
// case endings, English words: "фт", "ft", "футов", "feet"), the most likely
// first; empty when it names none. The window's unit search lists these
// before the names that merely contain the text.
std::vector<UnitHit> unitsNamedByWords(std::string_view utf8);

// The units an answer lists when the phrase names no to-unit: up to `limit`
// of the category's usual units, the from-unit left out.
std::vector<UnitHit> usualTargets(const UnitHit& from, std::size_t limit = 5);

// The number a phrase means as typed into a value field: the full stop as
// the decimal comma; "1" when the phrase has none.
std::string phraseNumberAsTyped(const PhraseParts& parts);

}  // namespace mernix
