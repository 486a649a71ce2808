/*
 * Looks up the conversions for the entered row, applies each one to x and hands the result to the
 * caller's callback; the named functions only pick the table.
 */
#include "engine/side_conversion.h"

#include "engine/conversion.h"

namespace mernix {

void ConvertSide(const SideConversionTable& table, int enteredRow, long double x, const PrintRow& print) {
    for (const SidePrint& target : table.printsFor(enteredRow)) {
        // Computed from x itself, not from the row printed before, so rounding does not build up
        // from row to row.
        const long double value = evaluate(target.fromEntered, x);
        // Must come before print: the throw leaves the loop, so neither this value nor a later row
        // reaches the callback.
        checkArithmetic(value);
        print(target.row, value);
    }
}

void ConvertAngular(int enteredRow, long double x, const PrintRow& print) {
    ConvertSide(angularConversions(), enteredRow, x, print);
}

void ConvertTransferRate(int enteredRow, long double x, const PrintRow& print) {
    ConvertSide(transferRateConversions(), enteredRow, x, print);
}

void ConvertAngular(int enteredRow, long double x, const PrintRow& print, Definitions definitions) {
    ConvertSide(angularConversions(definitions), enteredRow, x, print);
}

void ConvertTransferRate(int enteredRow, long double x, const PrintRow& print, Definitions definitions) {
    ConvertSide(transferRateConversions(definitions), enteredRow, x, print);
}

}  // namespace mernix
