#include "cli/recorded_fields.h"

#include <algorithm>
#include <cstring>

namespace mernix::cli {

void RecordedFields::setValueText(Slot slot, std::string_view text) {
    if (!isValid(slot)) return;
    const int i = slotIndex(slot);
    const std::size_t n = std::min(text.size(), text_[i].size());
    std::memcpy(text_[i].data(), text.data(), n);
    length_[i] = static_cast<std::uint8_t>(n);
}

}  // namespace mernix::cli
