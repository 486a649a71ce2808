#include "engine/conversion.h"

#include <cmath>

#include "catalogue/catalogue.h"
#include "engine/errors.h"
#include "engine/float_format.h"
#include "engine/number_parser.h"

namespace mernix {

void checkArithmetic(long double v) {
    if (std::isnan(v)) throw ArithmeticError(std::string(kInvalidOperationMessage));
    if (std::isinf(v)) throw ArithmeticError(std::string(kOverflowMessage));
}

void Conversion::enter(int categoryNumber, Slot slot, std::string_view text, ValueFields& fields,
                       const DisplayFormat& format, Definitions definitions) {
    EnteredValue = StrToFloat(text);
    // One look-up of the category in the set; the rest are array reads.
    const DefinitionSetView set = definitionSet(categoryNumber, definitions);
    const UnitRow* entered = isValid(slot) ? set.bySlot[static_cast<std::size_t>(slotIndex(slot))] : nullptr;
    if (entered == nullptr) return;
    fields.ClearAllValues();

    // An overflow here leaves BaseValue as it was.
    const long double base = evaluate(entered->toBase, EnteredValue);
    checkArithmetic(base);
    BaseValue = base;

    char buf[kMaxFloatTextBytes];
    for (const UnitRow* unit : set.fillOrder) {
        const long double shown = evaluate(unit->fromBase, BaseValue);
        checkArithmetic(shown);  // ends the fill at this slot
        fields.setValueText(unit->slot, std::string_view(buf, FloatToStrF(buf, shown, format)));
    }
}

}  // namespace mernix
