// The values of the shown category as text for the clipboard: one line per
// unit, its name, a tab and the value's text, so that it pastes into a
// spreadsheet as two columns.
#pragma once

#include <QString>
#include <vector>

#include "app/slot_grid.h"

namespace mernix {

// The slots of a category in the order the save writes them (columns C1 to
// C3, rows 1 to 13), then its units in rows 14 and 15, then, while the
// historic panel is open, its historic units.
std::vector<Slot> resultSlots(int category, bool historicPanelOpen);

// "name\tvalue\n" for each of resultSlots whose value field is not empty;
// the empty text when every one is. Tabs and line breaks inside a text
// (only pasting can put them there) become blanks, so that a line stays
// one row of two cells.
QString resultsText(const SlotGrid& grid, int category, bool historicPanelOpen);

}  // namespace mernix
