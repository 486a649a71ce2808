// Value fields that keep the texts, as a window or mernix-cli does, without
// drawing anything: what the benchmarks hand a conversion.
#pragma once

#include <array>
#include <cstring>

#include "catalogue/slot.h"
#include "engine/conversion.h"
#include "engine/float_format.h"

namespace mernix::bench {

class KeptTexts final : public ValueFields {
public:
    void ClearAllValues() override { length_.fill(0); }
    void setValueText(Slot slot, std::string_view text) override {
        const int i = slotIndex(slot);
        std::memcpy(text_[i].data(), text.data(), text.size());
        length_[i] = text.size();
    }

private:
    std::array<std::array<char, kMaxFloatTextBytes>, kSlotCount> text_{};
    std::array<std::size_t, kSlotCount> length_{};
};

}  // namespace mernix::bench
