// Categories 9, 12, 24 and 25: the exact definitions.
#include "catalogue/exact_tables.h"

namespace mernix::exact {

namespace {

constexpr long double kPound = 0.45359237L;            // кг
constexpr long double kPoundForce = 4.4482216152605L;  // Н
constexpr long double kSquareInch = 0.00064516L;       // м²
constexpr long double kSquareFoot = 0.09290304L;       // м²
constexpr long double kCubicFoot = 0.028316846592L;    // м³

constexpr ExactDefinition kPressure[] = {
    tabled(C1(13), "", "СГС"),
    ratio(C3(1), kPoundForce, kSquareInch, "1 фунт-сила/дюйм²", "соглашение 1959 г."),
    ratio(C3(2), 4448.2216152605L, kSquareInch, "1000 psi", "соглашение 1959 г."),
    ratio(C3(3), 4448221.6152605L, kSquareInch, "10^6 psi", "соглашение 1959 г."),
    ratio(C3(4), 4448221615.2605L, kSquareInch, "10^9 psi", "соглашение 1959 г."),
    ratio(C3(6), 101325.0L, 760.0L, "1/760 атм", "МКМВ 1954"),
    tabled(C3(7), "", "МКМВ 1954"),
    tabled(C3(8), "1 кгс/см²", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C3(9), "вода 1000 кг/м³, g = 9,80665 м/с²", "условная плотность воды"),
    worth(C3(10), 133.322387415L, "ртуть 13,5951 г/см³, g = 9,80665 м/с²", "условная плотность ртути"),
    tabled(C3(11), "1 сн/м²", "система МТС"),
    tabled(C3(12), "", "СГС"),
    worth(C3(13), 249.08891L, "вода 1000 кг/м³, g = 9,80665 м/с²", "условная плотность воды, дюйм 1959 г."),
    worth(C3(14), 3386.388640341L, "ртуть 13,5951 г/см³, g = 9,80665 м/с²", "условная плотность ртути, 1959 г."),
};

constexpr ExactDefinition kDensity[] = {
    ratio(C2(1), kPound, kCubicFoot, "", "соглашение 1959 г."),
    ratio(C2(2), kPound, 0.000016387064L, "", "соглашение 1959 г."),
    ratio(C2(3), kPound, 0.764554857984L, "", "соглашение 1959 г."),
    ratio(C2(4), kPound, 0.003785411784L, "", "соглашение 1959 г."),
    ratio(C2(5), 0.028349523125L, kCubicFoot, "", "соглашение 1959 г."),
    steps(C2(6), X.mul(kPound).mul(9.80665L).div(0.3048L).div(kCubicFoot),
          B.mul(kCubicFoot).mul(0.3048L).div(9.80665L).div(kPound), "", "соглашение 1959 г."),
    worth(C3(1), 1000.0L, "литр = 1 дм³", "МКМВ 1964"),
    worth(C3(2), 1000.0L, "литр = 1 дм³", "МКМВ 1964"),
    tabled(C3(3), "1 кгс × с²/м на м³", "g = 9,80665 м/с², МКМВ 1901"),
};

constexpr ExactDefinition kDynamicViscosity[] = {
    per(C1(3), 3600.0L, "", "СИ"),
    tabled(C1(5), "", "СГС"),
    tabled(C2(1), "1 дин·с/см²", "СГС"),
    tabled(C2(2), "", "СГС"),
    tabled(C2(3), "", "СГС"),
    tabled(C2(4), "", "СГС"),
    tabled(C2(5), "", "g = 9,80665 м/с², МКМВ 1901"),
    worth(C3(1), 35303.94L, "1 кгс × ч/м²", "g = 9,80665 м/с², МКМВ 1901"),
    ratio(C3(2), kPoundForce, kSquareFoot, "", "соглашение 1959 г."),
    ratio(C3(3), kPoundForce, kSquareFoot, "", "соглашение 1959 г."),
    ratio(C3(4), 0.138254954376L, kSquareFoot, "", "соглашение 1959 г."),
    ratio(C3(5), kPound, 0.3048L, "", "соглашение 1959 г."),
};

constexpr ExactDefinition kKinematicViscosity[] = {
    tabled(C1(3), "1 см²/с", "СГС"),
    tabled(C2(1), "", "СГС"),
    per(C2(3), 3600.0L, "", "СИ"),
    worth(C3(1), kSquareFoot, "", "соглашение 1959 г."),
    ratio(C3(2), kSquareFoot, 3600.0L, "", "соглашение 1959 г."),
};

}  // namespace

CategoryDefinitions pressure() { return {"Па", "СИ; g = 9,80665 м/с² (МКМВ 1901)", kPressure}; }
CategoryDefinitions density() { return {"кг/м³", "СИ", kDensity}; }
CategoryDefinitions dynamicViscosity() { return {"Па·с", "СИ", kDynamicViscosity}; }
CategoryDefinitions kinematicViscosity() { return {"м²/с", "СИ", kKinematicViscosity}; }

}  // namespace mernix::exact
