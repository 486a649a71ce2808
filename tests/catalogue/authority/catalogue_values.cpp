// Prints what every unit's formulas make of 1 and of 2, for the check
// against GNU units (check_against_units.py).
//
// Line: category <TAB> slot <TAB> name <TAB> x <TAB> to base <TAB> from base
#include <cstdio>

#include "catalogue/catalogue.h"
#include "catalogue/formula.h"

int main() {
    using namespace mernix;
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow& unit : categoryRecord(n).units) {
            for (const long double x : {1.0L, 2.0L}) {
                std::printf("%d\t%s\t%.*s\t%.0Lf\t%.21Lg\t%.21Lg\n", n, slotToString(unit.slot).c_str(),
                            static_cast<int>(unit.name.size()), unit.name.data(), x, evaluate(unit.toBase, x),
                            evaluate(unit.fromBase, x));
            }
        }
    }
    return 0;
}
