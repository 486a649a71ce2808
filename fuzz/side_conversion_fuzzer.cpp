// Any text entered in any row of either side window's table: a text that is
// not a number prints nothing; a number prints every other row once, in the
// table's order, each a finite value, or stops at an arithmetic error with
// only the rows before it printed; and a row printed from a number within
// range converts back to the entered number within the tables' own
// constants (they are not exact mirrors: 2π and π to ten digits).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/side_conversions.h"
#include "engine/errors.h"
#include "engine/number_parser.h"
#include "engine/side_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mernix;
    if (size < 2) return 0;
    const SideConversionTable& table = data[0] % 2 ? transferRateConversions() : angularConversions();
    const int row = 1 + data[1] % table.rowCount;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    long double x;
    try {
        x = StrToFloat(text);
    } catch (const ConversionError&) {
        if (parseNumber(text)) std::abort();
        return 0;
    }
    std::vector<std::pair<int, long double>> printed;
    const auto expected = table.printsFor(row);
    try {
        ConvertSide(table, row, x, [&](int target, long double value) { printed.emplace_back(target, value); });
    } catch (const ArithmeticError&) {
        if (printed.size() >= expected.size()) std::abort();
    }
    for (std::size_t i = 0; i < printed.size(); ++i) {
        if (printed[i].first != expected[i].row || printed[i].first == row) std::abort();
        if (!std::isfinite(printed[i].second)) std::abort();
    }
    if (printed.size() != expected.size()) return 0;

    // There and back, where neither way comes near the ends of the range.
    const long double magnitude = std::fabs(x);
    if (magnitude < 1e-4000L || magnitude > 1e4000L) return 0;
    for (const auto& [target, value] : printed) {
        long double back = x;
        bool found = false;
        ConvertSide(table, target, value, [&](int r, long double v) {
            if (r == row) back = v, found = true;
        });
        if (!found) std::abort();
        if (std::fabs(back - x) > 1e-8L * magnitude) std::abort();
    }
    return 0;
}
