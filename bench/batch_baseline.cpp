// The yardstick for `mernix-cli convert --batch`: a plain C++ program that
// reads the same requests (N<TAB>SLOT<TAB>VALUE), computes the same values
// with the same catalogue formulas and prints the same rows, each value
// through snprintf("%.5Lg") and stdio. It checks nothing a user would need
// (no overflow rules, no exact display format): it is only the speed to beat.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"

int main() {
    static char line[4096];
    std::string slotNames[mernix::kSlotCount];
    for (int i = 0; i < mernix::kSlotCount; ++i) slotNames[i] = mernix::slotToString(mernix::slotFromIndex(i));
    char text[128];
    while (std::fgets(line, sizeof line, stdin)) {
        char* tab1 = std::strchr(line, '\t');
        char* tab2 = tab1 ? std::strchr(tab1 + 1, '\t') : nullptr;
        if (!tab2) continue;
        *tab1 = *tab2 = '\0';
        const int category = std::atoi(line);
        const auto slot = mernix::slotFromString(tab1 + 1);
        if (!slot || category < 1 || category > mernix::kCategoryCount) continue;
        const mernix::UnitRow* entered = mernix::unitAt(category, *slot);
        if (!entered) continue;
        for (char* c = tab2 + 1; *c; ++c)
            if (*c == ',') *c = '.';
        const long double base = mernix::evaluate(entered->toBase, std::strtold(tab2 + 1, nullptr));
        for (const mernix::UnitRow* unit : mernix::unitsInFillOrder(category)) {
            const int n =
                std::snprintf(text, sizeof text, "%s\t%.5Lg\t", slotNames[mernix::slotIndex(unit->slot)].c_str(),
                              mernix::evaluate(unit->fromBase, base));
            std::fwrite(text, 1, static_cast<std::size_t>(n), stdout);
            std::fwrite(unit->name.data(), 1, unit->name.size(), stdout);
            std::fputc('\n', stdout);
        }
        std::fputc('\n', stdout);
    }
    return 0;
}
