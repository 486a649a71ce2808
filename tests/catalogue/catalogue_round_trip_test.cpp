// Every unit against itself: a number entered in a unit's own field comes
// back in that field, and there and back through the base unit it changes
// by no more than the rounding of the steps. A to-base constant that does
// not match its from-base twin (one mistyped digit) fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/formula.h"
#include "engine/conversion.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace mernix {
namespace {

using testing::RecordingFields;

// Half a unit in the last place of the 64-bit significand.
constexpr long double kRoundoff = std::numeric_limits<long double>::epsilon() / 2;

// The value of f at v and a bound on the absolute error of the rounded
// steps, given an error bound `error` already carried by v.
struct Bounded {
    long double value;
    long double error;
};

Bounded evaluateBounded(const Formula& f, long double v, long double error) {
    for (std::uint8_t i = 0; i < f.count; ++i) {
        Formula one;
        one.ops[0] = f.ops[i];
        one.count = 1;
        const long double next = evaluate(one, v);
        // Scaling steps scale the error carried in, sums carry it as is,
        // and each step adds the rounding of its result. A square or power
        // factor is formed the same way in both directions, so its own
        // rounding cancels there and back.
        long double carried;
        switch (f.ops[i].kind) {
            case OpKind::Add:
            case OpKind::Sub: carried = error; break;
            default: carried = v == 0 ? 0 : error * std::fabs(next / v); break;
        }
        error = carried + std::fabs(next) * kRoundoff;
        v = next;
    }
    return {v, error};
}

struct UnitCase {
    int category;
    const UnitRow* unit;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << "category " << c.category << ", " << slotToString(c.unit->slot) << " " << c.unit->name;
}

std::vector<UnitCase> allUnits() {
    std::vector<UnitCase> out;
    for (int n = 1; n <= kCategoryCount; ++n)
        for (const UnitRow& u : categoryRecord(n).units) out.push_back({n, &u});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<UnitCase>& info) {
    std::string slot = slotToString(info.param.unit->slot);
    for (char& ch : slot)
        if (ch == ':') ch = '_';
    return "c" + std::to_string(info.param.category) + "_" + slot;
}

class EveryUnit : public ::testing::TestWithParam<UnitCase> {};

constexpr const char* kInputs[] = {"1", "123,456", "0,001"};

TEST_P(EveryUnit, PrintsAnEnteredNumberBackInItsOwnField) {
    const auto [n, unit] = GetParam();
    for (const char* input : kInputs) {
        RecordingFields fields;
        Conversion conversion;
        conversion.enter(n, unit->slot, input, fields, testing::generalWithPrecision(15));
        EXPECT_EQ(fields.at(unit->slot), input) << unit->name << ", entered " << input;
    }
}

TEST_P(EveryUnit, ThereAndBackStaysWithinTheRoundingOfTheSteps) {
    const auto [n, unit] = GetParam();
    for (const long double v : {1.0L, 123.456L, 0.001L, 7.5e12L, -2.5e-9L}) {
        const Bounded base = evaluateBounded(unit->toBase, v, 0);
        const Bounded back = evaluateBounded(unit->fromBase, base.value, base.error);
        // The bound itself is computed in rounded arithmetic: allow it a
        // few units of the value's last place.
        const long double allowed = back.error + 4 * std::fabs(v) * kRoundoff;
        EXPECT_LE(std::fabs(back.value - v), allowed)
            << unit->name << ": " << static_cast<double>(v) << " comes back as " << static_cast<double>(back.value)
            << ", relative change " << static_cast<double>(std::fabs(back.value - v) / std::fabs(v));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryUnit, ::testing::ValuesIn(allUnits()), caseName);

}  // namespace
}  // namespace mernix
