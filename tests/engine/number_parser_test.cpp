/*
 * Checks the path from typed text to a number or a reported error. parseNumber returns an empty
 * optional for text it refuses, and StrToFloat turns that case into a ConversionError quoting the
 * text. runEventHandler passes such an error to the installed reporter, or lets it propagate when
 * there is none.
 */
#include "engine/number_parser.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <string>
#include <vector>

#include "engine/errors.h"

namespace mernix {
namespace {

// The decimal separator is a comma, surrounding blanks are skipped, and an exponent mark without
// digits counts as exponent zero, so "1e" reads as 1.
TEST(ParseNumber, AcceptsTheGrammar) {
    const std::pair<const char*, long double> cases[] = {
        {"12,5", 12.5L},       {"  -1,5e3  ", -1500.0L},
        {"+7", 7.0L},          {",", 0.0L},
        {"1e", 1.0L},          {"1E+", 1.0L},
        {",5", 0.5L},          {"5,", 5.0L},
        {"1e-3", 0.001L},      {"0,1", 0.1L},
        {"2,00005", 2.00005L}, {"1e-5000", 0.0L},  // underflow passes silently
        {"00012", 12.0L},      {"1,18973149535723176e4932", 1.18973149535723176e4932L},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto v = parseNumber(text);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, expected);
    }
}

// Too large a value is refused, unlike one that underflows: 1,2e4933 exceeds the long double
// maximum of about 1,19e4932. Tabs and line breaks are not skipped as blanks are.
TEST(ParseNumber, RefusesEverythingElse) {
    for (const char* text : {"",    " ",   "-",    "+",   "1,2,3", "1.5",     "1 000",    "E5",  "e",   "1e5x",
                             "--1", "1-2", "0x10", "inf", "nan",   "1e99999", "1,2e4933", "\t1", "1\n", "-,e5a"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseNumber(text).has_value());
    }
}

// The fallback of 1 makes a refusal fail the test instead of passing as zero.
TEST(ParseNumber, ALoneCommaWithSignReadsAsZero) { EXPECT_EQ(parseNumber("-,").value_or(1.0L), 0.0L); }

TEST(StrToFloat, RaisesTheConversionErrorWithTheText) {
    try {
        StrToFloat("1 000");
        FAIL() << "no error raised";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1 000' is not a valid floating point value");
    }
    try {
        StrToFloat("");
        FAIL() << "no error raised";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
    }
}

TEST(Errors, FullStopIsAddedOnlyWhenMissing) {
    EXPECT_EQ(withFullStop("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(withFullStop("Done."), "Done.");
    EXPECT_EQ(withFullStop(""), ".");
}

}  // namespace
}  // namespace mernix

namespace mernix {
namespace {

// The reporter lambda captures nothing, so it reaches the test's vector through this pointer.
std::vector<std::string>* reported = nullptr;

TEST(RunEventHandler, AnErrorGoesToTheInstalledHandlerAndStopsTheWork) {
    std::vector<std::string> texts;
    reported = &texts;
    setErrorReporter([](std::string_view text) { reported->emplace_back(text); });
    bool after = false;
    runEventHandler([&] {
        StrToFloat("x");
        after = true;
    });
    // The reporter must be removed before texts goes out of scope, because it writes to that local
    // vector.
    setErrorReporter(nullptr);
    EXPECT_FALSE(after);
    EXPECT_EQ(texts, (std::vector<std::string>{"'x' is not a valid floating point value"}));
}

TEST(RunEventHandler, WithoutAHandlerTheErrorPropagates) {
    // Clearing the reporter here keeps the test independent of whichever ran before it.
    setErrorReporter(nullptr);
    EXPECT_THROW(runEventHandler([] { StrToFloat(""); }), ConversionError);
    int runs = 0;
    runEventHandler([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace mernix
