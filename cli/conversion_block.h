// One conversion as the command line prints it: Enter in a slot, then one
// row "SLOT<TAB>TEXT<TAB>NAME" per unit of the category in fill order, with
// exactly the texts the main window's value fields would show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/slot.h"
#include "cli/output_buffer.h"
#include "cli/recorded_fields.h"
#include "engine/conversion.h"
#include "engine/display_format.h"

namespace mernix::cli {

class ConversionBlock {
public:
    ConversionBlock(OutputBuffer& out, DisplayFormat format, Definitions definitions = Definitions::Tables);

    // Converts text entered in slot of category (a slot that holds a unit)
    // and writes the block. Returns the error message the window would show
    // (full stop included): for a text that is not a number nothing is
    // written; for an arithmetic error the rows are written as the window
    // shows them, filled up to the failing slot and empty after it.
    std::optional<std::string> write(int category, Slot slot, std::string_view text);

private:
    void writeRows(int category);

    OutputBuffer& out_;
    DisplayFormat format_;
    Definitions definitions_;
    Conversion conversion_;
    RecordedFields fields_;
    std::array<std::string, kSlotCount> slotText_;  // "C1:4", made once
};

}  // namespace mernix::cli
