#include "engine/conversion.h"

#include <cmath>

#include "catalogue/catalogue.h"
#include "engine/errors.h"
#include "engine/number_parser.h"

namespace mernix {

void checkArithmetic(long double v) {
    if (std::isnan(v)) throw ArithmeticError(std::string(kInvalidOperationMessage));
    if (std::isinf(v)) throw ArithmeticError(std::string(kOverflowMessage));
}

void Conversion::enter(int categoryNumber, Slot slot, std::string_view text, ValueFields& fields,
                       const DisplayChoice& choice, std::string_view groupSeparator) {
    EnteredValue = StrToFloat(text);
    const UnitRow* entered = unitAt(categoryNumber, slot);
    if (entered == nullptr) return;
    fields.ClearAllValues();

    // An overflow here leaves BaseValue as it was.
    const long double base = evaluate(entered->toBase, EnteredValue);
    checkArithmetic(base);
    BaseValue = base;

    LoadDisplayFormat(displayFormat, choice);
    char buf[kMaxFloatTextBytes];
    const auto format = static_cast<FloatFormat>(displayFormat.format);
    for (const UnitRow* unit : unitsInFillOrder(categoryNumber)) {
        const long double shown = evaluate(unit->fromBase, BaseValue);
        checkArithmetic(shown);  // ends the fill at this slot
        const std::size_t len =
            FloatToStrF(buf, shown, format, displayFormat.precision, displayFormat.digits, groupSeparator);
        fields.setValueText(unit->slot, std::string_view(buf, len));
    }
}

}  // namespace mernix
