// The settings window's three lists and what their selected positions mean:
// the one place that turns list items into a DisplayFormat.
#pragma once

#include "engine/display_format.h"

namespace mernix {

// "Обычный", "Экспоненциальный", "Фиксированный", "Числовой": item i is the
// notation kFloatFormats[i].
inline constexpr int kNotationItemCount = kFloatFormatCount;
// Items "1" to "15"; item "n" (index n − 1) gives precision n + 1.
inline constexpr int kPrecisionItemCount = 15;
// Items "0" to "15"; item "n" (index n) gives digits n.
inline constexpr int kDigitsItemCount = 16;

constexpr int precisionOfItem(int index) { return index + 2; }
constexpr int digitsOfItem(int index) { return index; }

// The precisions and digits counts the lists offer.
inline constexpr int kLowestListedPrecision = precisionOfItem(0);
inline constexpr int kHighestListedPrecision = precisionOfItem(kPrecisionItemCount - 1);
inline constexpr int kHighestListedDigits = digitsOfItem(kDigitsItemCount - 1);

// The selected item of each of the three lists; -1 means no item selected.
struct DisplayChoice {
    int formatIndex = -1;
    int precisionIndex = -1;
    int digitsIndex = -1;
    friend bool operator==(const DisplayChoice&, const DisplayChoice&) = default;
};

// "Обычный", "4" and "3".
inline constexpr DisplayChoice kDefaultDisplayChoice{0, 3, 3};

// Copies the choice into the record: a notation index outside the list
// leaves the notation as it was; no selected item counts as index -1. The
// grouping character is not the lists' and stays as it was.
void LoadDisplayFormat(DisplayFormat& target, const DisplayChoice& choice);

}  // namespace mernix
