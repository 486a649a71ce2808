// How the answers write a unit after a number, in Russian that agrees with
// it: 1 аршин, 2 аршина, 5 аршин, 2,5 аршина. The forms are data beside the
// phrase words (unit_word_forms.cpp), one entry for every catalogue name;
// an abbreviation (км/ч, Кг/м^3) has one form for every number. The window
// keeps showing the catalogue's own names. No Qt here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalogue/unit_search.h"

namespace mernix {

struct UnitWordForms {
    std::string_view unitName;  // as the catalogue writes it, outer blanks ignored
    std::string_view one;       // after 1, 21, 101: "аршин"
    std::string_view few;       // after 2-4, 22-24: "аршина"
    std::string_view many;      // after 0, 5-20, 25: "аршин"
    std::string_view fraction;  // after a fraction, 2,5: "аршина" (genitive singular)
    // What sets the unit apart from another of the same words, "(рус.)" for
    // Фунт(рус.); named only where an answer's other row has the same word.
    std::string_view variant;
};

std::span<const UnitWordForms> unitWordForms();

// The entry of a unit, or nullptr when the table lacks it (a test forbids).
const UnitWordForms* wordFormsOf(const UnitRow& unit);

enum class NumberAgreement { One, Few, Many, Fraction };

// The form a number as printed ("21", "2,5", "1 000", "-3", "2,2E005")
// asks of the word after it.
NumberAgreement agreementOf(std::string_view printedNumber);

// The unit's words after a printed number: "метра" after "2,1336". A unit
// missing from the table keeps its catalogue name.
std::string unitWordsAfter(std::string_view printedNumber, const UnitRow& unit);

// The unit's words as one of them names it: "аршин"; its variant, if any.
std::string_view unitWord(const UnitRow& unit);
std::string_view unitVariant(const UnitRow& unit);

}  // namespace mernix
