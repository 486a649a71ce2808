// mernix-cli list and convert --batch, run as the built program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli_process.h"
#include "tests/free_slot.h"
#include "tests/text_compare.h"

namespace mernix {
namespace {

using testing::CliResult;
using testing::CliSession;
using testing::fieldsOf;
using testing::linesOf;
using testing::runCli;

// How many rows a conversion in category n answers with.
std::size_t unitCount(int n) { return unitsInFillOrder(n).size(); }

TEST(CliList, EveryUnitInCategoryAndFillOrder) {
    const CliResult r = runCli({"list"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), totalUnitCount());
    std::size_t i = 0;
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow* u : unitsInFillOrder(n)) {
            ASSERT_LT(i, lines.size());
            EXPECT_EQ(lines[i], std::to_string(n) + "\t" + slotToString(u->slot) + "\t" + std::string(u->name));
            ++i;
        }
    }
}

TEST(CliList, OneCategory) {
    CliResult r = runCli({"list", "--category", "13"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "13\tC1:1\tЦельсий\n"
              "13\tC1:2\tРеомюр\n"
              "13\tC2:1\tФаренгейт\n"
              "13\tC3:1\tКельвин\n"
              "13\tC3:2\tРанкин\n");
    r = runCli({"list", "--category=17"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("17\tC2:3\tГал \n"), std::string::npos);  // names keep their trailing blanks
}

const char* const kHundredCelsius =
    "C1:1\t100\tЦельсий\n"
    "C1:2\t80\tРеомюр\n"
    "C2:1\t212\tФаренгейт\n"
    "C3:1\t373\tКельвин\n"
    "C3:2\t671,67\tРанкин\n"
    "\n";

TEST(CliBatch, BadLinesAreAnsweredAndTheBatchGoesOn) {
    const std::string free = slotToString(testing::freeSlotOf(1));
    const std::string input =
        "13\tC1:1\t100\n"
        "13\tC1:1\tabc\n"  // not a number
        "13 C1:1 100\n"    // no tabs
        "\n"               // an empty line
        "31\tC1:1\t1\n"    // no such category
        "13\tC9:1\t1\n"    // no such slot
        "1\t" +
        free +
        "\t1\n"              // a slot without a unit
        "13\tC1:1\t100\r\n"  // CR LF
        "13\tC1:1\t100";     // the last line without its line end
    const CliResult r = runCli({"convert", "--batch"}, testing::withInput(input));
    EXPECT_EQ(r.exitCode, 1);  // some requests failed
    EXPECT_EQ(r.err, "");
    const std::string expected = std::string(kHundredCelsius) +
                                 "ERROR\t'abc' is not a valid floating point value.\n\n"
                                 "ERROR\texpected N<TAB>SLOT<TAB>VALUE\n\n"
                                 "ERROR\texpected N<TAB>SLOT<TAB>VALUE\n\n"
                                 "ERROR\tno category '31'; categories are 1 to 30\n\n"
                                 "ERROR\tno slot 'C9:1'; slots are written C1:4 or H2:1\n\n"
                                 "ERROR\tcategory 1 has no unit in slot " +
                                 free + "\n\n" + kHundredCelsius + kHundredCelsius;
    EXPECT_TRUE(testing::sameText(r.out, expected));
}

TEST(CliBatch, OverflowRowsAreFollowedByTheError) {
    const CliResult r = runCli({"convert", "--batch"}, testing::withInput("1\tC1:1\t1,1e4932\n13\tC3:1\t0\n"));
    EXPECT_EQ(r.exitCode, 1);
    const auto lines = linesOf(r.out);
    const std::size_t length = unitCount(1);
    ASSERT_EQ(lines.size(), length + 2 + unitCount(13) + 1);
    EXPECT_EQ(lines[0], "C1:1\t1,1E4932\tМетр");
    // C2:1 (÷ 0.1) overflows: it and the last row stay empty.
    const auto block = std::vector<std::string>(lines.begin(), lines.begin() + std::ptrdiff_t(length));
    EXPECT_NE(std::find(block.begin(), block.end(), "C2:1\t\tДециметр"), block.end());
    const UnitRow& last = *unitsInFillOrder(1).back();
    EXPECT_EQ(block.back(), slotToString(last.slot) + "\t\t" + std::string(last.name));
    EXPECT_EQ(lines[length], "ERROR\tFloating point overflow.");
    EXPECT_EQ(lines[length + 1], "");
    EXPECT_EQ(lines[length + 2], "C1:1\t-273\tЦельсий");  // the next request is answered
}

TEST(CliBatch, OptionsApplyToEveryRequestAndSuccessExitsZero) {
    const CliResult r = runCli({"convert", "--batch", "--format", "fixed", "--digits", "1"},
                               testing::withInput("13\tC1:1\t100\n1\tC1:4\t1,5\n"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    const std::size_t temperature = unitCount(13);
    ASSERT_EQ(lines.size(), temperature + 1 + unitCount(1) + 1);
    EXPECT_EQ(lines[temperature - 1], "C3:2\t671,7\tРанкин");
    EXPECT_EQ(lines[temperature + 1], "C1:1\t1500,0\tМетр");
    EXPECT_EQ(lines.back(), "");
}

TEST(CliBatch, EmptyInputAnswersNothing) {
    const CliResult r = runCli({"convert", "--batch"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
}

TEST(CliBatch, AnswersEachRequestBeforeTheNextArrives) {
    // A program that writes one request and waits for its answer must get
    // it while the batch is still open.
    CliSession session({"convert", "--batch"});
    session.send("13\tC1:1\t100\n");
    EXPECT_EQ(session.readUntil("\n\n"), kHundredCelsius);
    session.send("13\tC1:1\tx\n");
    EXPECT_EQ(session.readUntil("\n\n"), "ERROR\t'x' is not a valid floating point value.\n\n");
    EXPECT_EQ(session.finish(), 1);
}

TEST(CliBatch, LargeBatchKeepsEveryAnswer) {
    // More than any pipe or output buffer holds at once.
    std::string input;
    for (int i = 0; i < 3000; ++i) input += "1\tC1:1\t" + std::to_string(i) + "\n";
    const CliResult r = runCli({"convert", "--batch"}, testing::withInput(input));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    const std::size_t block = unitCount(1) + 1;  // the rows and the empty line
    ASSERT_EQ(lines.size(), 3000u * block);
    for (std::size_t i = 0; i < 3000; i += 999) {
        SCOPED_TRACE("request " + std::to_string(i));
        EXPECT_EQ(lines[i * block], "C1:1\t" + std::to_string(i) + "\tМетр");
        EXPECT_EQ(lines[i * block + block - 1], "");
    }
}

}  // namespace
}  // namespace mernix
