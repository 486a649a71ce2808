// The numbers inside the catalogue: each constant is the extended value
// nearest to its decimal, the derived factors are the extended results they
// stand for, and the powers e^(k·ln a) are glibc's run-time values, tabled.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/definitions.h"
#include "catalogue/formula.h"
#include "catalogue/power_table.h"
#include "engine/conversion.h"
#include "engine/float_format.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace mernix {
namespace {

// The test process never changes its C locale, so strtold reads a point.
long double decimal(const char* text) { return std::strtold(text, nullptr); }

bool formulaUses(const Formula& f, long double c) {
    for (std::uint8_t i = 0; i < f.count; ++i)
        if (f.ops[i].c == c) return true;
    return false;
}

// A selection of constants, each read from its decimal text: a constant
// written without the L suffix (the double nearest the decimal) or
// converted through double fails here.
TEST(CatalogueConstants, AreTheExtendedValueOfTheirDecimal) {
    struct Row {
        int category;
        Slot slot;
        int step;  // of the to-base formula
        const char* decimal;
        bool bothWays = true;  // the from-base formula uses it too
    };
    const Row rows[] = {
        {1, C2(1), 0, "0.1"},
        {1, C3(2), 0, "185.2"},
        {1, C2(13), 0, "1.00206e-13"},
        {1, C1(13), 0, "30856775848316299.059"},
        {1, H1(4), 0, "2.133562"},
        {2, C3(6), 0, "0.06479885714285714286"},
        {2, H1(2), 0, "409.51203749999999998"},
        {2, H1(3), 0, "12.797251171874999999"},
        {2, C2(11), 0, "1.6605402e-24"},
        {3, C2(11), 0, "29947970.678400004"},
        {3, C3(12), 0, "30617308.8"},
        {6, H1(8), 0, "0.0000064516"},
        {7, H1(8), 0, "0.0122994"},
        {7, C3(2), 0, "185.2"},  // the cube's factor
        {10, C2(2), 1, "3.14159265"},
        {13, C3(2), 1, "459.67"},
        {13, C2(1), 1, "1.8"},
        {14, C3(1), 0, "859.8452279"},
        {16, C3(1), 0, "0.11298478799999999999"},
        {17, C1(5), 0, "12960", false},
        {18, C2(1), 0, "9.80655"},
        {19, C3(3), 0, "6.283185308", false},
        {22, C2(3), 0, "2.778e-7"},
        {23, C3(1), 0, "1.60206e-19"},
        {24, C1(3), 0, "0.0002778"},
        {26, C2(2), 0, "0.99985"},
        {29, C3(1), 0, "1.11265e-12"},
    };
    for (const Row& r : rows) {
        const UnitRow* u = unitAt(r.category, r.slot);
        ASSERT_NE(u, nullptr) << "category " << r.category << " " << slotToString(r.slot);
        ASSERT_LT(r.step, u->toBase.count);
        const long double expected = decimal(r.decimal);
        EXPECT_EQ(u->toBase.ops[r.step].c, expected) << "category " << r.category << " " << slotToString(r.slot);
        if (r.bothWays) {
            EXPECT_TRUE(formulaUses(u->fromBase, expected)) << "category " << r.category << " " << slotToString(r.slot);
        }
    }
    // The second pi of the frequency category, on the way back only.
    EXPECT_TRUE(formulaUses(unitAt(19, C3(3))->fromBase, decimal("3.141592654")));
}

// Every constant of every formula is a decimal of at most 17 significant
// digits, except the few factors written out to 19 or 20 digits because
// they stand for an extended quotient or product. A double that slipped
// in needs 20 or more digits to be told apart from its neighbours.
TEST(CatalogueConstants, AreShortDecimals) {
    const std::set<std::string> longDecimals = {
        "30856775848316299.059", "0.06479885714285714286", "409.51203749999999998",
        "12.797251171874999999", "0.11298478799999999999",
    };
    std::set<std::string> longSeen;
    for (int n = 1; n <= kCategoryCount; ++n)
        for (const UnitRow& u : categoryRecord(n).units)
            for (const Formula* f : {&u.toBase, &u.fromBase})
                for (std::uint8_t i = 0; i < f->count; ++i)
                    for (long double c : {f->ops[i].c, f->ops[i].k}) {
                        char buf[64];
                        const auto end = std::to_chars(buf, buf + sizeof buf, c).ptr;
                        const std::string text(buf, end);
                        int digits = 0;
                        bool significant = false;
                        for (char ch : text) {
                            if (ch == 'e') break;
                            significant = significant || (ch >= '1' && ch <= '9');
                            if (significant && ch >= '0' && ch <= '9') ++digits;
                        }
                        if (digits <= 17) continue;
                        EXPECT_TRUE(longDecimals.count(text))
                            << "category " << n << " " << slotToString(u.slot) << ": " << text;
                        longSeen.insert(text);
                    }
    EXPECT_EQ(longSeen, longDecimals);
}

// Factors the catalogue writes as long decimals are the extended results
// of the arithmetic they come from.
TEST(CatalogueConstants, DerivedFactorsAreTheExtendedResults) {
    const auto factor = [](int n, Slot s) { return unitAt(n, s)->toBase.ops[0].c; };
    const long double pood = factor(2, H1(1));
    EXPECT_EQ(pood, decimal("16380.4815"));
    EXPECT_EQ(factor(2, H1(2)), pood / 40.0L);             // "Фунт(рус.)"
    EXPECT_EQ(factor(2, H1(3)), pood / 40.0L / 32.0L);     // "Лот"
    EXPECT_EQ(factor(2, C3(6)), factor(2, C3(1)) / 7000);  // "Гран" of "Фунт"
    EXPECT_EQ(factor(16, C3(1)), decimal("4.44822") * decimal("0.0254"));
    // The "Золотник" quotient lies one unit in the last place below 3840.
    EXPECT_EQ(pood / factor(2, H1(4)), std::nextafter(3840.0L, 0.0L));
    EXPECT_EQ(pood / factor(2, H1(5)), 368640.0L);
    // Plain factors equal to exact squares of length factors.
    EXPECT_EQ(factor(6, C3(1)), 1852.0L * 1852.0L);
    EXPECT_EQ(factor(6, C3(4)), 7420.0L * 7420.0L);
    EXPECT_EQ(factor(6, C3(5)), 4448.0L * 4448.0L);
}

// glibc's logl and expl at run time give e^(3·ln 1852) 18 units in the last
// place above 1852³ = 6352182208, which the extended format holds exactly;
// gcc folding the same expression at compile time would give 5 units below.
// The difference reaches the printed text at precision 16.
TEST(CataloguePowers, AreTheCLibraryRunTimeValues) {
    const long double runtime = powerFactor(3.0L, 1852.0L);
    EXPECT_EQ(runtime, 0xb.d4f4de000000012p+29L);
    EXPECT_NE(runtime, 6352182208.0L);
#if defined(__GNUC__) && !defined(__clang__)
    constexpr long double folded = __builtin_expl(3.0L * __builtin_logl(1852.0L));
    EXPECT_EQ(folded, 0xb.d4f4ddffffffffbp+29L);
    EXPECT_NE(runtime, folded);
#endif
    // 53 m³ in "Морская миля^3": the exact cube would print …009.
    Conversion conversion;
    testing::RecordingFields fields;
    conversion.enter(7, C1(1), "53", fields, testing::generalWithPrecision(16));
    EXPECT_EQ(fields.at(C3(1)), "8,343589378348008E-009");
    EXPECT_EQ(FloatToStrF(53.0L / 6352182208.0L, FloatFormat::ffGeneral, 16, 3), "8,343589378348009E-009");

    // Not the exact powers, in their last bits only.
    EXPECT_NE(powerFactor(3.0L, 1000.0L), 1e9L);
    EXPECT_NE(powerFactor(4.0L, 10.0L), 10000.0L);
    EXPECT_EQ(FloatToStrF(powerFactor(4.0L, 10.0L), FloatFormat::ffGeneral, 18, 0), "10000");
}

// e^(k·ln a) as glibc's x87 logl and expl compute it at run time: kept out
// of line and fed through memory, so that the compiler cannot fold it into a
// correctly rounded constant.
__attribute__((noinline)) long double runTimePower(long double k, long double a) {
    asm volatile("" : "+m"(k), "+m"(a));
    const long double lnA = logl(a);
    const long double exponent = k * lnA;
    return expl(exponent);
}

// The table holds exactly what the formula gave on Linux before it was a
// table, so no printed digit changed; a glibc whose expl or logl moves a
// last bit shows here, not in the program's output.
TEST(CataloguePowers, TableHoldsGlibcRunTimeValues) {
#if defined(__GLIBC__) && defined(__x86_64__)
    for (const TabledPower& p : kTabledPowers)
        EXPECT_EQ(p.value, runTimePower(p.k, p.a)) << "e^(" << static_cast<double>(p.k) << "·ln "
                                                   << static_cast<double>(p.a) << ")";
#else
    GTEST_SKIP() << "the table's values are glibc's on x86-64 Linux";
#endif
}

// The table is the catalogue's: every power of either set of definitions
// has its row (the builders see to that), and no row is left unused.
TEST(CataloguePowers, TableHoldsThePowersOfBothDefinitionSets) {
    std::set<std::size_t> used;
    for (Definitions set : {Definitions::Tables, Definitions::Exact})
        for (int n = 1; n <= kCategoryCount; ++n)
            for (const UnitRow* u : unitsInFillOrder(n, set))
                for (const Formula* f : {&u->toBase, &u->fromBase})
                    for (std::uint8_t i = 0; i < f->count; ++i) {
                        const Op& op = f->ops[i];
                        if (op.kind != OpKind::MulPower && op.kind != OpKind::DivPower) continue;
                        const std::size_t row = tabledPowerIndex(op.k, op.c);
                        ASSERT_LT(row, std::size(kTabledPowers)) << "category " << n << " " << slotToString(u->slot);
                        used.insert(row);
                    }
    EXPECT_EQ(used.size(), std::size(kTabledPowers));
    EXPECT_THROW(powerFactor(2.0L, 1852.0L), std::logic_error);
}

// Every power row of volume and section modulus is a cube, every one of
// moment of inertia a fourth power, the same one in both directions.
TEST(CataloguePowers, RowsUseThePowerOfTheirLengthFactor) {
    int rows = 0;
    for (int n : {4, 5, 7})
        for (const UnitRow& u : categoryRecord(n).units) {
            if (u.toBase.count == 0 || u.toBase.ops[0].kind != OpKind::MulPower) continue;
            SCOPED_TRACE("category " + std::to_string(n) + " " + slotToString(u.slot));
            const Op& in = u.toBase.ops[0];
            ++rows;
            ASSERT_EQ(u.fromBase.count, 1);
            EXPECT_EQ(u.fromBase.ops[0].kind, OpKind::DivPower);
            EXPECT_EQ(u.fromBase.ops[0].c, in.c);
            EXPECT_EQ(u.fromBase.ops[0].k, in.k);
            EXPECT_EQ(in.k, n == 4 ? 4.0L : 3.0L) << "category " << n << " " << slotToString(u.slot);
        }
    EXPECT_EQ(rows, 16 + 16 + 13);
}

}  // namespace
}  // namespace mernix
