// Any text entered in any slot of any category ends in a fill of exactly
// the category's slots, the conversion error, or an arithmetic error with
// the slots before the failing one filled.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/display_choice.h"
#include "engine/errors.h"
#include "engine/group_separator.h"
#include "engine/number_parser.h"
#include "tests/recording_fields.h"

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mernix;
    if (size < 4) return 0;
    const int category = 1 + data[0] % kCategoryCount;
    const Slot slot = slotFromIndex(data[1] % kSlotCount);
    // Every choice the settings window's lists offer.
    DisplayFormat format;
    LoadDisplayFormat(format, DisplayChoice{data[2] % kNotationItemCount, (data[3] >> 4) % kPrecisionItemCount,
                                            data[3] % kDigitsItemCount});
    format.groupSeparator = kNoBreakSpace;
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

    Conversion conversion;
    mernix::testing::RecordingFields fields;
    fields.texts[0] = "typed";  // stays unless the conversion clears
    const auto fillOrder = unitsInFillOrder(category);
    try {
        conversion.enter(category, slot, text, fields, format);
    } catch (const ConversionError&) {
        if (parseNumber(text)) std::abort();
        if (fields.texts.size() != 1) std::abort();  // nothing changed
        return 0;
    } catch (const ArithmeticError&) {
        // A prefix of the fill order is filled, nothing else.
        std::size_t i = 0;
        while (i < fillOrder.size() && fields.texts.count(slotIndex(fillOrder[i]->slot))) ++i;
        if (fields.texts.size() != i) std::abort();
        return 0;
    }
    if (unitAt(category, slot) == nullptr) {
        if (fields.texts.size() != 1) std::abort();
        return 0;
    }
    if (fields.texts.size() != fillOrder.size()) std::abort();
    for (const UnitRow* u : fillOrder) {
        const std::string& t = fields.texts[slotIndex(u->slot)];
        if (t.empty() || t.size() > 60) std::abort();
    }
    return 0;
}
