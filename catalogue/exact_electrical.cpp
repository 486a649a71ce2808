// Categories 26 to 30, the electrical units: the exact definitions. The
// Gaussian units follow from c = 299 792 458 м/с; the old "international"
// units are the mean values of 1948, which the tables already hold.
#include "catalogue/exact_tables.h"

namespace mernix::exact {

namespace {

constexpr long double kTenC = 2997924580.0L;                 // 10 c, the franklins in a coulomb
constexpr long double kStatohm = 898755178736.81764L;        // c² × 10⁻⁵ Ом
constexpr long double kElementaryCharge = 1.602176634e-19L;  // Кл

constexpr ExactDefinition kCurrent[] = {
    tabled(C2(2), "средний междунар. ампер", "МКМВ 1946"),
    tabled(C2(3), "", "СГСМ"),
    per(C3(1), kTenC, "1 Fr/с", "СГСЭ, c = 299792458 м/с"),
    per(C3(2), kTenC, "", "СГСЭ, c = 299792458 м/с"),
    tabled(C3(3), "", "СГСМ"),
};

constexpr ExactDefinition kCharge[] = {
    tabled(C1(3), "", "СИ"),
    worth(C1(4), 96485.3321233100184L, "N_A × e", "СИ 2019"),
    per(C2(1), kTenC, "", "СГСЭ, c = 299792458 м/с"),
    tabled(C2(2), "средний междунар. кулон", "МКМВ 1946"),
    tabled(C2(3), "", "СГСМ"),
    per(C3(1), kTenC, "1 Fr", "СГСЭ, c = 299792458 м/с"),
    worth(C3(2), kElementaryCharge, "e", "СИ 2019"),
    tabled(C3(3), "", "СГСМ"),
};

constexpr ExactDefinition kVoltage[] = {
    worth(C2(1), 1.00034L, "средний междунар. вольт", "МКМВ 1946"),
    worth(C2(3), 299.792458L, "", "СГСЭ, c = 299792458 м/с"),
    worth(C3(1), 299.792458L, "", "СГСЭ, c = 299792458 м/с"),
    tabled(C3(2), "", "СГСМ"),
};

constexpr ExactDefinition kCapacitance[] = {
    per(C2(3), kStatohm, "", "СГСЭ, c = 299792458 м/с"),
    per(C3(1), kStatohm, "", "СГСЭ, c = 299792458 м/с"),
    tabled(C3(2), "", "СГСМ"),
};

constexpr ExactDefinition kResistance[] = {
    worth(C3(1), kStatohm, "", "СГСЭ, c = 299792458 м/с"),
    tabled(C3(2), "", "СГСМ"),
};

}  // namespace

CategoryDefinitions current() { return {"А", "СИ", kCurrent}; }
CategoryDefinitions charge() { return {"Кл", "СИ", kCharge}; }
CategoryDefinitions voltage() { return {"В", "СИ", kVoltage}; }
CategoryDefinitions capacitance() { return {"Ф", "СИ", kCapacitance}; }
CategoryDefinitions resistance() { return {"Ом", "СИ", kResistance}; }

}  // namespace mernix::exact
