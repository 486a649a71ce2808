/*
 * Checks how LoadDisplayFormat turns the selected list indices into a DisplayFormat. The notation
 * index selects the format, the precision is its index plus 2, and the digits equal their index.
 * With nothing selected the notation stays as it was, while the other two follow the same
 * arithmetic from −1. The function updates an existing format, so what it held beforehand matters.
 */
#include "engine/display_choice.h"

#include <gtest/gtest.h>

namespace mernix {
namespace {

// The casts are needed because narrowing a non-constant int inside braces does not compile.
DisplayFormat format(FloatFormat notation, int precision, int digits) {
    return {notation, static_cast<std::int16_t>(precision), static_cast<std::int16_t>(digits), {}};
}

TEST(LoadDisplayFormat, MapsTheSelectedItems) {
    DisplayFormat f;
    LoadDisplayFormat(f, kDefaultDisplayChoice);
    EXPECT_EQ(f, kDefaultDisplayFormat);
    EXPECT_EQ(f, format(FloatFormat::ffGeneral, 5, 3));
    LoadDisplayFormat(f, {2, 14, 0});  // "Фиксированный", item "15", item "0"
    EXPECT_EQ(f, format(FloatFormat::ffFixed, 16, 0));
    LoadDisplayFormat(f, {3, 0, 15});
    EXPECT_EQ(f, format(FloatFormat::ffNumber, 2, 15));
    LoadDisplayFormat(f, {1, 3, 3});
    EXPECT_EQ(f, format(FloatFormat::ffExponent, 5, 3));
}

TEST(LoadDisplayFormat, NoItemSelectedKeepsTheFormatAndGivesMinusOne) {
    DisplayFormat f = format(FloatFormat::ffExponent, 9, 9);
    // Index −1 gives precision −1 + 2 = 1 and digits −1, replacing both nines.
    LoadDisplayFormat(f, DisplayChoice{});
    EXPECT_EQ(f, format(FloatFormat::ffExponent, 1, -1));
    DisplayFormat fresh;
    LoadDisplayFormat(fresh, DisplayChoice{});
    EXPECT_EQ(fresh, format(FloatFormat::ffGeneral, 1, -1));
    LoadDisplayFormat(f, DisplayChoice{kNotationItemCount, 3, 3});  // past the list: no notation item
    EXPECT_EQ(f.format, FloatFormat::ffExponent);
}

TEST(LoadDisplayFormat, KeepsTheGroupingCharacter) {
    DisplayFormat f = kDefaultDisplayFormat;
    f.groupSeparator = "'";
    LoadDisplayFormat(f, {3, 3, 3});
    EXPECT_EQ(f.groupSeparator, "'");
}

}  // namespace
}  // namespace mernix
