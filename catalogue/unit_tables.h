// The unit rows of each category, in slot order (C1, C2, C3, H1, H2, each
// from row 1 down). One function per category; each table lives in the file
// of its group of quantities.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/catalogue.h"

namespace mernix::units {

// A unit worth c base units: x × c on the way to the base, B ÷ c back.
// The constant is written once, so the two directions cannot drift apart.
constexpr UnitRow factor(Slot slot, std::string_view name, ExtendedConstant auto c) {
    return {slot, name, X.mul(c), B.div(c)};
}

// A unit worth 1/c of the base unit: x ÷ c on the way to the base, B × c
// back. Kept apart from factor() because c and 1/c round differently.
constexpr UnitRow fraction(Slot slot, std::string_view name, ExtendedConstant auto c) {
    return {slot, name, X.div(c), B.mul(c)};
}

std::span<const UnitRow> length();              // 1
std::span<const UnitRow> mass();                // 2
std::span<const UnitRow> time();                // 3
std::span<const UnitRow> momentOfInertia();     // 4
std::span<const UnitRow> sectionModulus();      // 5
std::span<const UnitRow> area();                // 6
std::span<const UnitRow> volume();              // 7
std::span<const UnitRow> force();               // 8
std::span<const UnitRow> pressure();            // 9
std::span<const UnitRow> angle();               // 10
std::span<const UnitRow> speed();               // 11
std::span<const UnitRow> density();             // 12
std::span<const UnitRow> temperature();         // 13
std::span<const UnitRow> power();               // 14
std::span<const UnitRow> memorySize();          // 15
std::span<const UnitRow> bendingTorque();       // 16
std::span<const UnitRow> acceleration();        // 17
std::span<const UnitRow> dynamicMoment();       // 18
std::span<const UnitRow> frequency();           // 19
std::span<const UnitRow> molarVolume();         // 20
std::span<const UnitRow> massFlow();            // 21
std::span<const UnitRow> volumeFlow();          // 22
std::span<const UnitRow> energy();              // 23
std::span<const UnitRow> dynamicViscosity();    // 24
std::span<const UnitRow> kinematicViscosity();  // 25
std::span<const UnitRow> current();             // 26
std::span<const UnitRow> charge();              // 27
std::span<const UnitRow> voltage();             // 28
std::span<const UnitRow> capacitance();         // 29
std::span<const UnitRow> resistance();          // 30

}  // namespace mernix::units
