// The answer to a conversion phrase, as the desktop's search and mernix-cli
// show it: "3 аршина = 2,1336 метра", with exactly the digits the main
// window's value field of the to-unit shows after Enter, and the unit's
// words agreeing with the number. A quantity of several parts is entered as
// its sum in the first part's unit; an answer in several units gives the
// largest whole ones and the rest: "1,83 м = 2 аршина 9,73 вершка". No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/definitions.h"
#include "catalogue/phrase.h"
#include "engine/display_format.h"

namespace mernix {

struct PhraseAnswerLine {
    UnitHit from;
    UnitHit to;
    // Every unit of an answer in several units, largest first (to is the
    // first); empty for an answer in one unit.
    std::vector<UnitHit> mixed;
    // The to-unit's variant is named after its words ("фунтов (рус.)"),
    // since another line has the same words.
    bool namesToVariant = false;
    std::string number;       // as typed into the from-unit's field
    std::string asked;        // "3 аршина", "10 фунтов (рус.)"
    std::string value;        // the to-unit's field text; the whole answer in several units
    std::string title;        // "3 аршина = 2,1336 метра"
    std::string description;  // "Длина: Аршин → Метр"
};

struct PhraseAnswer {
    PhraseChoice choice;
    // The number typed into the from-unit's field: the phrase's number with
    // the decimal comma, "1" when it has none, or a quantity of several
    // parts as its sum in the first part's unit, written exactly.
    std::string number;
    // "3 аршина", "2 аршина 5 вершков": the numbers and words as typed.
    std::string asked;
    // One line for the named to-units, or one for each usual unit of the
    // category; empty when there is nothing to convert.
    std::vector<PhraseAnswerLine> lines;
    // The error box's text (full stop included) when a number is none or
    // the conversion overflows; lines then holds what was printed before.
    std::optional<std::string> error;
};

// The units convert by the chosen set of definitions, the tables unless told
// otherwise, as the window and mernix-cli --definitions do.
PhraseAnswer answerPhrase(std::string_view phrase, const DisplayFormat& format,
                          Definitions definitions = Definitions::Tables);

// The answers the phrase's other readings give ("фунт" as "Фунт(рус.)"):
// each other from-unit to the chosen to-unit (or its first usual unit), and
// the chosen from-unit to each other to-unit of its category. Lines whose
// unit words meet those of another line (here or in the answer) name their
// variant: "10 фунтов (рус.) = 4,0951 килограмма".
std::vector<PhraseAnswerLine> otherReadings(const PhraseAnswer& answer, const DisplayFormat& format,
                                            Definitions definitions = Definitions::Tables);

// The rows a desktop search shows: the answer's lines, then the other
// readings, at most `most`; a row whose from-words or to-words are another
// row's names its unit's variant.
std::vector<PhraseAnswerLine> answerRows(const PhraseAnswer& answer, const DisplayFormat& format,
                                         Definitions definitions = Definitions::Tables, std::size_t most = 8);

// The title of a line from its parts: "3 аршина = 2,1336 метра".
std::string lineTitle(const PhraseAnswerLine& line);

// One conversion: number typed into from's field, to's text. Nullopt when
// the window would show an error box instead of to's text.
std::optional<PhraseAnswerLine> convertOne(const UnitHit& from, const UnitHit& to, std::string_view number,
                                           std::string_view asked, const DisplayFormat& format,
                                           Definitions definitions = Definitions::Tables);

// The same into several units, largest first: "2 аршина 9,73 вершка".
std::optional<PhraseAnswerLine> convertMixed(const UnitHit& from, const std::vector<UnitHit>& to,
                                             std::string_view number, std::string_view asked,
                                             const DisplayFormat& format,
                                             Definitions definitions = Definitions::Tables);

// A value in several units, the largest taking whole numbers and the last
// the rest in the display format, the units' words agreeing: "2 аршина 9,73
// вершка", "-1 фут 2 дюйма". baseValue is in the category's base unit.
std::string mixedUnitsText(long double baseValue, const std::vector<UnitHit>& units, const DisplayFormat& format,
                           Definitions definitions = Definitions::Tables);

// "Длина: Аршин → Метр"; a historic unit names its column: "Аршин (старорусская)".
std::string phraseDescription(const UnitHit& from, const UnitHit& to);
std::string phraseDescription(const UnitHit& from, const std::vector<UnitHit>& to);

}  // namespace mernix
