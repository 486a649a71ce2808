// Finding units by name, as people type them: any part of the name, case,
// "ё"/"е" and the Latin letters that look Cyrillic all alike. Shared by the
// window's search box and the command line. No Qt here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace mernix {

// Lower case, "ё" as "е", Latin look-alike letters as their Cyrillic
// counterparts, outer blanks trimmed. Bytes that are not UTF-8 become U+FFFD,
// so that a key is always valid UTF-8 and a byte search in keys only ever
// matches whole characters.
std::string unitSearchKey(std::string_view utf8);

struct UnitHit {
    int category;  // 1..30
    const UnitRow* unit;
};

// Units whose name contains the query (compared by search keys), in category
// order then fill order. An empty query is contained in every name.
std::vector<UnitHit> findUnits(std::string_view query);

// Units whose names are closest to the query (edit distance of search keys,
// counted in characters), best first, at most `limit`. Equal distances keep
// category order then fill order. Only the first 256 characters of the query
// count.
std::vector<UnitHit> closestUnits(std::string_view query, std::size_t limit);

}  // namespace mernix
