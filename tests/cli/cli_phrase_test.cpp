// mernix-cli "3 аршина в метрах": a phrase as the only argument, with the
// display options before it, its output and exit codes, run as the built
// program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"
#include "tests/phrase_cases.h"

namespace mernix {
namespace {

using testing::CliResult;
using testing::runCli;

TEST(CliPhrase, PrintsOneLineWithTheWindowsDigits) {
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"3 аршина в метрах"}, "3 аршина = 2,1336 метра\n"},
        {{"5 футов в см"}, "5 футов = 152,4 сантиметра\n"},
        {{"1,5 пуда в кг"}, "1,5 пуда = 24,571 килограмма\n"},
        {{"10 км/ч в узлах"}, "10 км/ч = 5,4042 узла\n"},
        // A negative number is the phrase's, not an option.
        {{"-40 °C в °F"}, "-40 °C = -40 градусов Фаренгейта\n"},
        // The display options, in either spelling, before the phrase.
        {{"--format", "fixed", "--digits", "1", "3 аршина в метрах"}, "3 аршина = 2,1 метра\n"},
        {{"--precision=16", "1 mi в км"}, "1 mi = 1,609344 километра\n"},
        {{"--format=exponent", "--precision", "3", "5 футов в см"}, "5 футов = 1,52E+002 сантиметра\n"},
        {{"--format=number", "--precision=16", "--group-sep= ", "--digits=0", "1 км в мм"},
         "1 км = 1 000 000 миллиметров\n"},
        // The set of definitions: the tables by default, the exact ones on request.
        {{"1 сажень в аршинах"}, "1 сажень = 2,9999 аршина\n"},
        {{"--definitions=exact", "1 сажень в аршинах"}, "1 сажень = 3 аршина\n"},
        {{"--definitions", "exact", "100 узлов в км/ч"}, "100 узлов = 185,2 км/ч\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.err, "") << c.args.back();
        EXPECT_EQ(r.exitCode, 0) << c.args.back();
    }
}

TEST(CliPhrase, WithoutAToUnitPrintsTheUsualUnits) {
    const CliResult r = runCli({"2 вершка"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "2 вершка = 0,0889 метра\n2 вершка = 8,89 сантиметра\n2 вершка = 8,89E-005 километра\n"
              "2 вершка = 0,29167 фута\n2 вершка = 3,5 дюйма\n");
}

// Standard output keeps its one line; the note on the other units goes to
// standard error.
TEST(CliPhrase, SaysWhichUnitAnAmbiguousWordWasTakenFor) {
    const CliResult r = runCli({"1 фунт в кг"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "1 фунт = 0,45359 килограмма\n");
    EXPECT_EQ(r.err, "mernix-cli: 'фунт' taken as Фунт (Масса); it may also be Фунт(рус.) (Масса)\n");
}

TEST(CliPhrase, ErrorsAndTheirExitCodes) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* errStart;
    } cases[] = {
        {{"1.2.3 м в см"}, 1, "'1,2,3' is not a valid floating point value."},
        {{"1e4932 км в мм"}, 1, "Floating point overflow."},
        {{"5 метров в кг"}, 2, "mernix-cli: 'метров' is a unit of Длина, 'кг' of Масса"},
        {{"погода в Москве"}, 2, "mernix-cli: 'погода в Москве' is no command and no phrase"},
        {{"lst"}, 2, "mernix-cli: 'lst' is no command and no phrase"},
        {{"3 аршина", "в метрах"}, 2, "mernix-cli: unknown command '3 аршина'"},
        {{"--to", "м", "3 аршина"}, 2, "mernix-cli: a phrase takes only"},
        {{"--format", "odd", "3 аршина"}, 2, "mernix-cli: --format takes"},
        {{"--bogus", "3 аршина"}, 2, "mernix-cli: unknown option '--bogus'."},
        {{"\xFF\xFE"}, 2, "mernix-cli: '\xEF\xBF\xBD\xEF\xBF\xBD' is no command"},
    };
    for (const auto& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back();
        EXPECT_EQ(r.out, "") << c.args.back();
        EXPECT_TRUE(r.err.starts_with(c.errStart)) << r.err;
    }
}

// The table of phrases shared with the desktop search: one line each on
// standard output; the other readings of a word only on standard error.
TEST(CliPhrase, AnswersTheTableOfPhrases) {
    for (const testing::PhraseCase& c : testing::kPhraseCases) {
        const CliResult r = runCli({c.phrase});
        EXPECT_EQ(r.out, std::string(c.answer) + "\n") << c.phrase;
        EXPECT_EQ(r.exitCode, 0) << c.phrase << ": " << r.err;
    }
}

// A quantity that does not add up is a usage error naming the part at fault.
TEST(CliPhrase, RefusesAQuantityThatDoesNotAddUp) {
    for (const testing::PhraseRefusal& c : testing::kPhraseRefusals) {
        const CliResult r = runCli({c.phrase});
        EXPECT_EQ(r.exitCode, 2) << c.phrase;
        EXPECT_EQ(r.out, "") << c.phrase;
        EXPECT_EQ(r.err, "mernix-cli: " + std::string(c.message) + ". Try 'mernix-cli --help'.\n") << c.phrase;
    }
}

}  // namespace
}  // namespace mernix
