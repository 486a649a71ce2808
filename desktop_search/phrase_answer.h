// The answer to a conversion phrase, as the desktop's search and mernix-cli
// show it: "3 аршина = 2,1336 Метр", with exactly the digits the main
// window's value field of the to-unit shows after Enter. No Qt here.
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
    std::string value;        // the to-unit's field text
    std::string title;        // "3 аршина = 2,1336 Метр"
    std::string description;  // "Длина: Аршин → Метр"
};

struct PhraseAnswer {
    PhraseChoice choice;
    std::string asked;  // "3 аршина": the number as typed into the field, the from-words as typed
    // One line for the named to-unit, or one for each usual unit of the
    // category; empty when there is nothing to convert.
    std::vector<PhraseAnswerLine> lines;
    // The error box's text (full stop included) when the number is none or
    // the conversion overflows; lines then holds what was printed before.
    std::optional<std::string> error;
};

// The units convert by the chosen set of definitions, the tables unless told
// otherwise, as the window and mernix-cli --definitions do.
PhraseAnswer answerPhrase(std::string_view phrase, const DisplayFormat& format,
                          Definitions definitions = Definitions::Tables);

// The answers the phrase's other readings give ("фунт" as "Фунт(рус.)"):
// each other from-unit to the chosen to-unit (or its first usual unit), and
// the chosen from-unit to each other to-unit of its category.
std::vector<PhraseAnswerLine> otherReadings(const PhraseAnswer& answer, const DisplayFormat& format,
                                            Definitions definitions = Definitions::Tables);

// One conversion: number typed into from's field, to's text. Nullopt when
// the window would show an error box instead of to's text.
std::optional<PhraseAnswerLine> convertOne(const UnitHit& from, const UnitHit& to, std::string_view number,
                                           std::string_view asked, const DisplayFormat& format,
                                           Definitions definitions = Definitions::Tables);

// "Длина: Аршин → Метр"; a historic unit names its column: "Аршин (старорусская)".
std::string phraseDescription(const UnitHit& from, const UnitHit& to);

}  // namespace mernix
