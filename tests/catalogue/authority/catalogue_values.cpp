// Prints what every unit's formulas make of 1 and of 2, for the check
// against GNU units (check_against_units.py): the tables, or with the
// argument "exact" the exact definitions.
//
// Line: category <TAB> slot <TAB> name <TAB> x <TAB> to base <TAB> from base
#include <cstdio>
#include <optional>

#include "catalogue/catalogue.h"
#include "catalogue/definitions.h"
#include "catalogue/formula.h"

int main(int argc, char** argv) {
    using namespace mernix;
    const std::optional<Definitions> set = definitionsFromName(argc > 1 ? argv[1] : "tables");
    if (!set || argc > 2) {
        std::fprintf(stderr, "usage: catalogue_values [tables|exact]\n");
        return 2;
    }
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow& table : categoryRecord(n).units) {
            const UnitRow& unit = *unitAt(n, table.slot, *set);
            for (const long double x : {1.0L, 2.0L}) {
                std::printf("%d\t%s\t%.*s\t%.0Lf\t%.21Lg\t%.21Lg\n", n, slotToString(unit.slot).c_str(),
                            static_cast<int>(unit.name.size()), unit.name.data(), x, evaluate(unit.toBase, x),
                            evaluate(unit.fromBase, x));
            }
        }
    }
    return 0;
}
