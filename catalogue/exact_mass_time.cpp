// Categories 2 and 3, mass and time: the exact definitions.
#include "catalogue/exact_tables.h"

namespace mernix::exact {

namespace {

// The 1959 pound and the Russian funt of 1899 (its prototype, 0,40951241 kg
// by article 1 of the law), in grams.
constexpr long double kPound = 453.59237L;
constexpr long double kFunt = 409.51241L;

constexpr ExactDefinition kMass[] = {
    worth(C1(12), 1016046.9088L, "2240 фунтов", "соглашение 1959 г."),
    worth(C1(13), 907184.74L, "2000 фунтов", "соглашение 1959 г."),
    tabled(C1(14), "100 кг", "СИ"),
    worth(C2(11), 1.66053906892e-24L, "", "CODATA 2022"),
    tabled(C2(12), "", "метрический карат, 1907 г."),
    worth(C3(1), kPound, "", "соглашение 1959 г."),
    ratio(C3(2), kPound, 16.0L, "1/16 фунта", "соглашение 1959 г."),
    worth(C3(3), 31.1034768L, "480 гран", "соглашение 1959 г."),
    worth(C3(4), 31.1034768L, "480 гран", "соглашение 1959 г."),
    steps(C3(5), X.mul(kPound).mul(9.80665L).div(0.3048L), B.mul(0.3048L).div(9.80665L).div(kPound),
          "1 фунт-сила × с²/фут", "соглашение 1959 г."),
    worth(C3(6), 0.06479891L, "1/7000 фунта", "соглашение 1959 г."),
    ratio(C3(7), kPound, 256.0L, "1/256 фунта", "соглашение 1959 г."),
    worth(C3(8), 1.2959782L, "20 гран", "соглашение 1959 г."),
    tabled(C3(9), "1 т", "СИ"),
    worth(H1(1), 16380.4964L, "40 фунтов", "Положение о мерах и весах 1899 г."),
    worth(H1(2), kFunt, "0,40951241 кг", "Положение о мерах и весах 1899 г., ст. 1"),
    ratio(H1(3), kFunt, 32.0L, "1/32 фунта", "Положение о мерах и весах 1899 г."),
    ratio(H1(4), kFunt, 96.0L, "1/96 фунта", "Положение о мерах и весах 1899 г."),
    ratio(H1(5), kFunt, 9216.0L, "1/96 золотника", "Положение о мерах и весах 1899 г."),
};

constexpr ExactDefinition kTime[] = {
    worth(C1(12), 31558149.7635456L, "365,256363004 сут", "среднее на эпоху J2000"),
    worth(C2(11), 29947974.5562912L, "346,620075883 сут", "среднее на эпоху J2000"),
    worth(C2(12), 31558432.5504L, "365,259636 сут", "среднее на эпоху J2000"),
    tabled(C3(4), "7 сут", "СИ"),
    tabled(C3(5), "10 сут", "СИ"),
    tabled(C3(6), "30 сут", "СИ"),
    tabled(C3(7), "31 сут", "СИ"),
    tabled(C3(8), "92 сут", "СИ"),
    tabled(C3(9), "365 сут", "СИ"),
    steps(C3(10), X.mul(86400.0L).mul(36525.0L), B.div(86400.0L).div(36525.0L), "36525 сут (юлианский век)", "МАС"),
    steps(C3(11), X.mul(86400.0L).mul(365250.0L), B.div(86400.0L).div(365250.0L), "365250 сут (10 юлианских веков)",
          "МАС"),
    worth(C3(12), 30617314.5227904L, "12 синодических месяцев по 29,530588853 сут", "среднее на эпоху J2000"),
};

}  // namespace

CategoryDefinitions mass() { return {"г", "СИ", kMass}; }
CategoryDefinitions time() { return {"с", "СИ", kTime}; }

}  // namespace mernix::exact
