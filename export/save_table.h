// The hidden table a window fills before saving: cells of UTF-8 text,
// addressed (column, row) from 0; column 0 and row 0 are never written.
#pragma once

#include <string>
#include <vector>

namespace mernix {

class SaveTable {
public:
    SaveTable(int columns, int rows);

    void setCell(int column, int row, std::string text);
    const std::string& cell(int column, int row) const;
    int columns() const;
    int rows() const;

private:
    std::size_t indexOf(int column, int row) const;

    int columns_;
    int rows_;
    std::vector<std::string> cells_;
};

}  // namespace mernix
