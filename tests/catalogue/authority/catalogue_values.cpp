// Prints what every unit's formulas make of 1 and of 2, for the check
// against GNU units (check_against_units.py) and against the legal table
// (check_against_law.py): the tables, or with the argument "exact" the exact
// definitions. With "sources", each unit's exact source instead.
//
// Line: category <TAB> slot <TAB> name <TAB> x <TAB> to base <TAB> from base
// ("sources": category <TAB> slot <TAB> name <TAB> source)
#include <cstdio>
#include <optional>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/definitions.h"
#include "catalogue/formula.h"

int main(int argc, char** argv) {
    using namespace mernix;
    const std::string_view what = argc > 1 ? argv[1] : "tables";
    const std::optional<Definitions> set = definitionsFromName(what);
    if ((!set && what != "sources") || argc > 2) {
        std::fprintf(stderr, "usage: catalogue_values [tables|exact|sources]\n");
        return 2;
    }
    if (!set) {
        for (int n = 1; n <= kCategoryCount; ++n) {
            for (const UnitRow& unit : categoryRecord(n).units) {
                const std::string_view source = unitDefinition(n, unit.slot).source;
                std::printf("%d\t%s\t%.*s\t%.*s\n", n, slotToString(unit.slot).c_str(),
                            static_cast<int>(unit.name.size()), unit.name.data(), static_cast<int>(source.size()),
                            source.data());
            }
        }
        return 0;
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
