// mernix-cli convert: by slot and by name, the display options, the errors
// and their exit codes, run as the built program.
#include <gtest/gtest.h>

#include <locale.h>
#include <unistd.h>
#include <algorithm>
#include <clocale>
#include <map>

#include "catalogue/catalogue.h"
#include "cli/command_line.h"
#include "cli_process.h"
#include "engine/conversion.h"
#include "engine/display_choice.h"
#include "engine/errors.h"
#include "tests/free_slot.h"
#include "tests/recording_fields.h"
#include "tests/text_compare.h"

namespace mernix {
namespace {

using testing::CliResult;
using testing::fieldsOf;
using testing::linesOf;
using testing::runCli;
using testing::sameText;

// The rows the window shows with the settings window's lists at choice.
std::vector<std::string> windowRows(int category, Slot slot, const std::string& value, DisplayChoice choice,
                                    const std::string& groupSeparator = "") {
    Conversion conversion;
    mernix::testing::RecordingFields fields;
    DisplayFormat format;
    LoadDisplayFormat(format, choice);
    format.groupSeparator = groupSeparator;
    try {
        conversion.enter(category, slot, value, fields, format);
    } catch (const ArithmeticError&) {
    }
    std::vector<std::string> rows;
    for (const UnitRow* u : unitsInFillOrder(category))
        rows.push_back(slotToString(u->slot) + "\t" + fields.texts[slotIndex(u->slot)] + "\t" + std::string(u->name));
    return rows;
}

// The text of one slot in the program's rows.
std::string textOf(const CliResult& r, std::string_view slot) {
    for (const std::string& line : linesOf(r.out)) {
        const auto f = fieldsOf(line);
        if (f.size() == 3 && f[0] == slot) return f[1];
    }
    return "<no row " + std::string(slot) + ">";
}

TEST(CliConvert, OneMetrePrintsEveryLengthTextInFillOrder) {
    const CliResult r = runCli({"convert", "--category", "1", "--slot", "C1:1", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), unitsInFillOrder(1).size());
    EXPECT_EQ(lines[0], "C1:1\t1\tМетр");
    // A few rows by hand; the window's rows, in the catalogue's fill order,
    // for all of them below.
    for (const char* row :
         {"C1:4\t0,001\tКилометр", "C1:5\t1E-006\tМегаметр", "C2:1\t10\tДециметр", "C3:13\t39,37\tДюйм",
          "C3:15\t3,2808\tФут", "C2:11\t1E006\tМикрон", "H1:10\t39,37\tДюйм", "H2:4\t8,8511E-005\tНорвежская миля"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << row;
    const auto window = windowRows(1, C1(1), "1", kDefaultDisplayChoice);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(sameText(lines[i], window[i])) << "row " << i;
    EXPECT_EQ(r.out.back(), '\n');
}

// The options reach the window's display choice: precision P is list item
// P-2, digits D item D. One row per worked example, read in the base unit.
struct OptionCase {
    std::vector<std::string> options;
    const char* value;
    const char* metre;  // the text of C1:1
};

TEST(CliConvert, DisplayOptionsGiveTheWindowsTexts) {
    const OptionCase cases[] = {
        {{}, "1234,5", "1234,5"},
        {{"--format", "general"}, "1234,5", "1234,5"},
        {{"--format", "exponent"}, "1234,5", "1,2345E+003"},
        {{"--format", "fixed"}, "1234,5", "1234,500"},
        {{"--format", "number", "--group-sep", " "}, "1234,5", "1 234,500"},
        {{"--format=number", "--group-sep=\xC2\xA0"},
         "1234,5",
         "1\xC2\xA0"
         "234,500"},
        {{"--format", "number", "--group-sep", ""}, "1234,5", "1234,500"},
        {{"--precision", "4"}, "1234,5", "1235"},
        {{"--precision", "3"}, "1234,5", "1,23E003"},
        {{"--precision", "2"}, "1234,5", "1,2E003"},
        {{"--precision", "16"}, "0,33333333333333333333", "0,3333333333333333"},
        {{"--digits", "0"}, "123456", "1,2346E5"},
        {{"--digits", "4"}, "123456", "1,2346E0005"},
        {{"--digits", "15"}, "123456", "1,2346E5"},
        {{"--format", "exponent", "--digits", "0"}, "123456", "1,2346E+5"},
        {{"--format", "fixed", "--digits", "0"}, "1234,5", "1235"},
        {{"--format", "fixed", "--digits", "15"}, "1234,5", "1234,500000000000000"},
        {{"--format", "fixed", "--precision", "4", "--digits", "2"}, "1234,5", "1235,00"},
        {{"--format", "fixed"}, "-0,0004", "0,000"},
        {{}, "2,00005", "2,0001"},
        {{}, ",", "0"},
        {{}, "  -1,5e3  ", "-1500"},
    };
    for (const OptionCase& c : cases) {
        std::vector<std::string> args{"convert", "--category", "1", "--slot", "C1:1"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back("--");
        args.push_back(c.value);
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << c.value << ": " << r.err;
        EXPECT_TRUE(sameText(textOf(r, "C1:1"), c.metre)) << "options for " << c.value;
    }
}

// Every row, not only the base unit, is the window's text, in other
// categories too (angle lives in C2, area has its own fill order).
TEST(CliConvert, RowsMatchTheWindowAcrossCategoriesAndFormats) {
    struct Case {
        int category;
        Slot slot;
        const char* value;
        std::vector<std::string> options;
        DisplayChoice choice;
    };
    const Case cases[] = {
        {1, H2(2), "3,5", {}, kDefaultDisplayChoice},
        {1, C3(7), "26,2", {"--format", "fixed", "--precision", "16", "--digits", "15"}, {2, 14, 15}},
        {6, C1(14), "1e-7", {"--format", "exponent", "--digits", "1"}, {1, 3, 1}},
        {10, C2(1), "-180", {"--precision", "12"}, {0, 10, 3}},
        {13, C1(1), "100", {"--format", "number", "--group-sep", "'"}, {3, 3, 3}},
        {15,
         C1(1),
         "1e12",
         {"--format", "number", "--group-sep", "_", "--precision", "16", "--digits", "0"},
         {3, 14, 0}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"convert", "--category", std::to_string(c.category), "--slot",
                                      slotToString(c.slot)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back("--");
        args.push_back(c.value);
        const CliResult r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string separator = c.choice.formatIndex == 3 ? c.options[3] : "";
        const auto window = windowRows(c.category, c.slot, c.value, c.choice, separator);
        const auto lines = linesOf(r.out);
        ASSERT_EQ(lines.size(), window.size()) << "category " << c.category;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(sameText(lines[i], window[i])) << "category " << c.category << " row " << i;
    }
}

// Every notation the window offers has its --format word, prints the
// window's texts, and is named in the help and in the error for a word that
// is none.
TEST(CliConvert, EveryNotationOfTheWindowHasItsWord) {
    const std::string help = runCli({"--help"}).out;
    const std::string refused = runCli({"convert", "--format", "none", "5", "Метр"}).err;
    for (int i = 0; i < kNotationItemCount; ++i) {
        const std::string word(cli::notationWord(kFloatFormats[i]));
        SCOPED_TRACE(word);
        ASSERT_FALSE(word.empty());
        const CliResult r =
            runCli({"convert", "--category", "13", "--slot", "C1:1", "--format", word, "--group-sep", "_", "1234,5"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const DisplayChoice choice{i, kDefaultDisplayChoice.precisionIndex, kDefaultDisplayChoice.digitsIndex};
        EXPECT_EQ(linesOf(r.out), windowRows(13, C1(1), "1234,5", choice, "_"));
        EXPECT_NE(help.find(word), std::string::npos);
        EXPECT_NE(refused.find(word), std::string::npos) << refused;
    }
}

TEST(CliConvert, FindsTheUnitByItsName) {
    CliResult r = runCli({"convert", "1", "Километр"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(textOf(r, "C1:1"), "1000");
    // The name stands for its slot: the same rows as 1 typed beside "Километр".
    EXPECT_EQ(linesOf(r.out), windowRows(1, C1(4), "1", kDefaultDisplayChoice));

    // The catalogue writes "Гал " with a trailing blank; typed without it.
    r = runCli({"convert", "2", "Гал"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(textOf(r, "C1:1"), "0,02");  // 2 Gal = 0.02 m/s²

    // --category narrows a name that two categories use.
    r = runCli({"convert", "--category", "3", "90", "Секунда"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(textOf(r, "C1:1"), "90");
    r = runCli({"convert", "--category", "10", "3600", "Секунда"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(textOf(r, "C2:1"), "1");  // 3600 angular seconds are one degree
}

TEST(CliConvert, AmbiguousNameListsItsCandidates) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> candidates;
    };
    const Case cases[] = {
        {{"convert", "1", "Дюйм"}, {"1:C3:13", "1:H1:10"}},
        {{"convert", "--category", "1", "1", "Дюйм"}, {"1:C3:13", "1:H1:10"}},
        {{"convert", "1", "Фут"}, {"1:C3:15", "1:H1:9"}},
        {{"convert", "1", "Секунда"}, {"3:C1:1", "10:C2:5"}},
        {{"convert", "1", "Фут^3"}, {"5:C2:5", "7:C3:11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(linesOf(r.err).size(), 1u) << r.err;
        std::string expected = "names several units: ";
        for (std::size_t i = 0; i < c.candidates.size(); ++i) expected += (i ? ", " : "") + c.candidates[i];
        EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
    }
}

TEST(CliConvert, NegativeValueFollowsTheDoubleDash) {
    CliResult r = runCli({"convert", "--format", "fixed", "--", "-40", "Цельсий"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "C1:1\t-40,000\tЦельсий\n"
              "C1:2\t-32,000\tРеомюр\n"
              "C2:1\t-40,000\tФаренгейт\n"
              "C3:1\t233,000\tКельвин\n"
              "C3:2\t419,670\tРанкин\n");

    r = runCli({"convert", "--format", "fixed", "-40", "Цельсий"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("'--'"), std::string::npos) << r.err;
}

TEST(CliConvert, TextThatIsNotANumberGivesTheWindowsMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "'1.5' is not a valid floating point value.\n"},
        {"", "'' is not a valid floating point value.\n"},
        {"1 000", "'1 000' is not a valid floating point value.\n"},
        {"1e99999", "'1e99999' is not a valid floating point value.\n"},
        // A stray byte of a broken UTF-8 text comes back as U+FFFD.
        {"7\xFF", "'7\xEF\xBF\xBD' is not a valid floating point value.\n"},
    };
    for (const auto& [value, message] : cases) {
        const CliResult r = runCli({"convert", "--category", "1", "--slot", "C1:1", "--", value});
        EXPECT_EQ(r.exitCode, 1) << value;
        EXPECT_EQ(r.out, "") << value;
        EXPECT_TRUE(sameText(r.err, message));
    }
}

TEST(CliConvert, OverflowPrintsTheRowsAsTheWindowLeavesThem) {
    // In the fill: C1 is filled, then C2:1 (÷ 0.1) overflows; it and every
    // row after it stay empty.
    CliResult r = runCli({"convert", "1,1e4932", "Метр"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Floating point overflow.\n");
    auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), unitsInFillOrder(1).size());
    EXPECT_EQ(lines[0], "C1:1\t1,1E4932\tМетр");
    EXPECT_EQ(textOf(r, "C1:15"), "7,3529E4914");
    bool overflowed = false;
    for (const std::string& line : lines) {
        const auto f = fieldsOf(line);
        ASSERT_EQ(f.size(), 3u) << line;
        overflowed = overflowed || f[0] == "C2:1";
        EXPECT_EQ(f[1].empty(), overflowed) << line;
    }
    EXPECT_TRUE(overflowed);

    // On the way to the base unit: every field is empty.
    r = runCli({"convert", "--category", "1", "--slot", "C1:11", "1e4920"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Floating point overflow.\n");
    lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), unitsInFillOrder(1).size());
    for (const auto& line : lines) EXPECT_EQ(fieldsOf(line)[1], "") << line;
}

TEST(CliConvert, UsageErrorsExitTwoWithAOneLineHint) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"conv"},
        {"--bogus"},
        {"convert"},
        {"convert", "5"},
        {"convert", "--category", "1", "5"},
        {"convert", "5", "Морская", "миля"},
        {"convert", "--", "5", "Метр", "--format", "fixed"},  // after "--" nothing is an option
        {"convert", "5", "Метр", "-3"},
        {"convert", "--format", "scientific", "5", "Метр"},
        {"convert", "--precision", "1", "5", "Метр"},
        {"convert", "--precision", "17", "5", "Метр"},
        {"convert", "--precision", "+5", "5", "Метр"},
        {"convert", "--digits", "16", "5", "Метр"},
        {"convert", "--digits", "-1", "5", "Метр"},
        {"convert", "--group-sep", "ab", "5", "Метр"},
        {"convert", "--group-sep"},
        {"convert", "--category", "0", "5", "Метр"},
        {"convert", "--category", "31", "5", "Метр"},
        {"convert", "--category", "1x", "5", "Метр"},
        {"convert", "--slot", "C1:1", "5"},
        {"convert", "--category", "1", "--slot", "C4:1", "5"},
        {"convert", "--category", "1", "--slot", "C1:16", "5"},
        {"convert", "--category", "1", "--slot", slotToString(testing::freeSlotOf(1)), "5"},  // a slot without a unit
        {"convert", "--category", "1", "--slot", "C1:1", "5", "6"},
        {"convert", "5", "Парсекк"},
        {"convert", "--category", "2", "5", "Метр"},
        {"convert", "--batch", "--category", "1"},
        {"convert", "--batch", "5"},
        {"list", "--category"},
        {"list", "--category", "99"},
        {"list", "--to", "Метр"},
        {"--slot", "C1:1", "list"},
        {"list", "extra"},
        {"--version", "extra"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += " [" + a + "]";
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(linesOf(r.err).size(), 1u) << shown << ": " << r.err;
        EXPECT_TRUE(r.err.starts_with("mernix-cli: ")) << shown << ": " << r.err;
        EXPECT_TRUE(r.err.ends_with("Try 'mernix-cli --help'.\n")) << shown << ": " << r.err;
    }
}

TEST(CliConvert, HelpAndVersion) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"convert", "--help"}, {"list", "--help"}}) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args.back() : ""));
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.starts_with("Usage:\n")) << r.out;
        EXPECT_NE(r.out.find("convert --batch"), std::string::npos);
        EXPECT_EQ(r.err, "");
    }
    const CliResult r = runCli({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "mernix-cli " MERNIX_VERSION "\n");
}

TEST(CliConvert, FailedWriteIsReportedNotHidden) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    const CliResult r = runCli({"convert", "1", "Метр"}, testing::withStdoutTo("/dev/full"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write the output"), std::string::npos) << r.err;
}

bool localeInstalled(const char* name) {
    const locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (l == static_cast<locale_t>(nullptr)) return false;
    freelocale(l);
    return true;
}

TEST(CliConvert, GroupingCharacterDefaultsToTheLocales) {
    const std::vector<std::string> args{"convert", "--format", "number", "1234,5", "Метр"};
    CliResult r = runCli(args, testing::withEnv("LC_ALL", "C.UTF-8"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(sameText(textOf(r, "C1:1"), "1234,500"));  // the C locale groups nothing

    r = runCli(args, testing::withEnv("LC_ALL", "xx_NOWHERE.UTF-8"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(sameText(textOf(r, "C1:1"), "1234,500"));

    if (localeInstalled("en_US.UTF-8")) {
        // The English "," would read as the decimal comma: 1,234,500.
        r = runCli(args, testing::withEnv("LC_ALL", "en_US.UTF-8"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(sameText(textOf(r, "C1:1"), "1\u00A0234,500"));
    }

    if (!localeInstalled("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    r = runCli(args, testing::withEnv("LC_ALL", "ru_RU.UTF-8"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(sameText(textOf(r, "C1:1"), "1\u202F234,500"));  // glibc's Russian grouping
    // An explicit choice wins over the locale, and the texts that do not
    // group are the same under any locale.
    r = runCli({"convert", "--format", "number", "--group-sep", " ", "1234,5", "Метр"},
               testing::withEnv("LC_ALL", "ru_RU.UTF-8"));
    EXPECT_TRUE(sameText(textOf(r, "C1:1"), "1 234,500"));
    const std::vector<std::string> plain{"convert", "--format", "fixed", "1234,5", "Метр"};
    EXPECT_EQ(runCli(plain, testing::withEnv("LC_ALL", "ru_RU.UTF-8")).out,
              runCli(plain, testing::withEnv("LC_ALL", "C")).out);
}

// The mended catalogue rows, as the command line prints them.
TEST(CliConvert, PrintsTheMendedCatalogueRows) {
    struct Row {
        const char* category;
        const char* slot;
        const char* value;
        const char* shownSlot;
        const char* shown;
    };
    const Row rows[] = {
        {"3", "C3:12", "1", "C3:3", "354,37"},      // "Лунный год" in days
        {"7", "H1:12", "1", "H1:13", "8"},          // "Четверть" in "Четверик"
        {"7", "C1:13", "1", "C1:1", "0,00056826"},  // "Пинта сух. UK" in m³
        {"26", "C2:2", "1", "C1:1", "0,99985"},     // "Ампер (устар.)" in A
        {"19", "C1:1", "50", "C2:1", "0,02"},       // 50 Hz is a period of 0,02 s
        {"1", "H2:1", "1", "C1:1", "1480"},         // "Древнеримская миля" in m
    };
    for (const Row& row : rows) {
        const CliResult r = runCli({"convert", "--category", row.category, "--slot", row.slot, row.value});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(textOf(r, row.shownSlot), row.shown) << "category " << row.category << ", " << row.slot;
    }
}

// A zero frequency has no period: the units before "Период в сек." are
// printed, then the overflow ends the run.
TEST(CliConvert, AZeroFrequencyStopsAtThePeriodWithAnOverflow) {
    const CliResult r = runCli({"convert", "--category", "19", "--slot", "C1:1", "0"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(kOverflowMessage), std::string::npos) << r.err;
    EXPECT_EQ(textOf(r, "C1:3"), "0");
    EXPECT_EQ(textOf(r, "C2:1"), "");
    EXPECT_EQ(textOf(r, "C2:2"), "");
}

}  // namespace
}  // namespace mernix
