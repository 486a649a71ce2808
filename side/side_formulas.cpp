/*
 * Turns a number entered in one row of a side window into the values of its other rows. Two
 * constant tables, one for angular units and one for data rates, hold a list of target rows with
 * their formulas for each entered row. The public functions pass their table to convert, which
 * picks the list, and run evaluates it in order, checking each value before handing it to the
 * caller's print. Nothing is kept between calls, and each formula starts from the entered number,
 * so the rounding of one row does not carry into another.
 */
#include "side/side_formulas.h"

#include <array>
#include <limits>
#include <span>
#include <stdexcept>

#include "engine/conversion.h"

namespace mernix {
namespace {

// Here digits counts mantissa bits. Where long double is only a 53-bit double, or a 113-bit quad,
// the build stops instead of producing values that round differently.
static_assert(std::numeric_limits<long double>::digits == 64, "the formulas need the 80-bit extended format");

// One result of a conversion. Its place in the list, not its target, decides when it is printed: a
// number entered in grads prints rows 1, 3 and then 2.
struct RowFormula {
    int target;
    // A plain function pointer is enough because the lambdas in the tables capture nothing, and it
    // lets the tables be compile-time constants.
    long double (*compute)(long double x);
};

void run(std::span<const RowFormula> formulas, long double x, const PrintRow& print) {
    for (const RowFormula& formula : formulas) {
        const long double value = formula.compute(x);
        // Must come before print: a value that fails the check throws here, so it is not shown and
        // the rest of the list is skipped.
        checkArithmetic(value);
        print(formula.target, value);
    }
}

// The constants as the window's authors wrote them: 2π and π to ten digits,
// π ÷ 200 to ten digits, and a radians-to-grads factor that is neither
// 200 ÷ π nor the reciprocal of 0.01570796327.
constexpr std::array<std::array<RowFormula, 3>, 4> kAngular{{
    {{{2, [](long double x) { return x / 6.283185308L; }},
      {3, [](long double x) { return (x * 180.0L) / 3.141592654L; }},
      {4, [](long double x) { return x * 63.6619773095026L; }}}},
    {{{1, [](long double x) { return x * 6.283185308L; }},
      {3, [](long double x) { return x * 360.0L; }},
      {4, [](long double x) { return x * 400.0L; }}}},
    {{{1, [](long double x) { return (x * 3.141592654L) / 180.0L; }},
      {2, [](long double x) { return x / 360.0L; }},
      {4, [](long double x) { return (x * 400.0L) / 360.0L; }}}},
    {{{1, [](long double x) { return x * 0.01570796327L; }},
      {3, [](long double x) { return (x * 360.0L) / 400.0L; }},
      {2, [](long double x) { return x / 400.0L; }}}},
}};

// Kilo, mega and giga are 1024, 1024² and 1024³; a byte is 8 bits. The
// small constants are 2^-17, 2^-7 and 2^-27 exactly.
constexpr std::array<std::array<RowFormula, 7>, 8> kTransferRate{{
    {{{2, [](long double x) { return x / 1024.0L; }},
      {3, [](long double x) { return x / 1048576.0L; }},
      {4, [](long double x) { return x / 1073741824.0L; }},
      {5, [](long double x) { return x / 8.0L; }},
      {6, [](long double x) { return x / 8192.0L; }},
      {7, [](long double x) { return x / 8388608.0L; }},
      {8, [](long double x) { return x / 8589934592.0L; }}}},
    {{{1, [](long double x) { return x * 1024.0L; }},
      {3, [](long double x) { return x / 1024.0L; }},
      {4, [](long double x) { return x / 1048576.0L; }},
      {5, [](long double x) { return (x * 1024.0L) / 8.0L; }},
      {6, [](long double x) { return x / 8.0L; }},
      {7, [](long double x) { return x / 8192.0L; }},
      {8, [](long double x) { return x / 8388608.0L; }}}},
    {{{1, [](long double x) { return (x * 1024.0L) * 1024.0L; }},
      {2, [](long double x) { return x * 1024.0L; }},
      {4, [](long double x) { return x / 1024.0L; }},
      {5, [](long double x) { return x / 0.00000762939453125L; }},
      {6, [](long double x) { return x / 0.0078125L; }},
      {7, [](long double x) { return x / 8.0L; }},
      {8, [](long double x) { return x / 8192.0L; }}}},
    {{{1, [](long double x) { return ((x * 1024.0L) * 1024.0L) * 1024.0L; }},
      {2, [](long double x) { return (x * 1024.0L) * 1024.0L; }},
      {3, [](long double x) { return x * 1024.0L; }},
      {5, [](long double x) { return x / 7.450580596923828125e-9L; }},
      {6, [](long double x) { return x / 0.00000762939453125L; }},
      {7, [](long double x) { return x / 0.0078125L; }},
      {8, [](long double x) { return x / 8.0L; }}}},
    {{{1, [](long double x) { return x * 8.0L; }},
      {2, [](long double x) { return (x * 8.0L) / 1024.0L; }},
      {3, [](long double x) { return (x * 8.0L) / 1048576.0L; }},
      {4, [](long double x) { return x * 7.450580596923828125e-9L; }},
      {6, [](long double x) { return x / 1024.0L; }},
      {7, [](long double x) { return x / 1048576.0L; }},
      {8, [](long double x) { return x / 1073741824.0L; }}}},
    {{{1, [](long double x) { return (x * 8.0L) * 1024.0L; }},
      {2, [](long double x) { return x * 8.0L; }},
      {3, [](long double x) { return (x * 8.0L) / 1024.0L; }},
      {4, [](long double x) { return x * 0.00000762939453125L; }},
      {5, [](long double x) { return x * 1024.0L; }},
      {7, [](long double x) { return x / 1024.0L; }},
      {8, [](long double x) { return x / 1048576.0L; }}}},
    {{{1, [](long double x) { return ((x * 8.0L) * 1024.0L) * 1024.0L; }},
      {2, [](long double x) { return (x * 8.0L) * 1024.0L; }},
      {3, [](long double x) { return x * 8.0L; }},
      {4, [](long double x) { return (x * 8.0L) / 1024.0L; }},
      {5, [](long double x) { return (x * 1024.0L) * 1024.0L; }},
      {6, [](long double x) { return x * 1024.0L; }},
      {8, [](long double x) { return x / 1024.0L; }}}},
    {{{1, [](long double x) { return (((x * 8.0L) * 1024.0L) * 1024.0L) * 1024.0L; }},
      {2, [](long double x) { return ((x * 8.0L) * 1024.0L) * 1024.0L; }},
      {3, [](long double x) { return (x * 8.0L) * 1024.0L; }},
      {4, [](long double x) { return x * 8.0L; }},
      {5, [](long double x) { return ((x * 1024.0L) * 1024.0L) * 1024.0L; }},
      {6, [](long double x) { return (x * 1024.0L) * 1024.0L; }},
      {7, [](long double x) { return x * 1024.0L; }}}},
}};

// Both sizes are deduced from the table, so one body serves the 4 by 3 and the 8 by 7 table.
// Targets is one less than Rows because the entered row has no formula for itself.
template <std::size_t Rows, std::size_t Targets>
void convert(const std::array<std::array<RowFormula, Targets>, Rows>& table, int enteredRow, long double x,
             const PrintRow& print) {
    // Tested while the row is still a signed int: row 0 would otherwise become index -1, a huge
    // std::size_t. Nothing has been printed when this throws.
    if (enteredRow < 1 || enteredRow > static_cast<int>(Rows)) throw std::out_of_range("no such row");
    run(table[static_cast<std::size_t>(enteredRow - 1)], x, print);
}

}  // namespace

// For example, 180 entered in row 3 prints 3.141592654 in row 1, 0.5 in row 2 and 200 in row 4.
void ConvertAngular(int enteredRow, long double x, const PrintRow& print) { convert(kAngular, enteredRow, x, print); }

// The factors are all powers of two, so results are exact unless they leave the range of the
// format. For example, 1024 entered in row 5 prints 8192 in row 1, 8 in row 2, 0.0078125 in row 3
// and 1 in row 6.
void ConvertTransferRate(int enteredRow, long double x, const PrintRow& print) {
    convert(kTransferRate, enteredRow, x, print);
}

}  // namespace mernix
