// The main window's value fields as the tests see them: the text the
// conversion printed into each slot, the order of the writes and the
// number of clears.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/slot.h"
#include "engine/conversion.h"

namespace mernix::testing {

class RecordingFields : public ValueFields {
public:
    std::map<int, std::string> texts;  // slot index -> text; missing: empty
    std::vector<Slot> writeOrder;
    int clears = 0;

    void ClearAllValues() override {
        texts.clear();
        ++clears;
    }
    void setValueText(Slot s, std::string_view t) override {
        texts[slotIndex(s)] = std::string(t);
        writeOrder.push_back(s);
    }
    std::string at(Slot s) const {
        const auto it = texts.find(slotIndex(s));
        return it == texts.end() ? std::string() : it->second;
    }
};

}  // namespace mernix::testing
