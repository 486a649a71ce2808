// The printed texts of the side converters, row by row and in printing order:
// their Qt-free conversion tables run as the windows run them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/errors.h"
#include "engine/float_format.h"
#include "engine/number_parser.h"
#include "engine/side_conversion.h"
#include "tests/text_compare.h"

using namespace mernix;

namespace {

using Printed = std::vector<std::pair<int, std::string>>;

Printed printedBy(void (*convert)(int, long double, const PrintRow&), int row, const char* text) {
    Printed printed;
    convert(row, StrToFloat(text),
            [&](int target, long double value) { printed.emplace_back(target, FloatToStr(value)); });
    return printed;
}

struct Case {
    int row;
    const char* entered;
    Printed expected;
};

void expectPrinted(void (*convert)(int, long double, const PrintRow&), const Case& c) {
    const Printed actual = printedBy(convert, c.row, c.entered);
    ASSERT_EQ(actual.size(), c.expected.size()) << "row " << c.row << " entered " << c.entered;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].first, c.expected[i].first) << "printing order, row " << c.row << " entered " << c.entered;
        EXPECT_TRUE(mernix::testing::sameText(actual[i].second, c.expected[i].second))
            << "row " << c.row << " entered " << c.entered << ", printed into row " << actual[i].first;
    }
}

}  // namespace

TEST(ConvertAngular, PrintsEachRowInTheOrderOfItsTable) {
    const Case cases[] = {
        {1, "1", {{2, "0,159154943071114"}, {3, "57,295779505601"}, {4, "63,6619773095026"}}},
        {2, "1", {{1, "6,283185308"}, {3, "360"}, {4, "400"}}},
        {3, "180", {{1, "3,141592654"}, {2, "0,5"}, {4, "200"}}},
        {3, "1", {{1, "0,0174532925222222"}, {2, "0,00277777777777778"}, {4, "1,11111111111111"}}},
        {4, "1", {{1, "0,01570796327"}, {3, "0,9"}, {2, "0,0025"}}},
        {2, "-2,5", {{1, "-15,70796327"}, {3, "-900"}, {4, "-1000"}}},
        {1, "0", {{2, "0"}, {3, "0"}, {4, "0"}}},
    };
    for (const Case& c : cases) expectPrinted(ConvertAngular, c);
}

TEST(ConvertAngular, TheConstantsAreUsedAsWrittenNotAsTheirIdealValues) {
    // 63.6619773095026 × 0.01570796327 is not 1: the factors are independent.
    const Printed printed = printedBy(ConvertAngular, 4, "63,6619773095026");
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0], std::make_pair(1, std::string("1,00000000127324")));
}

TEST(ConvertAngular, AnOverflowStopsAfterTheRowsAlreadyPrinted) {
    // x × 180 leaves the extended range although (x × 180) ÷ π would not.
    Printed printed;
    try {
        ConvertAngular(1, StrToFloat("1E4930"),
                       [&](int row, long double value) { printed.emplace_back(row, FloatToStr(value)); });
        FAIL() << "no overflow";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].first, 2);
    EXPECT_EQ(printed[0].second.substr(0, 13), "1,59154943071");
    EXPECT_EQ(printed[0].second.substr(printed[0].second.size() - 5), "E4929");
}

TEST(ConvertTransferRate, PrintsTheExamples) {
    const Case cases[] = {
        {2,
         "1",
         {{1, "1024"},
          {3, "0,0009765625"},
          {4, "9,5367431640625E-7"},
          {5, "128"},
          {6, "0,125"},
          {7, "0,0001220703125"},
          {8, "1,19209289550781E-7"}}},
        {4,
         "1",
         {{1, "1073741824"}, {2, "1048576"}, {3, "1024"}, {5, "134217728"}, {6, "131072"}, {7, "128"}, {8, "0,125"}}},
        {1,
         "1",
         {{2, "0,0009765625"},
          {3, "9,5367431640625E-7"},
          {4, "9,31322574615479E-10"},
          {5, "0,125"},
          {6, "0,0001220703125"},
          {7, "1,19209289550781E-7"},
          {8, "1,16415321826935E-10"}}},
    };
    for (const Case& c : cases) expectPrinted(ConvertTransferRate, c);
}

TEST(ConvertTransferRate, EveryRowIsTheExactPowerOfTwoMultiple) {
    // Bits per second of each unit as a power of two; every formula must give
    // x × 2^(from − to) exactly, and in the order of the rows.
    const int log2Bits[9] = {0, 0, 10, 20, 30, 3, 13, 23, 33};
    const char* entered[] = {"1", "3,7", "-12345,678", "1E-300", "6,02214076E23", "1E4900"};
    for (int row = 1; row <= 8; ++row) {
        for (const char* text : entered) {
            const long double x = StrToFloat(text);
            Printed expected;
            for (int target = 1; target <= 8; ++target)
                if (target != row)
                    expected.emplace_back(target, FloatToStr(std::ldexp(x, log2Bits[row] - log2Bits[target])));
            expectPrinted(ConvertTransferRate, {row, text, expected});
        }
    }
}

TEST(ConvertTransferRate, AnOverflowIsReported) {
    int printed = 0;
    try {
        ConvertTransferRate(8, StrToFloat("1E4931"), [&](int, long double) { ++printed; });
        FAIL() << "no overflow";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    // "бит/с", the largest factor, comes first: nothing is printed.
    EXPECT_EQ(printed, 0);
}

TEST(SideFormulas, ARowOutsideTheWindowIsRefused) {
    const PrintRow ignore = [](int, long double) {};
    EXPECT_THROW(ConvertAngular(0, 1, ignore), std::out_of_range);
    EXPECT_THROW(ConvertAngular(5, 1, ignore), std::out_of_range);
    EXPECT_THROW(ConvertTransferRate(9, 1, ignore), std::out_of_range);
}

TEST(ConvertAngular, ConstantsAreTheExtendedValuesNearestTheirDecimals) {
    // At 18 digits a constant taken as a double shows its error
    // (6,28318530800000019), the extended one does not.
    const struct {
        int row;
        int target;
        const char* text18;
    } cases[] = {
        {2, 1, "6,283185308"},
        {1, 4, "63,6619773095026"},
        {4, 1, "0,01570796327"},
    };
    for (const auto& c : cases) {
        long double value = 0;
        ConvertAngular(c.row, 1.0L, [&](int row, long double v) {
            if (row == c.target) value = v;
        });
        EXPECT_EQ(FloatToStrF(value, FloatFormat::ffGeneral, 18, 0), c.text18) << "row " << c.row;
    }
}
