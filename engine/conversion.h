// The conversion of the main window, without any toolkit: Enter in a value
// field reads the number, takes it to the category's base unit and prints
// every unit of the category from there.
#pragma once

#include <string_view>

#include "catalogue/definitions.h"
#include "catalogue/slot.h"
#include "engine/display_format.h"
#include "engine/float_format.h"

namespace mernix {

// The main window's value fields, as the conversion writes them.
class ValueFields {
public:
    virtual ~ValueFields() = default;
    // Empties the 63 value fields that categories use (ClearAllValues).
    virtual void ClearAllValues() = 0;
    // text is at most kMaxFloatTextBytes long.
    virtual void setValueText(Slot slot, std::string_view text) = 0;
};

class Conversion {
public:
    // Enter in the value field of slot with its text, in category
    // categoryNumber, printing in the given display format. Throws
    // ConversionError for a text that is not a number and ArithmeticError
    // for an overflow; what was filled before stays. The units convert by
    // the chosen set of definitions, the tables unless told otherwise.
    void enter(int categoryNumber, Slot slot, std::string_view text, ValueFields& fields, const DisplayFormat& format,
               Definitions definitions = Definitions::Tables);

    long double EnteredValue = 0;
    long double BaseValue = 0;
};

// Raises ArithmeticError unless v is finite.
void checkArithmetic(long double v);

}  // namespace mernix
