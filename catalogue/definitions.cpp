/*
 * Serves units under two sets of formulas and composes the tooltips that explain them. The first
 * look-up builds one static DefinitionIndex from the catalogue: its tables side points at the
 * catalogue's own rows, its exact side holds copies whose formulas are replaced where an exact
 * definition exists. Look-ups by slot and in fill order then read that index. Side windows bypass
 * it and choose between conversion tables directly. Tooltips of both kinds end in definitionTip,
 * which compares the values of the two sets as rounded text.
 */
#include "catalogue/definitions.h"

#include <charconv>

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "catalogue/exact_tables.h"

namespace mernix {
namespace exact {

// Position alone ties a function to its category: length() at index 0 serves category 1 and
// resistance() at index 29 serves category 30. The calls must therefore keep the order of the
// catalogue's numbers.
const CategoryDefinitions& categoryDefinitions(int n) {
    static const std::array<CategoryDefinitions, kCategoryCount> all = {
        length(),
        mass(),
        time(),
        momentOfInertia(),
        sectionModulus(),
        area(),
        volume(),
        force(),
        pressure(),
        angle(),
        speed(),
        density(),
        temperature(),
        power(),
        memorySize(),
        bendingTorque(),
        acceleration(),
        dynamicMoment(),
        frequency(),
        molarVolume(),
        massFlow(),
        volumeFlow(),
        energy(),
        dynamicViscosity(),
        kinematicViscosity(),
        current(),
        charge(),
        voltage(),
        capacitance(),
        resistance(),
    };
    if (n < 1 || n > kCategoryCount) throw std::out_of_range("no category " + std::to_string(n));
    return all[static_cast<std::size_t>(n - 1)];
}

}  // namespace exact

namespace {

// Searches the category's list from the start; nullptr means the unit has no exact entry, and its
// table formulas then stay in force. A bad n throws from categoryDefinitions.
const exact::ExactDefinition* exactEntry(int n, Slot slot) {
    for (const exact::ExactDefinition& d : exact::categoryDefinitions(n).units)
        if (d.slot == slot) return &d;
    return nullptr;
}

// Both sets of every category, indexed once: a per-Enter look-up is two
// array reads, whichever set is on.
struct SetIndex {
    std::vector<UnitRow> rows;  // exact set only; the tables' rows are the catalogue's
    // In the exact set these point into rows above, so rows must not grow or be reassigned once
    // they are taken, and a copied SetIndex would still point into the original.
    std::array<const UnitRow*, kSlotCount> bySlot{};
    std::vector<const UnitRow*> fill;
};

struct DefinitionIndex {
    std::array<SetIndex, kCategoryCount> tables;
    std::array<SetIndex, kCategoryCount> exactSet;

    DefinitionIndex() {
        for (int n = 1; n <= kCategoryCount; ++n) {
            SetIndex& t = tables[static_cast<std::size_t>(n - 1)];
            SetIndex& e = exactSet[static_cast<std::size_t>(n - 1)];
            const CategoryRecord& record = categoryRecord(n);
            // Copies slots and names along with the formulas, so the two sets can differ only in
            // what the loop below replaces.
            e.rows.assign(record.units.begin(), record.units.end());
            for (UnitRow& row : e.rows) {
                const exact::ExactDefinition* d = exactEntry(n, row.slot);
                // A unit without an entry, or with one marked keepsTable, keeps both table
                // formulas. Otherwise both directions are replaced together, so that a conversion
                // there and back stays in one set.
                if (d != nullptr && !d->keepsTable) {
                    row.toBase = d->toBase;
                    row.fromBase = d->fromBase;
                }
            }
            // The copy keeps the order of record.units, so index i is the same unit in both.
            // Pointers are taken only now that rows has its final size.
            for (std::size_t i = 0; i < e.rows.size(); ++i) {
                t.bySlot[static_cast<std::size_t>(slotIndex(record.units[i].slot))] = &record.units[i];
                e.bySlot[static_cast<std::size_t>(slotIndex(e.rows[i].slot))] = &e.rows[i];
            }
            // The catalogue has already resolved the fill order. The exact list follows it by
            // looking up each slot in e.bySlot, which must therefore be complete.
            for (const UnitRow* u : unitsInFillOrder(n)) {
                t.fill.push_back(u);
                e.fill.push_back(e.bySlot[static_cast<std::size_t>(slotIndex(u->slot))]);
            }
        }
    }

    const SetIndex& of(int n, Definitions set) const {
        if (n < 1 || n > kCategoryCount) throw std::out_of_range("no category " + std::to_string(n));
        const auto i = static_cast<std::size_t>(n - 1);
        return set == Definitions::Exact ? exactSet[i] : tables[i];
    }
};

// Building calls categoryRecord, so the catalogue's index is built and checked first; a fault
// found there comes out of this call.
const DefinitionIndex& definitionIndex() {
    static const DefinitionIndex instance;
    return instance;
}

// The angular windows with π to the full precision, in the tables' row order.
constexpr long double kPi = exact::kPi;
constexpr long double kTwoPi = exact::kTwoPi;
// Four groups of three, one for each entered row, which its own group leaves out. One revolution
// prints 2π in row 1, 360 in row 3 and 400 in row 4.
constexpr SidePrint kExactAngular[] = {
    // Entered in radians.
    {2, X.div(kTwoPi)},
    {3, X.mul(180.0L).div(kPi)},
    {4, X.mul(200.0L).div(kPi)},
    // Revolutions.
    {1, X.mul(kTwoPi)},
    {3, X.mul(360.0L)},
    {4, X.mul(400.0L)},
    // Degrees.
    {1, X.mul(kPi).div(180.0L)},
    {2, X.div(360.0L)},
    {4, X.mul(400.0L).div(360.0L)},
    // Grads.
    {1, X.mul(kPi).div(200.0L)},
    {3, X.mul(360.0L).div(400.0L)},
    {2, X.div(400.0L)},
};
constexpr SideConversionTable kExactAngularTable{4, kExactAngular};

// 15 significant digits with a decimal comma, as the window writes numbers.
// std::to_chars reads no locale: the window's process locale is the user's.
std::string tipNumber(long double v) {
    char buf[64];
    // The general format drops trailing zeros and turns to an exponent for very large or small
    // values: 2.1336 stays short, 0.00001 becomes 1e-05. Fifteen digits with sign, point and
    // exponent fit well within the buffer, so ptr marks the end of the text.
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr;
    std::string s(buf, end);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Drops trailing spaces only, so that the colon of a tooltip follows the name directly. The result
// views the caller's text.
std::string_view trimmed(std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

}  // namespace

std::optional<long double> oneUnitInBase(const Formula& f) {
    for (std::uint8_t i = 0; i < f.count; ++i) {
        const OpKind k = f.ops[i].kind;
        // With these operations the value at 1 is not a factor: x + 273.15 would give 274.15, and
        // 1 / x would give 1 whatever the unit.
        if (k == OpKind::Add || k == OpKind::Sub || k == OpKind::Reciprocal) return std::nullopt;
    }
    return evaluate(f, 1.0L);
}

std::string_view definitionsName(Definitions set) { return set == Definitions::Exact ? "exact" : "tables"; }

// Accepts the exact lower-case spellings that definitionsName returns; other text, the empty one
// included, gives nullopt.
std::optional<Definitions> definitionsFromName(std::string_view name) {
    if (name == "tables") return Definitions::Tables;
    if (name == "exact") return Definitions::Exact;
    return std::nullopt;
}

// The category is checked before the slot, so a bad n throws even when the slot is invalid too.
const UnitRow* unitAt(int n, Slot slot, Definitions set) {
    const SetIndex& s = definitionIndex().of(n, set);
    if (!isValid(slot)) return nullptr;
    return s.bySlot[static_cast<std::size_t>(slotIndex(slot))];
}

std::span<const UnitRow* const> unitsInFillOrder(int n, Definitions set) { return definitionIndex().of(n, set).fill; }

// Both spans view the static index, so they stay valid after the call and nothing is copied.
DefinitionSetView definitionSet(int n, Definitions set) {
    const SetIndex& s = definitionIndex().of(n, set);
    return {s.bySlot, s.fill};
}

UnitDefinition unitDefinition(int n, Slot slot) {
    const exact::CategoryDefinitions& c = exact::categoryDefinitions(n);
    // A slot without an entry, even one that holds no unit, gets an empty text and the category's
    // default source. Callers that care must look for the unit first, as unitDefinitionTip does.
    if (const exact::ExactDefinition* d = exactEntry(n, slot)) return {d->text, d->source, d->tablesText};
    return {{}, c.defaultSource, {}};
}

std::string_view baseUnitSymbol(int n) { return exact::categoryDefinitions(n).baseSymbol; }

const SideConversionTable& angularConversions(Definitions set) {
    return set == Definitions::Exact ? kExactAngularTable : angularConversions();
}

// The set is ignored, but the parameter gives the signature that SideDefinitions::conversions
// needs.
const SideConversionTable& transferRateConversions(Definitions) {
    // Powers of two and eight bits a byte: the tables are exact.
    return transferRateConversions();
}

// Recognises a table by its address, not its contents. A copy, or the exact angular table itself,
// comes back unchanged whichever set is asked for.
const SideConversionTable& sideConversionsIn(const SideConversionTable& tables, Definitions set) {
    if (&tables == &angularConversions()) return angularConversions(set);
    if (&tables == &transferRateConversions()) return transferRateConversions(set);
    return tables;
}

namespace {

// "Name: definition (source)", or, in the tables where they print another
// number (or follow another rule), what the tables say and then the
// definition. Each number is written once.
std::string definitionTip(std::string_view name, const std::string& symbol, const UnitDefinition& def,
                          std::optional<long double> tableValue, std::optional<long double> exactValue,
                          Definitions set) {
    std::string tip(trimmed(name));
    tip += ": ";
    // The values are compared as these texts, so a difference beyond the fifteenth digit does not
    // count as one.
    const std::string exactText = exactValue ? tipNumber(*exactValue) + " " + symbol : std::string();
    const std::string tableText = tableValue ? tipNumber(*tableValue) + " " + symbol : std::string();
    // The exact definition: "3 аршина = 2,1336 м", or the rule alone for a
    // temperature or a period.
    std::string defined(def.text);
    // With a text and a value this gives "3 аршина = 2,1336 м", with an empty text the value
    // alone, and without a value the rule alone.
    if (exactValue) {
        if (!defined.empty()) defined += " = ";
        defined += exactText;
    }
    // Stays empty when the sets agree, and both then give the same tooltip. Differing numbers,
    // such as 2,133562 and 2,1336, come before the tables' own rule.
    std::string tablesSays;
    if (tableValue && exactValue && tableText != exactText)
        tablesSays = tableText;
    else if (!def.tablesText.empty())
        tablesSays = std::string(def.tablesText);

    if (set == Definitions::Tables && !tablesSays.empty()) {
        // "в таблицах 2,133562 м; по определению 2,1336 м (3 аршина, указ 1835 г.)"
        tip += "в таблицах " + tablesSays + "; по определению ";
        // The number stands before the bracket and the defining text moves inside it; without a
        // number the rule itself takes the place before the bracket.
        if (exactValue) {
            tip += exactText + " (";
            if (!def.text.empty()) tip += std::string(def.text) + ", ";
        } else {
            tip += std::string(def.text) + " (";
        }
    } else {
        tip += defined + " (";
    }
    // Each branch above has left a bracket open, which the source closes.
    tip += std::string(def.source) + ")";
    return tip;
}

// The side windows' rows as defined: the radian of the SI and the turn, the
// degree and the grad beside it; bits and bytes with the binary multiples
// the window's tables use (what IEC 80000-13 calls kibi-, mebi- and gibi-).
constexpr UnitDefinition kAngularSpeedRows[] = {
    {"", "СИ", {}},
    {"2π рад/с", "СИ", {}},
    {"π/180 рад/с", "СИ", {}},
    {"π/200 рад/с", "СИ", {}},
};
constexpr UnitDefinition kAngularAccelerationRows[] = {
    {"", "СИ", {}},
    {"2π рад/с²", "СИ", {}},
    {"π/180 рад/с²", "СИ", {}},
    {"π/200 рад/с²", "СИ", {}},
};
// The order is that of the window's rows, as sideRowDefinition reads entry row - 1: four rows in
// bits, then four in bytes. Row 6 is 2^10 bytes, so 1024 × 8 = 8192 бит/с.
constexpr UnitDefinition kTransferRateRows[] = {
    {"", "СИ", {}},
    {"2^10 бит/с", "двоичная приставка, МЭК 80000-13", {}},
    {"2^20 бит/с", "двоичная приставка, МЭК 80000-13", {}},
    {"2^30 бит/с", "двоичная приставка, МЭК 80000-13", {}},
    {"", "МЭК 80000-13", {}},  // the value says it: 8 бит/с
    {"2^10 Б/с", "двоичная приставка, МЭК 80000-13", {}},
    {"2^20 Б/с", "двоичная приставка, МЭК 80000-13", {}},
    {"2^30 Б/с", "двоичная приставка, МЭК 80000-13", {}},
};

struct SideDefinitions {
    std::string_view baseSymbol;
    std::span<const UnitDefinition> rows;
    // A pointer to the overload that takes the set, so one tooltip function can fetch both
    // versions of a window's table.
    const SideConversionTable& (*conversions)(Definitions);
};

SideDefinitions sideDefinitions(SideWindow window) {
    switch (window) {
        case SideWindow::AngularSpeed: return {"рад/с", kAngularSpeedRows, angularConversions};
        case SideWindow::AngularAcceleration: return {"рад/с²", kAngularAccelerationRows, angularConversions};
        case SideWindow::TransferRate: return {"бит/с", kTransferRateRows, transferRateConversions};
        case SideWindow::None: break;
    }
    throw std::out_of_range("no side window");
}

// One unit of row in the unit of row 1, by the table's own print of row 1
// for a number entered in row.
long double sideRowInBase(const SideConversionTable& table, int row) {
    // A table prints no row for its own entry, so row 1 has to be answered here. For row 2 of the
    // exact angular table the loop finds X.mul(kTwoPi), which gives 2π at 1.
    if (row == 1) return 1.0L;
    for (const SidePrint& print : table.printsFor(row))
        if (print.row == 1) return evaluate(print.fromEntered, 1.0L);
    throw std::out_of_range("the table never prints row 1");
}

}  // namespace

std::string unitDefinitionTip(int n, Slot slot, Definitions set) {
    const UnitRow* table = unitAt(n, slot, Definitions::Tables);
    if (table == nullptr) return {};
    // Needs no null test: both sets are filled from the same units, so a slot found in the tables
    // is occupied here too.
    const UnitRow* exactRow = unitAt(n, slot, Definitions::Exact);
    return definitionTip(table->name, std::string(baseUnitSymbol(n)), unitDefinition(n, slot),
                         oneUnitInBase(table->toBase), oneUnitInBase(exactRow->toBase), set);
}

UnitDefinition sideRowDefinition(SideWindow window, int row) {
    const SideDefinitions d = sideDefinitions(window);
    // Rows count from 1, so row 4 is the last angular one and 0 or 5 throws there.
    if (row < 1 || row > static_cast<int>(d.rows.size())) throw std::out_of_range("no such row");
    return d.rows[static_cast<std::size_t>(row - 1)];
}

std::string_view sideBaseUnitSymbol(SideWindow window) { return sideDefinitions(window).baseSymbol; }

// Takes the definition before the values, so a bad row throws before a conversion table is read.
// Values of both sets are computed whichever is chosen; set decides only the wording.
std::string sideRowDefinitionTip(SideWindow window, int row, std::string_view unitName, Definitions set) {
    const SideDefinitions d = sideDefinitions(window);
    const UnitDefinition def = sideRowDefinition(window, row);
    return definitionTip(unitName, std::string(d.baseSymbol), def,
                         sideRowInBase(d.conversions(Definitions::Tables), row),
                         sideRowInBase(d.conversions(Definitions::Exact), row), set);
}

}  // namespace mernix
