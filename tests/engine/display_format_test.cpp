/*
 * Checks the same index mapping with the notation written as a plain number, from 0 to 3 here, and
 * the format built directly in braces.
 */
#include "engine/display_format.h"

#include <gtest/gtest.h>

namespace mernix {
namespace {

TEST(LoadDisplayFormat, MapsTheSelectedItems) {
    DisplayFormat f;
    LoadDisplayFormat(f, kDefaultDisplayChoice);
    EXPECT_EQ(f, (DisplayFormat{0, 5, 3}));
    LoadDisplayFormat(f, {2, 14, 0});  // "Фиксированный", item "15", item "0"
    // Precision index 14 gives 14 + 2 = 16, while digits index 0 stays 0.
    EXPECT_EQ(f, (DisplayFormat{2, 16, 0}));
    LoadDisplayFormat(f, {3, 0, 15});
    EXPECT_EQ(f, (DisplayFormat{3, 2, 15}));
}

TEST(LoadDisplayFormat, NoItemSelectedKeepsTheFormatAndGivesMinusOne) {
    DisplayFormat f{1, 9, 9};
    LoadDisplayFormat(f, DisplayChoice{});
    EXPECT_EQ(f, (DisplayFormat{1, 1, -1}));
    DisplayFormat fresh;
    LoadDisplayFormat(fresh, DisplayChoice{});
    // A fresh format starts at notation 0, which an empty choice keeps.
    EXPECT_EQ(fresh, (DisplayFormat{0, 1, -1}));
}

}  // namespace
}  // namespace mernix
