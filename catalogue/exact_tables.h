// The exact definitions, category by category, as data. A category lists
// only the units it has something to say about; a unit not listed keeps its
// table row, which is already exact (the metric multiples), with the
// category's default source. Each file of exact_*.cpp covers the categories
// of the matching units_*.cpp.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/catalogue.h"

namespace mernix::exact {

struct ExactDefinition {
    Slot slot;
    std::string_view text;    // how it is defined; empty: the value says it
    std::string_view source;  // who defines it
    bool keepsTable;          // the table's formulas are already the definition
    Formula toBase;
    Formula fromBase;
    std::string_view tablesText = {};  // see UnitDefinition::tablesText
};

// A unit worth c base units.
constexpr ExactDefinition worth(Slot s, ExtendedConstant auto c, std::string_view text, std::string_view source) {
    return {s, text, source, false, X.mul(c), B.div(c)};
}
// A unit worth 1/c of the base unit.
constexpr ExactDefinition per(Slot s, ExtendedConstant auto c, std::string_view text, std::string_view source) {
    return {s, text, source, false, X.div(c), B.mul(c)};
}
// A unit worth a/b base units, both steps kept: x × a ÷ b, and B × b ÷ a.
constexpr ExactDefinition ratio(Slot s, ExtendedConstant auto a, ExtendedConstant auto b, std::string_view text,
                                std::string_view source) {
    return {s, text, source, false, X.mul(a).div(b), B.mul(b).div(a)};
}
// Any other pair of formulas.
constexpr ExactDefinition steps(Slot s, Formula to, Formula from, std::string_view text, std::string_view source) {
    return {s, text, source, false, to, from};
}
// The table's row is the definition; says where it comes from.
constexpr ExactDefinition tabled(Slot s, std::string_view text, std::string_view source) {
    return {s, text, source, true, X, B};
}

// π and 2π to the full extended precision.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kTwoPi = 6.28318530717958647692528676655900577L;

struct CategoryDefinitions {
    std::string_view baseSymbol;     // "м"
    std::string_view defaultSource;  // for the units not listed
    std::span<const ExactDefinition> units;
};

// Category n (1..30).
const CategoryDefinitions& categoryDefinitions(int n);

// One function per group of categories, as in unit_tables.h.
CategoryDefinitions length();
CategoryDefinitions mass();
CategoryDefinitions time();
CategoryDefinitions momentOfInertia();
CategoryDefinitions sectionModulus();
CategoryDefinitions area();
CategoryDefinitions volume();
CategoryDefinitions force();
CategoryDefinitions pressure();
CategoryDefinitions angle();
CategoryDefinitions speed();
CategoryDefinitions density();
CategoryDefinitions temperature();
CategoryDefinitions power();
CategoryDefinitions memorySize();
CategoryDefinitions bendingTorque();
CategoryDefinitions acceleration();
CategoryDefinitions dynamicMoment();
CategoryDefinitions frequency();
CategoryDefinitions molarVolume();
CategoryDefinitions massFlow();
CategoryDefinitions volumeFlow();
CategoryDefinitions energy();
CategoryDefinitions dynamicViscosity();
CategoryDefinitions kinematicViscosity();
CategoryDefinitions current();
CategoryDefinitions charge();
CategoryDefinitions voltage();
CategoryDefinitions capacitance();
CategoryDefinitions resistance();

}  // namespace mernix::exact
