// Writes the table of every unit's two definitions for docs/catalogue.md:
// the tables' value, the exact definition, its source and the relative
// difference, from the catalogue's own data. The test
// DefinitionsTable.DocsAreCurrent compares the docs with this output.
//
//   mernix_definitions_table > table.md
#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/definitions.h"

namespace {

using namespace mernix;

std::string number(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15Lg", v);
    return buf;
}

// "|" would end a cell.
std::string cell(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

int main() {
    std::printf("| Cat. | Slot | Unit | Tables | Exact definition | Source | Rel. diff. |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int n = 1; n <= kCategoryCount; ++n) {
        const std::string symbol(baseUnitSymbol(n));
        for (const UnitRow* table : unitsInFillOrder(n)) {
            const UnitRow* exactRow = unitAt(n, table->slot, Definitions::Exact);
            const UnitDefinition def = unitDefinition(n, table->slot);
            const auto t = oneUnitInBase(table->toBase);
            const auto e = oneUnitInBase(exactRow->toBase);
            std::string tables, exact(def.text), difference;
            if (t && e) {
                tables = number(*t) + " " + symbol;
                if (!exact.empty()) exact += " = ";
                exact += number(*e) + " " + symbol;
                const long double rel = *e == 0 ? std::fabs(*t) : std::fabs(*t - *e) / std::fabs(*e);
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.1Le", rel);
                difference = rel == 0 ? "0" : buf;
            } else {
                tables = def.tablesText.empty() ? std::string(def.text) : std::string(def.tablesText);
                difference = def.tablesText.empty() ? "0" : "rule";
            }
            std::string name(table->name);
            while (!name.empty() && name.back() == ' ') name.pop_back();
            std::printf("| %d | %s | %s | %s | %s | %s | %s |\n", n, slotToString(table->slot).c_str(),
                        cell(name).c_str(), cell(tables).c_str(), cell(exact).c_str(), cell(def.source).c_str(),
                        difference.c_str());
        }
    }
    return 0;
}
