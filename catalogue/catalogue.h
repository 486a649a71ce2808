// The unit catalogue: 30 categories, their window layouts and their units.
// Plain constant data and look-ups over it; no Qt here, so that the command
// line, the fuzzers and the benchmarks link without a GUI.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/formula.h"
#include "catalogue/side_window.h"
#include "catalogue/slot.h"

namespace mernix {

// One unit of a category: where it sits, what its name field shows and how
// a number converts to the category's base unit and back.
struct UnitRow {
    Slot slot;
    std::string_view name;  // UTF-8, exactly as shown (trailing blanks kept)
    Formula toBase;         // x -> B
    Formula fromBase;       // B -> shown
};

enum class LayoutStart : std::uint8_t { Shown, Hidden };

// The historic panel a category offers behind ">>", if any.
struct HistoricPanelSpec {
    int widenedClientWidth = 0;  // 0: the category has no panel
    int clientHeight = 460;
    bool present() const { return widenedClientWidth != 0; }
};

struct CategoryRecord {
    std::uint8_t number;                // 1..30, the value of CategoryNumber
    std::string_view radioCaption;      // caption of RadioButton<number>
    std::uint8_t selectorColumn;        // 1..6 in the selector grid
    std::uint8_t selectorRow;           // 1..5
    std::string_view windowCaption;     // main window caption
    std::string_view applicationTitle;  // task-bar text and error-box caption
    int clientHeight;                   // client width is always 645
    LayoutStart layoutStart;
    std::span<const UnitRow> units;        // slot order: C1, C2, C3, H1, H2, rows down
    std::span<const Slot> fillOrder = {};  // empty: fill in slot order
    HistoricPanelSpec historicPanel = {};
    std::string_view button4Caption = {};  // empty: Button4 hidden
    std::string_view button5Caption = {};  // empty: Button5 hidden
    bool showsLabel4 = false;              // memory size heading above C3
    SideWindow button4Opens = SideWindow::None;
    SideWindow button5Opens = SideWindow::None;
};

inline constexpr int kCategoryCount = 30;
inline constexpr int kClientWidth = 645;

// The record of category n (1..30). Throws std::out_of_range otherwise.
const CategoryRecord& categoryRecord(int n);

// The unit in a slot of category n, or nullptr when the slot holds none.
const UnitRow* unitAt(int n, Slot slot);

// The units of category n in the order the conversion prints them.
std::span<const UnitRow* const> unitsInFillOrder(int n);

// Name-field text of a slot for category n: the unit's name, else empty.
std::string_view nameFieldText(int n, Slot slot);

// The number of units of all categories, for listings.
std::size_t totalUnitCount();

}  // namespace mernix
