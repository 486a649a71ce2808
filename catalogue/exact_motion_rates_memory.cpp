// Categories 10, 11, 15, 17 and 19 to 22: the exact definitions.
#include "catalogue/exact_tables.h"

namespace mernix::exact {

namespace {

constexpr long double kPound = 0.45359237L;          // кг
constexpr long double kUsGallon = 0.003785411784L;   // м³
constexpr long double kCubicFoot = 0.028316846592L;  // м³
constexpr long double kCubicYard = 0.764554857984L;  // м³

constexpr ExactDefinition kAngle[] = {
    steps(C2(2), X.mul(180.0L).div(kPi), B.mul(kPi).div(180.0L), "180°/π", "СИ"),
    tabled(C2(3), "1/400 оборота", "СИ"),
    tabled(C2(6), "1/32 оборота", "морской румб"),
    tabled(C2(7), "1/16 оборота", "румб метеорологов"),
};

constexpr ExactDefinition kSpeed[] = {
    tabled(C2(1), "", "соглашение 1959 г."),
    tabled(C2(2), "", "соглашение 1959 г."),
    ratio(C2(3), 1852.0L, 3600.0L, "1 морская миля/ч", "МГО 1929"),
    tabled(C2(4), "", "соглашение 1959 г."),
    tabled(C2(5), "", "соглашение 1959 г."),
    worth(C3(1), 331.46L, "скорость звука в сухом воздухе при 0 °C", "нормальные условия, 0 °C"),
};

// The tables' kilo- to peta- of the C1 and C2 columns are powers of 1024: the
// binary multiples (kibi- to pebi-), not the SI's powers of 1000.
constexpr std::string_view kBinary = "двоичная приставка, МЭК 80000-13";

constexpr ExactDefinition kMemorySize[] = {
    tabled(C1(2), "2^10 бит", kBinary),          tabled(C1(3), "2^20 бит", kBinary),
    tabled(C1(4), "2^30 бит", kBinary),          tabled(C1(5), "2^40 бит", kBinary),
    tabled(C1(6), "2^50 бит", kBinary),          tabled(C2(1), "", "МЭК 80000-13"),
    tabled(C2(2), "2^10 байт", kBinary),         tabled(C2(3), "2^20 байт", kBinary),
    tabled(C2(4), "2^30 байт", kBinary),         tabled(C2(5), "2^40 байт", kBinary),
    tabled(C2(6), "2^50 байт", kBinary),         tabled(C3(1), "", "МЭК 80000-13"),
    tabled(C3(2), "1000 байт", "МЭК 80000-13"),  tabled(C3(3), "10^6 байт", "МЭК 80000-13"),
    tabled(C3(4), "10^9 байт", "МЭК 80000-13"),  tabled(C3(5), "10^12 байт", "МЭК 80000-13"),
    tabled(C3(6), "10^15 байт", "МЭК 80000-13"),
};

constexpr ExactDefinition kAcceleration[] = {
    tabled(C2(1), "", "соглашение 1959 г."), tabled(C2(2), "", "соглашение 1959 г."), tabled(C2(3), "1 см/с²", "СГС"),
    tabled(C2(4), "", "соглашение 1959 г."), tabled(C2(5), "", "соглашение 1959 г."),
};

constexpr ExactDefinition kFrequency[] = {
    tabled(C2(1), "1/f", "СИ"),
    steps(C3(3), X.div(kTwoPi), B.mul(kTwoPi), "1/(2π) Гц", "СИ"),
};

constexpr ExactDefinition kMolarVolume[] = {
    steps(C2(1), X, B, "литр = 1 дм³", "МКМВ 1964"),
    ratio(C3(1), kCubicFoot, kPound, "1 фут³ на фунт-моль", "соглашение 1959 г."),
    ratio(C3(2), kCubicYard, kPound, "1 ярд³ на фунт-моль", "соглашение 1959 г."),
};

constexpr ExactDefinition kMassFlow[] = {
    per(C1(3), 60000.0L, "", "СИ"),
    per(C1(4), 60.0L, "", "СИ"),
    per(C2(1), 3600.0L, "", "СИ"),
    per(C2(2), 3.6L, "", "СИ"),
    per(C2(3), 86400.0L, "", "СИ"),
    per(C2(4), 86.4L, "", "СИ"),
    worth(C3(1), 0.028349523125L, "", "соглашение 1959 г."),
    ratio(C3(2), kPound, 3600.0L, "", "соглашение 1959 г."),
};

constexpr ExactDefinition kVolumeFlow[] = {
    per(C1(4), 3600.0L, "", "СИ"),
    per(C1(5), 86400.0L, "", "СИ"),
    worth(C2(1), 0.001L, "литр = 1 дм³", "МКМВ 1964"),
    per(C2(2), 60000.0L, "литр = 1 дм³", "МКМВ 1964"),
    per(C2(3), 3600000.0L, "литр = 1 дм³", "МКМВ 1964"),
    per(C2(4), 86400000.0L, "литр = 1 дм³", "МКМВ 1964"),
    worth(C2(5), 0.000016387064L, "", "соглашение 1959 г."),
    worth(C3(1), kCubicFoot, "", "соглашение 1959 г."),
    worth(C3(2), kCubicYard, "", "соглашение 1959 г."),
    worth(C3(3), kUsGallon, "231 куб. дюйм/с", "соглашение 1959 г."),
    ratio(C3(4), kUsGallon, 60.0L, "231 куб. дюйм/мин", "соглашение 1959 г."),
    ratio(C3(5), kUsGallon, 3600.0L, "231 куб. дюйм/ч", "соглашение 1959 г."),
};

}  // namespace

CategoryDefinitions angle() { return {"°", "СИ", kAngle}; }
CategoryDefinitions speed() { return {"м/с", "СИ", kSpeed}; }
CategoryDefinitions memorySize() { return {"бит", "СИ", kMemorySize}; }
CategoryDefinitions acceleration() { return {"м/с²", "СИ", kAcceleration}; }
CategoryDefinitions frequency() { return {"Гц", "СИ", kFrequency}; }
CategoryDefinitions molarVolume() { return {"м³/кмоль", "СИ", kMolarVolume}; }
CategoryDefinitions massFlow() { return {"кг/с", "СИ", kMassFlow}; }
CategoryDefinitions volumeFlow() { return {"м³/с", "СИ", kVolumeFlow}; }

}  // namespace mernix::exact
