// The identifier of a desktop search result: everything needed to show the
// result again or to open it, so that the service keeps no state between
// calls: "1:H1:7:C1:1:3:3 аршина" is category 1, from slot H1:7 to slot
// C1:1, the number 3, asked as "3 аршина". An answer in several units lists
// the others after the first to-row ("1:C1:1:H1:7+H1.8:1,83:1,83 м"); "!"
// after them names the to-unit's variant in the title. A shell hands it back
// as it got it, but anything may call, so reading it checks every part.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop_search/phrase_answer.h"

namespace mernix {

struct SearchResult {
    UnitHit from;
    UnitHit to;
    std::vector<UnitHit> mixed;  // every unit of an answer in several units; empty: one unit
    bool namesToVariant = false;
    std::string number;  // as typed into the from-unit's field
    std::string asked;   // "3 аршина"
};

std::string searchResultId(const PhraseAnswerLine& line, std::string_view number, std::string_view asked);

// Nullopt for an identifier this program did not make.
std::optional<SearchResult> readSearchResultId(std::string_view id);

// The result's line converted again; nullopt when it converts to nothing.
std::optional<PhraseAnswerLine> searchResultLine(const SearchResult& result, const DisplayFormat& format,
                                                 Definitions definitions = Definitions::Tables);

}  // namespace mernix
