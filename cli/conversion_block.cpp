#include "cli/conversion_block.h"

#include "catalogue/catalogue.h"
#include "cli/commands.h"
#include "cli/utf8_text.h"
#include "engine/errors.h"

namespace mernix::cli {

ConversionBlock::ConversionBlock(OutputBuffer& out, DisplayFormat format, Definitions definitions)
    : out_(out), format_(std::move(format)), definitions_(definitions) {
    for (int i = 0; i < kSlotCount; ++i) slotText_[i] = slotToString(slotFromIndex(i));
}

std::optional<std::string> ConversionBlock::write(int category, Slot slot, std::string_view text) {
    fields_.ClearAllValues();
    try {
        conversion_.enter(category, slot, text, fields_, format_, definitions_);
    } catch (const ConversionError& e) {
        // The message quotes the user's text; keep the output UTF-8.
        return withFullStop(validUtf8(e.what()));
    } catch (const ArithmeticError& e) {
        writeRows(category);
        return withFullStop(e.what());
    }
    writeRows(category);
    return std::nullopt;
}

DisplayFormat withGroupSeparator(DisplayFormat format, const std::string& groupSeparator) {
    format.groupSeparator = groupSeparator;
    return format;
}

void ConversionBlock::writeRows(int category) {
    for (const UnitRow* unit : unitsInFillOrder(category)) {
        out_.put(slotText_[slotIndex(unit->slot)]);
        out_.put('\t');
        out_.put(fields_.textAt(unit->slot));
        out_.put('\t');
        out_.put(unit->name);
        out_.put('\n');
    }
}

}  // namespace mernix::cli
