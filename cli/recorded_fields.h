// The main window's value fields as the command line sees them: the text the
// conversion printed into each slot, or nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/slot.h"
#include "engine/conversion.h"
#include "engine/float_format.h"

namespace mernix::cli {

class RecordedFields final : public ValueFields {
public:
    void ClearAllValues() override { length_.fill(0); }
    void setValueText(Slot slot, std::string_view text) override;

    // The slot's text; empty when the conversion did not reach it.
    std::string_view textAt(Slot slot) const {
        const int i = slotIndex(slot);
        return {text_[i].data(), length_[i]};
    }

private:
    // Fixed storage: a conversion prints up to 60 texts, and the batch runs
    // thousands of conversions, so no text is allocated.
    std::array<std::array<char, kMaxFloatTextBytes>, kSlotCount> text_{};
    std::array<std::uint8_t, kSlotCount> length_{};
};

}  // namespace mernix::cli
