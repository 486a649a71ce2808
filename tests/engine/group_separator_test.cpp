#include "engine/group_separator.h"

#include <gtest/gtest.h>

#include "engine/float_format.h"

namespace mernix {
namespace {

// The locale's grouping symbol, as Qt or the C library give it, and the
// character "Числовой" prints between groups.
TEST(NumberGroupSeparator, OnlyACharacterThatCannotReadAsADecimalSeparator) {
    struct Case {
        const char* localeSymbol;
        std::string_view printed;
    } const cases[] = {
        {",", kNoBreakSpace},        // English, Qt's C locale
        {".", kNoBreakSpace},        // German
        {"\u00A0", "\u00A0"},        // Qt's Russian
        {"\u202F", "\u202F"},        // glibc's Russian
        {"'", "'"},                  // Swiss
        {" ", " "},                  // a plain blank
        {"", ""},                    // glibc's C locale: no grouping
        {",\u00A0", kNoBreakSpace},  // only the first character is printed
        {"\u2019", "\u2019"},        // three bytes
        {"\xF0\x9D\x84\x9E"
         "x",
         "\xF0\x9D\x84\x9E"},  // four bytes, then more
    };
    for (const Case& c : cases) EXPECT_EQ(numberGroupSeparator(c.localeSymbol), c.printed) << c.localeSymbol;
}

TEST(NumberGroupSeparator, NumberNotationNeverGroupsWithAComma) {
    const std::string printed = FloatToStrF(1234.5L, FloatFormat::ffNumber, 5, 3, numberGroupSeparator(","));
    EXPECT_EQ(printed, "1\u00A0234,500");
}

}  // namespace
}  // namespace mernix
