// mernix-cli's names as people type them: convert --to, list --search and the
// "did you mean" hint, run as the built program.
#include <gtest/gtest.h>

#include "cli_process.h"
#include "tests/text_compare.h"

namespace mernix {
namespace {

using testing::CliResult;
using testing::fieldsOf;
using testing::linesOf;
using testing::runCli;

// The text a full convert prints in one slot: what --to must print alone.
std::string blockText(const std::vector<std::string>& args, std::string_view slot) {
    const CliResult r = runCli(args);
    for (const std::string& line : linesOf(r.out)) {
        const auto f = fieldsOf(line);
        if (f.size() == 3 && f[0] == slot) return f[1];
    }
    return "<no row " + std::string(slot) + ">";
}

TEST(CliConvertTo, PrintsOnlyTheTargetsText) {
    struct Case {
        std::vector<std::string> args;
        const char* printed;
    };
    const Case cases[] = {
        {{"convert", "1", "аршин", "--to", "метр"}, "0,7112"},
        {{"convert", "--to", "Фут", "1", "Метр"}, "3,2808"},    // "Фут" twice in length, the same text
        {{"convert", "1", "  МЕТР ", "--to=фУт"}, "3,2808"},    // any case, outer blanks
        {{"convert", "60", "Cекунда", "--to", "Минута"}, "1"},  // Latin C; seconds and minutes of time and of angle
        {{"convert", "--format", "fixed", "--digits", "2", "1234,5", "Метр", "--to", "Километр"}, "1,23"},
        {{"convert", "--category", "15", "--slot", "C2:2", "1", "--to", "Байт"}, "1024"},  // Байт twice, alike
        {{"convert", "1", "--category", "15", "--slot", "C3:2", "--to", "C2:1"}, "1000"},  // TO by slot
        {{"convert", "--to", "Фаренгейт", "--", "-40", "Цельсий"}, "-40"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args[1] << ": " << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, std::string(c.printed) + "\n") << c.args[1] << " " << c.args[2];
    }
}

// The value is the one the full block prints for that unit, whatever the
// spelling of the names ("е" for "ё", lower case).
TEST(CliConvertTo, AgreesWithTheFullBlock) {
    struct Case {
        std::vector<std::string> options;
        const char* value;
        const char* from;
        const char* to;
        const char* exactFrom;
        const char* toSlot;
    };
    const Case cases[] = {
        {{}, "100", "цельсий", "ранкин", "Цельсий", "C3:2"},
        {{}, "2,5", "Ед.эл.емк. СГСМ", "ед.эл.ёмк. сгс, сгсэ", "Ед.эл.ёмк. СГСМ", "C3:1"},
        {{"--format", "exponent", "--precision", "12"}, "3", "вершок", "метр", "Вершок", "C1:1"},
        {{"--format", "number", "--group-sep", "_"}, "1e6", "Тонна", "Грамм", "Тонна", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> to{"convert"};
        to.insert(to.end(), c.options.begin(), c.options.end());
        to.insert(to.end(), {c.value, c.from, "--to", c.to});
        const CliResult r = runCli(to);
        ASSERT_EQ(r.exitCode, 0) << c.from << ": " << r.err;
        std::vector<std::string> block{"convert"};
        block.insert(block.end(), c.options.begin(), c.options.end());
        block.insert(block.end(), {c.value, c.exactFrom});
        std::string slot = c.toSlot;
        if (slot.empty()) {  // find the slot by the list
            for (const std::string& line : linesOf(runCli({"list", "--search", c.to}).out))
                if (fieldsOf(line)[2] == c.to) slot = fieldsOf(line)[1];
        }
        EXPECT_EQ(r.out, blockText(block, slot) + "\n") << c.from << " to " << c.to;
    }
}

TEST(CliConvertTo, Errors) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* err;  // standard error, whole
    };
    const Case cases[] = {
        {{"convert", "1", "метр", "--to", "Килограмм"},
         2,
         "mernix-cli: 'Килограмм' is a unit of category 2 (Масса), not of category 1 (Длина); --to takes a unit "
         "of the same category. Try 'mernix-cli --help'.\n"},
        {{"convert", "1", "метр", "--to", "Килограм"},
         2,
         "mernix-cli: no unit is named 'Килограм'; did you mean 'Килограмм', 'Пикограмм' or 'Килогерц'? Try "
         "'mernix-cli --help'.\n"},
        {{"convert", "1", "Килобайт", "--to", "Байт"},
         2,
         "mernix-cli: the names fit conversions that print differently: 15:C2:2 to C2:1 gives '1024', 15:C2:2 to "
         "C3:1 gives '1024', 15:C3:2 to C2:1 gives '1000', 15:C3:2 to C3:1 gives '1000'; choose with --category N, "
         "--slot SLOT or --to SLOT. Try 'mernix-cli --help'.\n"},
        {{"convert", "--category", "13", "--slot", "C1:1", "1", "--to", "C3:9"},
         2,
         "mernix-cli: category 13 (Температура) has no unit in slot C3:9. Try 'mernix-cli --help'.\n"},
        {{"convert", "--batch", "--to", "Метр"},
         2,
         "mernix-cli: --to does not go with --batch. Try 'mernix-cli --help'.\n"},
        {{"convert", "1.5", "метр", "--to", "фут"}, 1, "'1.5' is not a valid floating point value.\n"},
        // C1 is filled before C2:1 overflows: Километр shows its text, Дециметр none.
        {{"convert", "1,1e4932", "Метр", "--to", "Дециметр"}, 1, "Floating point overflow.\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[1];
        EXPECT_EQ(r.out, "") << c.args[1];
        EXPECT_EQ(r.err, c.err);
    }
    const CliResult r = runCli({"convert", "1,1e4932", "Метр", "--to", "Километр"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "1,1E4929\n");
    EXPECT_EQ(r.err, "Floating point overflow.\n");
}

TEST(CliNames, UnknownNameGetsTheClosestNames) {
    CliResult r = runCli({"convert", "1", "мтер"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err,
              "mernix-cli: no unit is named 'мтер'; did you mean 'Метр', 'Стен' or 'Ампер'? Try 'mernix-cli "
              "--help'.\n");
    // Within one category the hint names that category's units only.
    r = runCli({"convert", "--category", "2", "1", "фунд"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.starts_with("mernix-cli: category 2 has no unit named 'фунд'; did you mean 'Фунт'")) << r.err;
    // A name written as the window shows it still wins, and a name several
    // units share is still refused without --slot.
    r = runCli({"convert", "1", "фут"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("names several units: 1:C3:15, 1:H1:9"), std::string::npos) << r.err;
}

TEST(CliListSearch, ListsTheUnitsWhoseNameContainsTheText) {
    const std::string vershok =
        "1\tH1:2\tВерста\n1\tH1:8\tВершок\n6\tH1:1\tКв. верста\n6\tH1:5\tКв. вершок\n7\tH1:3\tКуб. вершок\n"
        "7\tH1:12\tЧетверть\n7\tH1:13\tЧетверик\n";
    for (const char* text : {"вер", "ВЕР", " вЕр "}) {
        const CliResult r = runCli({"list", "--search", text});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, vershok) << text;
    }
    CliResult r = runCli({"list", "--search=вер", "--category", "1"});
    EXPECT_EQ(r.out, "1\tH1:2\tВерста\n1\tH1:8\tВершок\n");
    r = runCli({"list", "--search", "ёмк"});
    EXPECT_EQ(r.out, "29\tC3:1\tЕд.эл.ёмк. СГС, СГСЭ\n29\tC3:2\tЕд.эл.ёмк. СГСМ\n");
    r = runCli({"list", "--search", "zzz"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "mernix-cli: no unit name contains 'zzz'\n");
}

}  // namespace
}  // namespace mernix
