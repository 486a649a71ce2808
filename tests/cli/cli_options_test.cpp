// mernix-cli's options may stand before the command word, between the
// arguments or after them, for every command; "--" still ends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"

namespace mernix {
namespace {

using testing::CliResult;
using testing::runCli;

std::string shown(const std::vector<std::string>& args) {
    std::string text;
    for (const auto& a : args) text += " [" + a + "]";
    return text;
}

// Each command line in a row prints exactly what the first one prints, and
// the first one prints what the row expects.
TEST(CliOptions, StandAnywhereAroundTheArguments) {
    const struct {
        std::vector<std::vector<std::string>> lines;
        std::string input;
        const char* out;
    } cases[] = {
        {{{"convert", "--definitions", "exact", "1", "Сажень", "--to", "Аршин"},
          {"--definitions", "exact", "convert", "1", "Сажень", "--to", "Аршин"},
          {"--to", "Аршин", "convert", "1", "--definitions=exact", "Сажень"},
          {"convert", "1", "Сажень", "--to", "Аршин", "--definitions", "exact"}},
         "",
         "3\n"},
        // The display options go with every command; list prints the same
        // units whatever they say.
        {{{"list", "--category", "13"},
          {"--format", "fixed", "list", "--category", "13"},
          {"--category", "13", "list"},
          {"list", "--category", "13", "--precision", "9", "--definitions", "exact"}},
         "",
         "13\tC1:1\tЦельсий\n13\tC1:2\tРеомюр\n13\tC2:1\tФаренгейт\n13\tC3:1\tКельвин\n13\tC3:2\tРанкин\n"},
        {{{"list", "--search", "верш", "--category", "1"}, {"--search=верш", "--category=1", "list"}},
         "",
         "1\tH1:8\tВершок\n"},
        {{{"convert", "--category", "13", "--slot", "C1:1", "--format", "fixed", "--digits", "1", "100"},
          {"--format", "fixed", "convert", "100", "--category", "13", "--digits", "1", "--slot", "C1:1"}},
         "",
         "C1:1\t100,0\tЦельсий\nC1:2\t80,0\tРеомюр\nC2:1\t212,0\tФаренгейт\nC3:1\t373,0\tКельвин\nC3:2\t671,7\tРанкин\n"},
        // "--" ends the options wherever it stands; the command word after
        // it is still the command.
        {{{"convert", "--to", "Фаренгейт", "--", "-40", "Цельсий"},
          {"--to", "Фаренгейт", "convert", "--", "-40", "Цельсий"},
          {"--to=Фаренгейт", "--", "convert", "-40", "Цельсий"}},
         "",
         "-40\n"},
        {{{"convert", "--batch", "--format", "exponent"}, {"--format", "exponent", "convert", "--batch"}},
         "13\tC1:1\t100\n",
         "C1:1\t1,0000E+002\tЦельсий\nC1:2\t8,0000E+001\tРеомюр\nC2:1\t2,1200E+002\tФаренгейт\n"
         "C3:1\t3,7300E+002\tКельвин\nC3:2\t6,7167E+002\tРанкин\n\n"},
        {{{"--format", "fixed", "--digits", "1", "3 аршина в метрах"},
          {"3 аршина в метрах", "--format", "fixed", "--digits", "1"},
          {"--digits=1", "3 аршина в метрах", "--format=fixed"}},
         "",
         "3 аршина = 2,1 метра\n"},
    };
    for (const auto& c : cases) {
        for (const auto& args : c.lines) {
            const CliResult r = runCli(args, testing::withInput(c.input));
            EXPECT_EQ(r.out, c.out) << shown(args);
            EXPECT_EQ(r.err, "") << shown(args);
            EXPECT_EQ(r.exitCode, 0) << shown(args);
        }
    }
}

// An option a command does not take is refused wherever it stands, naming
// the command; one before a phrase is refused as a phrase's.
TEST(CliOptions, ACommandsOwnOptionsStayItsOwn) {
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"list", "--slot", "C1:1"}, "mernix-cli: unknown option '--slot' for list."},
        {{"--slot", "C1:1", "list"}, "mernix-cli: unknown option '--slot' for list."},
        {{"--to=Метр", "list"}, "mernix-cli: unknown option '--to=Метр' for list."},
        {{"--batch", "list"}, "mernix-cli: unknown option '--batch' for list."},
        {{"--search", "вер", "convert", "1", "Метр"}, "mernix-cli: unknown option '--search' for convert."},
        {{"--category", "1", "3 аршина в метрах"}, "mernix-cli: a phrase takes only --format, --precision, "
                                                    "--digits, --group-sep and --definitions."},
        {{"3 аршина в метрах", "--to", "Метр"}, "mernix-cli: a phrase takes only --format, --precision, "
                                                "--digits, --group-sep and --definitions."},
        // A bad value is named before the command word is read (the words
        // --format takes are the notations' own: CliConvert checks them).
        {{"--format", "odd", "list"}, "mernix-cli: --format takes "},
        {{"--precision", "1", "list"}, "mernix-cli: --precision takes a number from 2 to 16, not '1'."},
        {{"--bogus", "list"}, "mernix-cli: unknown option '--bogus'."},
        {{"list", "--bogus"}, "mernix-cli: unknown option '--bogus' for list."},
        // After the command word a negative number is an option mistyped.
        {{"--format", "fixed", "convert", "-40", "Цельсий"},
         "mernix-cli: unknown option '-40' (a negative VALUE goes after '--')."},
        // The command word comes first among the arguments.
        {{"1", "convert", "Метр"}, "mernix-cli: unknown command '1'"},
    };
    for (const auto& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << shown(c.args);
        EXPECT_EQ(r.out, "") << shown(c.args);
        EXPECT_TRUE(r.err.starts_with(c.err)) << shown(c.args) << ": " << r.err;
        EXPECT_TRUE(r.err.ends_with("Try 'mernix-cli --help'.\n")) << shown(c.args) << ": " << r.err;
    }
}

}  // namespace
}  // namespace mernix
