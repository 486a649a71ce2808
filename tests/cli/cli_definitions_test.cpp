// mernix-cli --definitions: the set of definitions reaches every command,
// batch included, and the default stays the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/definitions.h"
#include "cli_process.h"
#include "engine/conversion.h"
#include "tests/recording_fields.h"

namespace mernix {
namespace {

using testing::CliResult;
using testing::runCli;

// What the engine prints for value entered in slot, in set, as the
// program's rows (general, 5 digits: the program's default display).
std::string engineRows(int category, Slot slot, const std::string& value, Definitions set) {
    Conversion conversion;
    mernix::testing::RecordingFields fields;
    conversion.enter(category, slot, value, fields, kDefaultDisplayFormat, set);
    std::string rows;
    for (const UnitRow* u : unitsInFillOrder(category, set))
        rows += slotToString(u->slot) + "\t" + fields.at(u->slot) + "\t" + std::string(u->name) + "\n";
    return rows;
}

TEST(CliDefinitions, ConvertBySlotPrintsTheChosenSet) {
    struct Case {
        int category;
        Slot slot;
        const char* value;
    };
    const Case cases[] = {{1, H1(4), "1"}, {13, C3(1), "0"}, {11, C2(3), "100"}, {23, C3(11), "2,5"}};
    for (const Case& c : cases) {
        for (const Definitions set : {Definitions::Tables, Definitions::Exact}) {
            const CliResult r = runCli({"convert", "--definitions", std::string(definitionsName(set)), "--category",
                                        std::to_string(c.category), "--slot", slotToString(c.slot), c.value});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.out, engineRows(c.category, c.slot, c.value, set))
                << c.category << " " << slotToString(c.slot) << " " << definitionsName(set);
        }
    }
    // The two sets do differ here, so the option is not ignored.
    EXPECT_NE(engineRows(1, H1(4), "1", Definitions::Tables), engineRows(1, H1(4), "1", Definitions::Exact));
}

TEST(CliDefinitions, ByNameAndWithToInEitherPlaceOfTheLine) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const Case cases[] = {
        {{"convert", "1", "Сажень", "--to", "Аршин"}, "2,9999\n"},
        {{"convert", "--definitions", "tables", "1", "Сажень", "--to", "Аршин"}, "2,9999\n"},
        {{"convert", "--definitions", "exact", "1", "Сажень", "--to", "Аршин"}, "3\n"},
        {{"convert", "100", "узел", "--to", "км/ч", "--definitions=exact"}, "185,2\n"},
        {{"convert", "1", "Тонн/ч", "--definitions", "exact", "--to", "Кг/с"}, "0,27778\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[1] << " " << c.args[2];
    }
}

TEST(CliDefinitions, BatchAnswersEveryLineInTheChosenSet) {
    const std::string input = "1\tH1:4\t1\n13\tC3:1\t0\n";
    const CliResult exactRun = runCli({"convert", "--batch", "--definitions", "exact"}, testing::withInput(input));
    ASSERT_EQ(exactRun.exitCode, 0) << exactRun.err;
    EXPECT_EQ(exactRun.out, engineRows(1, H1(4), "1", Definitions::Exact) + "\n" +
                                engineRows(13, C3(1), "0", Definitions::Exact) + "\n");
    const CliResult byDefault = runCli({"convert", "--batch"}, testing::withInput(input));
    EXPECT_EQ(byDefault.out, engineRows(1, H1(4), "1", Definitions::Tables) + "\n" +
                                 engineRows(13, C3(1), "0", Definitions::Tables) + "\n");
}

TEST(CliDefinitions, ListTakesTheOptionAndListsTheSameUnits) {
    const CliResult plain = runCli({"list", "--category", "2"});
    const CliResult exactRun = runCli({"list", "--category", "2", "--definitions", "exact"});
    EXPECT_EQ(exactRun.exitCode, 0) << exactRun.err;
    EXPECT_EQ(exactRun.out, plain.out);
}

TEST(CliDefinitions, AnUnknownOrMissingSetIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        const char* err;
    };
    const Case cases[] = {
        {{"convert", "--definitions", "Exact", "1", "Метр"},
         "mernix-cli: --definitions takes tables or exact, not 'Exact'. Try 'mernix-cli --help'.\n"},
        {{"convert", "1", "Метр", "--definitions"},
         "mernix-cli: --definitions needs a value. Try 'mernix-cli --help'.\n"},
        {{"list", "--definitions="},
         "mernix-cli: --definitions takes tables or exact, not ''. Try 'mernix-cli --help'.\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err) << c.args.back();
    }
}

}  // namespace
}  // namespace mernix
