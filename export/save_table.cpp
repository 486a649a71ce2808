/*
 * Keeps a fixed grid of strings in one vector, row after row, with reads and writes passing the
 * same bounds check.
 */
#include "export/save_table.h"

#include <stdexcept>

namespace mernix {

// A negative size counts as 0 and gives an empty table.
SaveTable::SaveTable(int columns, int rows)
    : columns_(columns < 0 ? 0 : columns),
      rows_(rows < 0 ? 0 : rows),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

std::size_t SaveTable::indexOf(int column, int row) const {
    // Each coordinate is checked by itself: in a table 3 wide, column 3 of row 0 would otherwise
    // land on index 3, column 0 of row 1.
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        throw std::out_of_range("SaveTable cell out of range");
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
}

void SaveTable::setCell(int column, int row, std::string text) { cells_[indexOf(column, row)] = std::move(text); }

const std::string& SaveTable::cell(int column, int row) const { return cells_[indexOf(column, row)]; }

int SaveTable::columns() const { return columns_; }
int SaveTable::rows() const { return rows_; }

}  // namespace mernix
