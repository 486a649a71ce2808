// A place of the main window's slot grid: column C1, C2, C3 (rows 1..15)
// or historic column H1, H2 (rows 1..14).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mernix {

enum class Column : std::uint8_t { C1, C2, C3, H1, H2 };

struct Slot {
    Column column;
    std::uint8_t row;
    friend constexpr bool operator==(Slot, Slot) = default;
};

constexpr Slot C1(int r) { return {Column::C1, static_cast<std::uint8_t>(r)}; }
constexpr Slot C2(int r) { return {Column::C2, static_cast<std::uint8_t>(r)}; }
constexpr Slot C3(int r) { return {Column::C3, static_cast<std::uint8_t>(r)}; }
constexpr Slot H1(int r) { return {Column::H1, static_cast<std::uint8_t>(r)}; }
constexpr Slot H2(int r) { return {Column::H2, static_cast<std::uint8_t>(r)}; }

inline constexpr int kMainRows = 15;
inline constexpr int kHistoricRows = 14;

inline constexpr Column kMainColumns[] = {Column::C1, Column::C2, Column::C3};
constexpr bool isMainColumn(Column c) { return c == Column::C1 || c == Column::C2 || c == Column::C3; }
constexpr int rowsOf(Column c) { return isMainColumn(c) ? kMainRows : kHistoricRows; }
constexpr bool isValid(Slot s) { return s.row >= 1 && s.row <= rowsOf(s.column); }

// Slot order: C1 rows down, then C2, C3, H1, H2. Returns a dense index
// 0..72 (45 main slots, then 28 historic) used for look-up tables.
constexpr int slotIndex(Slot s) {
    switch (s.column) {
        case Column::C1: return s.row - 1;
        case Column::C2: return 15 + s.row - 1;
        case Column::C3: return 30 + s.row - 1;
        case Column::H1: return 45 + s.row - 1;
        case Column::H2: return 59 + s.row - 1;
    }
    return -1;
}
inline constexpr int kSlotCount = 73;

// The 63 value fields a category may use each have a key handler; H2 rows
// 5 to 14 belong to no category: their fields have none and are never shown.
constexpr bool hasKeyHandler(Slot s) { return !(s.column == Column::H2 && s.row > 4); }

constexpr Slot slotFromIndex(int i) {
    if (i < 15) return C1(i + 1);
    if (i < 30) return C2(i - 15 + 1);
    if (i < 45) return C3(i - 30 + 1);
    if (i < 59) return H1(i - 45 + 1);
    return H2(i - 59 + 1);
}

// The value field's number in the main window ("Edit1" .. "Edit146").
int valueFieldNumber(Slot s);
// The name field's number ("Edit14" .. "Edit147").
int nameFieldNumber(Slot s);

// "C1:4", "H2:1".
std::string slotToString(Slot s);
// Parses "C1:4" (also lower case); nullopt when not a slot of the grid.
std::optional<Slot> slotFromString(std::string_view text);

}  // namespace mernix
