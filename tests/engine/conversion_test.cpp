/*
 * Drives Conversion::enter for category 1 with recording fields and checks the texts written
 * together with EnteredValue and BaseValue. The tests pin how far an entry gets before it stops.
 * Unparsable text changes nothing, a slot without a unit updates EnteredValue alone, and an
 * overflow towards the base also empties the fields. An overflow during the fill comes after
 * BaseValue is set and leaves the earlier texts in place.
 */
#include "engine/conversion.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <map>
#include <string>

#include "catalogue/catalogue.h"
#include "engine/errors.h"
#include "tests/free_slot.h"
#include "tests/recording_fields.h"

namespace mernix {
namespace {

class LengthConversion : public ::testing::Test {
protected:
    Conversion conversion;
    testing::RecordingFields fields;
    void enter(Slot s, const char* text) { conversion.enter(1, s, text, fields, kDefaultDisplayFormat); }
};

TEST_F(LengthConversion, OneMetreFillsEverySlotInFillOrder) {
    enter(C1(1), "1");
    EXPECT_EQ(conversion.BaseValue, 1.0L);
    EXPECT_EQ(fields.at(C1(1)), "1");
    EXPECT_EQ(fields.at(C1(4)), "0,001");
    EXPECT_EQ(fields.at(C2(3)), "1000");
    EXPECT_EQ(fields.at(C3(13)), fields.at(H1(10)));  // "Дюйм" twice
    EXPECT_EQ(fields.at(C3(15)), fields.at(H1(9)));   // "Фут" twice
    // 1 / 0.0254 is 39.37007..., which five significant digits round to 39,370; the general
    // notation drops the trailing zero.
    EXPECT_EQ(fields.at(C3(13)), "39,37");
    const auto order = unitsInFillOrder(1);
    // The sizes must match before the loop, which indexes writeOrder by positions of order.
    ASSERT_EQ(fields.writeOrder.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(fields.writeOrder[i], order[i]->slot) << "write " << i;
}

TEST_F(LengthConversion, NotANumberChangesNothing) {
    enter(C1(1), "5");
    const auto before = fields.texts;
    EXPECT_THROW(enter(C1(2), "1 000"), ConversionError);
    EXPECT_EQ(fields.texts, before);
    EXPECT_EQ(conversion.EnteredValue, 5.0L);
    EXPECT_EQ(conversion.BaseValue, 5.0L);
}

TEST_F(LengthConversion, SlotWithoutUnitChangesOnlyEnteredValue) {
    enter(C1(1), "5");
    const auto before = fields.texts;
    enter(testing::freeSlotOf(1), "7");
    EXPECT_EQ(conversion.EnteredValue, 7.0L);
    EXPECT_EQ(conversion.BaseValue, 5.0L);
    EXPECT_EQ(fields.texts, before);
    // The single clear belongs to the first entry, so the second must stop before the fields are
    // emptied.
    EXPECT_EQ(fields.clears, 1);
}

TEST_F(LengthConversion, OverflowInToBaseEmptiesEveryFieldAndKeepsBaseValue) {
    enter(C1(1), "2");
    // 1e4920 itself fits in long double, so parsing succeeds and EnteredValue is stored; only the
    // product, 1e4944, is out of range.
    EXPECT_THROW(enter(C1(11), "1e4920"), ArithmeticError);  // × 1e24 overflows
    EXPECT_TRUE(fields.texts.empty());
    EXPECT_EQ(conversion.BaseValue, 2.0L);
    EXPECT_EQ(conversion.EnteredValue, 1e4920L);
}

TEST_F(LengthConversion, OverflowDuringTheFillKeepsTheSlotsBeforeIt) {
    // A metre value near the top of the range: the first slot dividing by a
    // factor below one overflows. In fill order that is C2:1 (÷ 0.1).
    try {
        enter(C1(1), "1,1e4932");
        FAIL() << "no overflow";
    } catch (const ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_EQ(conversion.BaseValue, 1.1e4932L);
    EXPECT_EQ(fields.texts.size(), 15u);  // C1:1 .. C1:15
    EXPECT_EQ(fields.at(C1(1)), "1,1E4932");
    EXPECT_EQ(fields.at(C2(1)), "");
}

TEST(Conversion, PrintsInTheFormatOfEachEnter) {
    Conversion conversion;
    testing::RecordingFields fields;
    // The fraction is padded to three digits; below, 1,2345 rounds up to 1,235.
    conversion.enter(1, C1(1), "1234,5", fields, {FloatFormat::ffNumber, 5, 3, "'"});
    EXPECT_EQ(fields.at(C1(1)), "1'234,500");
    EXPECT_EQ(fields.at(C1(4)), "1,235");  // Километр
    conversion.enter(1, C1(1), "1234,5", fields, kDefaultDisplayFormat);
    EXPECT_EQ(fields.at(C1(1)), "1234,5");
    conversion.enter(1, C1(1), "1234,5", fields, {FloatFormat::ffExponent, 3, 0, "'"});
    EXPECT_EQ(fields.at(C1(1)), "1,23E+3");
}

}  // namespace
}  // namespace mernix
