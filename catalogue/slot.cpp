#include "catalogue/slot.h"

namespace mernix {

namespace {

// Value and name field numbers of a main column: rows 1..13 run in one
// block, rows 14 and 15 were added later at the end of the numbering.
struct MainColumnFields {
    int firstValue;  // value field of row 1
    int firstName;   // name field of row 1
    int row14Value;  // rows 14 and 15: value, name, value, name
};

constexpr MainColumnFields kMainFields[3] = {
    {1, 14, 136},
    {27, 40, 140},
    {53, 66, 144},
};

int fieldNumber(Slot s, bool name) {
    if (!isValid(s)) return 0;
    const int r = s.row;
    switch (s.column) {
        case Column::C1:
        case Column::C2:
        case Column::C3: {
            const MainColumnFields& f = kMainFields[static_cast<int>(s.column)];
            if (r <= 13) return (name ? f.firstName : f.firstValue) + r - 1;
            return f.row14Value + 2 * (r - 14) + (name ? 1 : 0);
        }
        case Column::H1: return 77 + 2 * r + (name ? 1 : 0);
        case Column::H2: return (r <= 10 ? 105 : 106) + 2 * r + (name ? 1 : 0);  // no Edit127
    }
    return 0;
}

}  // namespace

int valueFieldNumber(Slot s) { return fieldNumber(s, false); }
int nameFieldNumber(Slot s) { return fieldNumber(s, true); }

std::string slotToString(Slot s) {
    static constexpr const char* kColumns[] = {"C1", "C2", "C3", "H1", "H2"};
    return std::string(kColumns[static_cast<int>(s.column)]) + ":" + std::to_string(s.row);
}

std::optional<Slot> slotFromString(std::string_view text) {
    if (text.size() < 4 || text.size() > 5 || text[2] != ':') return std::nullopt;
    const char letter = text[0];
    const char digit = text[1];
    Column column;
    if ((letter == 'C' || letter == 'c') && digit >= '1' && digit <= '3') {
        column = static_cast<Column>(digit - '1');
    } else if ((letter == 'H' || letter == 'h') && (digit == '1' || digit == '2')) {
        column = digit == '1' ? Column::H1 : Column::H2;
    } else {
        return std::nullopt;
    }
    int row = 0;
    for (char ch : text.substr(3)) {
        if (ch < '0' || ch > '9') return std::nullopt;
        row = row * 10 + (ch - '0');
    }
    if (text[3] == '0') return std::nullopt;
    const Slot s{column, static_cast<std::uint8_t>(row)};
    if (!isValid(s)) return std::nullopt;
    return s;
}

}  // namespace mernix
