#include "engine/float_format.h"
#include "engine/powers_of_ten.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/text_compare.h"

namespace mernix {
namespace {

using testing::sameText;

// U+00A0, the Russian grouping character.
const std::string kNbsp = "\xC2\xA0";

struct Example {
    long double value;
    const char* general;
    const char* exponent;
    const char* fixed;
    std::string number;
};

// The worked examples at precision 5 and digits 3, in the four notations.
TEST(FloatToStrF, WorkedExamplesAtTheDefaults) {
    const Example examples[] = {
        {1234.5L, "1234,5", "1,2345E+003", "1234,500", "1" + kNbsp + "234,500"},
        {1234.56789L, "1234,6", "1,2346E+003", "1234,600", "1" + kNbsp + "234,600"},
        {123456.0L, "1,2346E005", "1,2346E+005", "1,2346E005", "1,2346E005"},
        {671.67L, "671,67", "6,7167E+002", "671,670", "671,670"},
        {2.00005L, "2,0001", "2,0001E+000", "2,000", "2,000"},
        {9.99995L, "10", "1,0000E+001", "10,000", "10,000"},
        {0.0001L, "0,0001", "1,0000E-004", "0,000", "0,000"},
        {0.00001L, "1E-005", "1,0000E-005", "0,000", "0,000"},
        {0.0005L, "0,0005", "5,0000E-004", "0,001", "0,001"},
        {0.0L, "0", "0,0000E+000", "0,000", "0,000"},
        {-0.5L, "-0,5", "-5,0000E-001", "-0,500", "-0,500"},
        {-0.0004L, "-0,0004", "-4,0000E-004", "0,000", "0,000"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(static_cast<double>(e.value));
        EXPECT_TRUE(sameText(FloatToStrF(e.value, FloatFormat::ffGeneral, 5, 3, kNbsp), e.general));
        EXPECT_TRUE(sameText(FloatToStrF(e.value, FloatFormat::ffExponent, 5, 3, kNbsp), e.exponent));
        EXPECT_TRUE(sameText(FloatToStrF(e.value, FloatFormat::ffFixed, 5, 3, kNbsp), e.fixed));
        EXPECT_TRUE(sameText(FloatToStrF(e.value, FloatFormat::ffNumber, 5, 3, kNbsp), e.number));
    }
}

struct Case {
    long double value;
    FloatFormat format;
    int precision;
    int digits;
    const char* expected;
};

TEST(FloatToStrF, OtherSettings) {
    const Case cases[] = {
        {1234.5L, FloatFormat::ffGeneral, 4, 3, "1235"},
        {1234.5L, FloatFormat::ffGeneral, 3, 3, "1,23E003"},
        {123456.0L, FloatFormat::ffGeneral, 5, 0, "1,2346E5"},
        {123456.0L, FloatFormat::ffGeneral, 5, 4, "1,2346E0005"},
        {123456.0L, FloatFormat::ffGeneral, 5, 5, "1,2346E5"},
        {123456.0L, FloatFormat::ffGeneral, 5, 15, "1,2346E5"},
        {123456.0L, FloatFormat::ffExponent, 5, 0, "1,2346E+5"},
        {1234.5L, FloatFormat::ffFixed, 5, 0, "1235"},
        {1234.5L, FloatFormat::ffFixed, 5, 15, "1234,500000000000000"},
        {1.0L / 3.0L, FloatFormat::ffGeneral, 16, 3, "0,3333333333333333"},
        // precision below 2 counts as 2, above 18 as 18
        {1234.5L, FloatFormat::ffGeneral, 1, 3, "1,2E003"},
        {1234.5L, FloatFormat::ffGeneral, -7, 3, "1,2E003"},
        {1.0L / 3.0L, FloatFormat::ffGeneral, 40, 3, "0,333333333333333333"},
        // digits −1 (no item selected) pads no exponent and writes no fraction
        {123456.0L, FloatFormat::ffGeneral, 5, -1, "1,2346E5"},
        {1234.5L, FloatFormat::ffFixed, 5, -1, "1230"},  // N = E + digits = 3
        // N = 0: d1 alone decides
        {0.0005L, FloatFormat::ffFixed, 5, 3, "0,001"},
        {0.0004L, FloatFormat::ffFixed, 5, 3, "0,000"},
        {0.5L, FloatFormat::ffFixed, 5, 0, "1"},
        {-0.5L, FloatFormat::ffFixed, 5, 0, "-1"},
        {-0.4L, FloatFormat::ffFixed, 5, 0, "0"},
        // E + digits negative: zero
        {0.00009L, FloatFormat::ffFixed, 5, 3, "0,000"},
        // fraction digits capped at 18
        {0.5L, FloatFormat::ffFixed, 18, 25, "0,500000000000000000"},
        // grouping of long integer parts
        {1234567890123.0L, FloatFormat::ffNumber, 16, 2, "1 234 567 890 123,00"},
        {-999999.0L, FloatFormat::ffNumber, 16, 1, "-999 999,0"},
        {100.0L, FloatFormat::ffNumber, 16, 1, "100,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        SCOPED_TRACE(c.expected);
        EXPECT_TRUE(sameText(FloatToStrF(c.value, c.format, c.precision, c.digits, " "), c.expected));
    }
}

TEST(FloatToStrF, InfinityAndNanInEveryFormat) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (auto f : {FloatFormat::ffGeneral, FloatFormat::ffExponent, FloatFormat::ffFixed, FloatFormat::ffNumber}) {
        SCOPED_TRACE("format " + std::to_string(static_cast<int>(f)));
        EXPECT_EQ(FloatToStrF(inf, f, 5, 3), "INF");
        EXPECT_EQ(FloatToStrF(-inf, f, 5, 3), "-INF");
        EXPECT_EQ(FloatToStrF(nan, f, 5, 3), "NAN");
        EXPECT_EQ(FloatToStrF(-nan, f, 5, 3), "NAN");
    }
}

TEST(FloatToStrF, ZeroDenormalsAndNegativeZeroHaveNoSign) {
    const long double denormal = std::numeric_limits<long double>::denorm_min();
    for (long double v : {0.0L, -0.0L, denormal, -denormal, LDBL_MIN / 2}) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(v) << (std::signbit(v) ? " (negative)" : ""));
        EXPECT_EQ(FloatToStrF(v, FloatFormat::ffGeneral, 5, 3), "0");
        EXPECT_EQ(FloatToStrF(v, FloatFormat::ffExponent, 5, 3), "0,0000E+000");
        EXPECT_EQ(FloatToStrF(v, FloatFormat::ffFixed, 5, 3), "0,000");
    }
    // The smallest normal value still has digits.
    EXPECT_EQ(FloatToStrF(LDBL_MIN, FloatFormat::ffGeneral, 5, 3), "3,3621E-4932");
    EXPECT_EQ(FloatToStrF(-LDBL_MAX, FloatFormat::ffGeneral, 5, 3), "-1,1897E4932");
    EXPECT_EQ(FloatToStrF(LDBL_MAX, FloatFormat::ffExponent, 18, 0), "1,18973149535723176E+4932");
}

// The buffer size is derived from the parts of the longest texts; each of
// those lengths is reached, and arguments beyond what the lists offer do not
// lengthen a text.
TEST(FloatToStrF, LongestTextsReachTheirDerivedLengths) {
    const std::string_view fourBytes = "\xF0\x9D\x84\x9E";
    const long double eighteenNines = -999999999999999999.0L;
    EXPECT_EQ(FloatToStrF(eighteenNines, FloatFormat::ffNumber, 18, 18, fourBytes).size(), kMaxFixedTextBytes);
    EXPECT_EQ(FloatToStrF(eighteenNines, FloatFormat::ffNumber, 99, 99, fourBytes).size(), kMaxFixedTextBytes);
    EXPECT_EQ(FloatToStrF(-LDBL_MIN, FloatFormat::ffExponent, 18, 4).size(), kMaxScientificTextBytes);
    EXPECT_EQ(FloatToStrF(-LDBL_MIN, FloatFormat::ffGeneral, 99, 4).size(), kMaxScientificTextBytes);
    EXPECT_EQ(FloatToStrF(-1.23456789012345678e-4L, FloatFormat::ffGeneral, 18, 0).size(), kMaxPlainTextBytes);
    for (std::size_t n : {kMaxFixedTextBytes, kMaxScientificTextBytes, kMaxPlainTextBytes})
        EXPECT_LE(n, kMaxFloatTextBytes);
}

TEST(FloatToStr, Examples) {
    const std::pair<long double, const char*> cases[] = {
        {1234.56789L, "1234,56789"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {1e20L, "1E20"},
        {0.00001L, "1E-5"},
        {0.0001L, "0,0001"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {-2.5L, "-2,5"},
        {0.0L, "0"},
    };
    for (const auto& [v, expected] : cases) EXPECT_TRUE(sameText(FloatToStr(v), expected));
}

// The 18 digits are |value| × P with P the extended value nearest
// 10^(18 − E), then rounded ties-to-even; the exponent E is exact.
TEST(DecimalDigits, ExactExponentAtPowersOfTen) {
    for (int k = -30; k <= 30; ++k) {
        const long double p = std::pow(10.0L, static_cast<long double>(k));
        const DecimalDigits d = decimalDigits18(p);
        SCOPED_TRACE(k);
        // The nearest extended value to 10^k lies within half an ulp, so it
        // is 10^k to 18 digits and prints as 1 × 10^k.
        EXPECT_EQ(d.digit[0], 1);
        for (int i = 1; i < 18; ++i) EXPECT_EQ(d.digit[i], 0);
        EXPECT_EQ(d.exponent, k + 1);
    }
    // The largest value below 1000 has the exponent 3, but its 18 digits
    // round up to 10^18, which becomes 10^17 with the exponent one higher.
    const DecimalDigits d = decimalDigits18(std::nextafter(1000.0L, 0.0L));
    EXPECT_EQ(d.exponent, 4);
    EXPECT_EQ(d.digit[0], 1);
    EXPECT_EQ(d.digit[17], 0);
}

TEST(DecimalDigits, ComparisonWithPowersOfTenIsExact) {
    EXPECT_EQ(compareWithPowerOfTen(1000.0L, 3), 0);
    EXPECT_LT(compareWithPowerOfTen(std::nextafter(1000.0L, 0.0L), 3), 0);
    EXPECT_GT(compareWithPowerOfTen(std::nextafter(1000.0L, 2000.0L), 3), 0);
    // 0.1L, 1e-30L and 1e30L all lie a little above their powers of ten.
    EXPECT_GT(compareWithPowerOfTen(0.1L, -1), 0);
    EXPECT_GT(compareWithPowerOfTen(1e-30L, -30), 0);
    EXPECT_GT(compareWithPowerOfTen(1e30L, 30), 0);
    EXPECT_LT(compareWithPowerOfTen(std::nextafter(1e30L, 0.0L), 30), 0);
    EXPECT_GT(compareWithPowerOfTen(1e-4900L, -4901), 0);
}

TEST(DecimalDigits, RoundingToEighteenDigitsDecidesNearTies) {
    // 2.00005 in extended lies a little below 2.00005, yet its 18 digits
    // read 200005000000000000, so precision 5 rounds it up.
    const DecimalDigits d = decimalDigits18(2.00005L);
    const char expected[] = "200005000000000000";
    for (int i = 0; i < 18; ++i) EXPECT_EQ(d.digit[i], expected[i] - '0') << "digit " << i + 1;
    EXPECT_EQ(d.exponent, 1);
}

TEST(DecimalDigits, ValuesNearTheBottomOfTheRange) {
    // Below about 1e-4913 the scale factor is split in two.
    const long double tiny = 1e-4920L;
    EXPECT_EQ(FloatToStrF(tiny, FloatFormat::ffGeneral, 15, 0), "1E-4920");
    EXPECT_EQ(FloatToStrF(-7.5e-4925L, FloatFormat::ffGeneral, 15, 0), "-7,5E-4925");
}

}  // namespace
}  // namespace mernix
