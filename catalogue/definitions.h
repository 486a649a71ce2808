// Two sets of definitions for every unit: the tables the program has always
// printed (the default), and the units as their defining bodies fix them
// today (SI 2019, the 1959 yard and pound, the Russian measures of 1835 and
// 1899, ...). Both sets have the same slots, names and fill order; only the
// formulas differ. Each unit also carries the text and source of its exact
// definition, for the window's tooltips and the listings. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/side_conversions.h"
#include "catalogue/side_window.h"

namespace mernix {

enum class Definitions : std::uint8_t { Tables, Exact };

// "tables" / "exact", as the command line and the listings spell them.
std::string_view definitionsName(Definitions set);
std::optional<Definitions> definitionsFromName(std::string_view name);

// The unit in a slot of category n in the chosen set, or nullptr.
const UnitRow* unitAt(int n, Slot slot, Definitions set);
// The units of category n in the set, in fill order.
std::span<const UnitRow* const> unitsInFillOrder(int n, Definitions set);

// A whole category's look-up in one set, fetched once per Enter.
struct DefinitionSetView {
    std::span<const UnitRow* const> bySlot;  // kSlotCount entries, nullptr where empty
    std::span<const UnitRow* const> fillOrder;
};
DefinitionSetView definitionSet(int n, Definitions set);

// How a unit is defined exactly: a short text ("3 аршина"; empty when the
// value itself is the definition) and who defines it ("указ 1835 г.").
struct UnitDefinition {
    std::string_view text;
    std::string_view source;
    // For a unit whose conversion is not a plain factor (temperatures, the
    // period), the tables' own rule where it differs from the exact one.
    std::string_view tablesText;
};
UnitDefinition unitDefinition(int n, Slot slot);

// What one unit is worth in the base unit by a formula that is a plain
// factor; nullopt for an offset (temperatures) or a reciprocal (the period).
std::optional<long double> oneUnitInBase(const Formula& toBase);

// The category's base unit as the tooltips write it ("м", "г").
std::string_view baseUnitSymbol(int n);

// The side windows' tables in the chosen set.
const SideConversionTable& angularConversions(Definitions set);
const SideConversionTable& transferRateConversions(Definitions set);
// The counterpart in set of one of the tables' side tables (a window knows
// only its table).
const SideConversionTable& sideConversionsIn(const SideConversionTable& tables, Definitions set);

// The tooltip (and accessible description) of a unit's name field, e.g.
// "Сажень: 3 аршина = 2,1336 м (указ 1835 г.)" in the exact set, or
// "Сажень: в таблицах 2,133562 м; по определению 2,1336 м (3 аршина,
// указ 1835 г.)" in the tables where the two differ. Empty for an empty slot.
std::string unitDefinitionTip(int n, Slot slot, Definitions set);

// How row (from 1) of a side window is defined exactly, in the unit of its
// first row; throws std::out_of_range for a row or window it does not have.
UnitDefinition sideRowDefinition(SideWindow window, int row);
// The unit of a side window's first row as its tooltips write it ("рад/с").
std::string_view sideBaseUnitSymbol(SideWindow window);
// The tooltip of a side window's row, written as a unit's in the main window:
// "Оборотов в секунду: 2π рад/с = 6,28318530717959 рад/с (СИ)", and in the
// tables, where they differ, "в таблицах 6,283185308 рад/с; по определению ...".
std::string sideRowDefinitionTip(SideWindow window, int row, std::string_view unitName, Definitions set);

}  // namespace mernix
