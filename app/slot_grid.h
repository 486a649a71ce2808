// The slot grid of the main window: for each of the 73 slots a value field
// and, to its right, a read-only name field, named "Edit1" .. "Edit147"
// (there is no Edit127) and placed at their pixels.
#pragma once

#include <QLineEdit>
#include <array>

#include "app/value_field.h"
#include "catalogue/main_window_places.h"
#include "catalogue/slot.h"

namespace mernix {

class SlotGrid {
public:
    // Creates the 146 fields as children of parent (the client area), all
    // value fields hidden and all name texts empty.
    explicit SlotGrid(QWidget* parent);

    // The value field of a slot; H2 rows 5 to 14 have one too, never shown.
    QLineEdit* valueField(Slot slot) const { return values_[slotIndex(slot)]; }
    // The slots whose value fields have a key handler (all but H2 rows 5-14).
    static bool hasKeyHandler(Slot slot);
    QLineEdit* nameField(Slot slot) const { return names_[slotIndex(slot)]; }
    // Writes a name text in a face narrow enough for the part of the field
    // that lies inside the widest client area the column is seen in.
    void setNameText(Slot slot, const QString& text);
    // Gives each value field, for a screen reader, the text of the name
    // field beside it.
    void nameValueFieldsByTheirNames();

    // ClearAllValues: empties the 63 value fields that categories use.
    void clearUsedValues();

    template <class F>
    static void forEachSlot(F&& f) {
        for (int i = 0; i < kSlotCount; ++i) f(slotFromIndex(i));
    }

private:
    std::array<QLineEdit*, kSlotCount> values_{};
    std::array<QLineEdit*, kSlotCount> names_{};
};

}  // namespace mernix
