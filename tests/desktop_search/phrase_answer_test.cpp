// The answer to a phrase: the to-unit's text exactly as the main window's
// value field shows it after Enter, in the display format asked for.
#include "desktop_search/phrase_answer.h"

#include "desktop_search/search_result_id.h"
#include "tests/phrase_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mernix {
namespace {

std::vector<std::string> titles(const PhraseAnswer& answer) {
    std::vector<std::string> out;
    for (const PhraseAnswerLine& line : answer.lines) out.push_back(line.title);
    return out;
}

TEST(PhraseAnswer, PrintsTheToUnitsFieldText) {
    const struct {
        const char* phrase;
        const char* title;
        const char* description;
    } cases[] = {
        {"3 аршина в метрах", "3 аршина = 2,1336 метра", "Длина: Аршин (старорусская) → Метр"},
        {"5 футов в см", "5 футов = 152,4 сантиметра", "Длина: Фут → Сантиметр"},
        {"1,5 пуда в кг", "1,5 пуда = 24,571 килограмма", "Масса: Пуд (старорусская) → Килограмм"},
        {"2.5 вершка в см", "2,5 вершка = 11,113 сантиметра", "Длина: Вершок (старорусская) → Сантиметр"},
        {"10 км/ч в узлах", "10 км/ч = 5,4042 узла", "Скорость: км/ч → узел"},
        {"-40 °C в °F", "-40 °C = -40 градусов Фаренгейта", "Температура: Цельсий → Фаренгейт"},
        {"220 В в мВ", "220 В = 2,2E005 милливольта", "Напряжение: Вольт → Милливольт"},
        {"фунт в кг", "1 фунт = 0,45359 килограмма", "Масса: Фунт → Килограмм"},
    };
    for (const auto& c : cases) {
        const PhraseAnswer answer = answerPhrase(c.phrase, kDefaultDisplayFormat);
        ASSERT_EQ(answer.lines.size(), 1U) << c.phrase;
        EXPECT_EQ(answer.lines[0].title, c.title);
        EXPECT_EQ(answer.lines[0].description, c.description);
        EXPECT_FALSE(answer.error) << c.phrase;
    }
}

TEST(PhraseAnswer, TheDisplayFormatApplies) {
    DisplayFormat fixed;
    fixed.format = FloatFormat::ffFixed;
    fixed.precision = 15;
    fixed.digits = 2;
    EXPECT_EQ(titles(answerPhrase("3 аршина в метрах", fixed)), std::vector<std::string>{"3 аршина = 2,13 метра"});
    DisplayFormat general;
    general.precision = 15;
    EXPECT_EQ(titles(answerPhrase("1 миля в км", general)), std::vector<std::string>{"1 миля = 1,609344 километра"});
}

TEST(PhraseAnswer, WithoutAToUnitListsFiveUsualUnits) {
    EXPECT_EQ(titles(answerPhrase("2 вершка", kDefaultDisplayFormat)),
              (std::vector<std::string>{"2 вершка = 0,0889 метра", "2 вершка = 8,89 сантиметра",
                                        "2 вершка = 8,89E-005 километра", "2 вершка = 0,29167 фута",
                                        "2 вершка = 3,5 дюйма"}));
}

TEST(PhraseAnswer, NothingToConvertGivesNoLines) {
    for (const char* phrase : {"5 метров в кг", "погода", "", "5"}) {
        const PhraseAnswer answer = answerPhrase(phrase, kDefaultDisplayFormat);
        EXPECT_TRUE(answer.lines.empty()) << phrase;
        EXPECT_FALSE(answer.error) << phrase;
    }
}

// A number the window would refuse gets the window's error text; an
// overflow keeps what was printed before it, like the window.
TEST(PhraseAnswer, BadNumbersAndOverflowsGiveTheWindowsError) {
    const PhraseAnswer notANumber = answerPhrase("1.2.3 м в см", kDefaultDisplayFormat);
    EXPECT_TRUE(notANumber.lines.empty());
    EXPECT_EQ(notANumber.error.value_or(""), "'1,2,3' is not a valid floating point value.");
    const PhraseAnswer tooLarge = answerPhrase("1e4932 км в мм", kDefaultDisplayFormat);
    EXPECT_TRUE(tooLarge.lines.empty());
    EXPECT_EQ(tooLarge.error.value_or(""), "Floating point overflow.");
}

// The table of phrases shared with mernix-cli, as the search shows its
// first row: the answer, its identifier read back and converted again
// (GetResultMetas), the window's digits and the agreeing words throughout.
TEST(PhraseAnswer, AnswersTheTableOfPhrasesAsTheSearchShowsThem) {
    for (const testing::PhraseCase& c : testing::kPhraseCases) {
        SCOPED_TRACE(c.phrase);
        const PhraseAnswer answer = answerPhrase(c.phrase, kDefaultDisplayFormat);
        ASSERT_FALSE(answer.lines.empty());
        EXPECT_EQ(answer.lines.front().title, c.answer);
        const std::vector<PhraseAnswerLine> rows = answerRows(answer, kDefaultDisplayFormat);
        ASSERT_FALSE(rows.empty());
        const std::string expected = c.searchTitle != nullptr ? c.searchTitle : c.answer;
        EXPECT_EQ(rows.front().title, expected);
        const std::string id = searchResultId(rows.front(), rows.front().number, rows.front().asked);
        const std::optional<SearchResult> result = readSearchResultId(id);
        ASSERT_TRUE(result) << id;
        const std::optional<PhraseAnswerLine> again = searchResultLine(*result, kDefaultDisplayFormat);
        ASSERT_TRUE(again) << id;
        EXPECT_EQ(again->title, expected) << id;
        EXPECT_EQ(again->value, rows.front().value) << id;
    }
}

TEST(PhraseAnswer, RefusesAQuantityThatDoesNotAddUp) {
    for (const testing::PhraseRefusal& c : testing::kPhraseRefusals) {
        const PhraseAnswer answer = answerPhrase(c.phrase, kDefaultDisplayFormat);
        EXPECT_EQ(answer.choice.verdict, PhraseVerdict::Refused) << c.phrase;
        EXPECT_EQ(answer.choice.refusal, c.message) << c.phrase;
        EXPECT_EQ(answer.choice.refusalInRussian, c.messageInRussian) << c.phrase;
        EXPECT_TRUE(answer.lines.empty()) << c.phrase;
    }
}

// Several parts are entered as their sum in the first part's unit, written
// so that the field reads back the very sum; the set of definitions counts.
TEST(PhraseAnswer, SeveralPartsAreTheirSumInTheFirstUnit) {
    const struct {
        const char* phrase;
        Definitions definitions;
        const char* number;
        const char* title;
    } cases[] = {
        {"2 аршина 5 вершков в см", Definitions::Tables, "2,3125", "2 аршина 5 вершков = 164,47 сантиметра"},
        {"5 ft 3 in in m", Definitions::Tables, "5,25", "5 ft 3 in = 1,6002 метра"},
        {"-5 ft 3 in in m", Definitions::Tables, "-5,25", "-5 ft 3 in = -1,6002 метра"},
        {"1 сажень 1 аршин в аршинах", Definitions::Tables, "1,3333392701969757617",
         "1 сажень 1 аршин = 3,9999 аршина"},
        {"1 сажень 1 аршин в аршинах", Definitions::Exact, "1,3333333333333333333", "1 сажень 1 аршин = 4 аршина"},
    };
    for (const auto& c : cases) {
        const PhraseAnswer answer = answerPhrase(c.phrase, kDefaultDisplayFormat, c.definitions);
        ASSERT_EQ(answer.lines.size(), 1U) << c.phrase;
        EXPECT_EQ(answer.number, c.number) << c.phrase;
        EXPECT_EQ(answer.lines[0].title, c.title) << c.phrase;
    }
    // A part the window would refuse, and a sum beyond the range.
    EXPECT_EQ(answerPhrase("2 аршина 1.2.3 вершка в см", kDefaultDisplayFormat).error.value_or(""),
              "'1,2,3' is not a valid floating point value.");
    EXPECT_EQ(answerPhrase("1 м 1e4932 км в м", kDefaultDisplayFormat).error.value_or(""), "Floating point overflow.");
}

// Rows whose words are another row's name their variant; the answer alone
// (mernix-cli's line) does not.
TEST(PhraseAnswer, RowsOfOneWordNameTheirVariant) {
    const struct {
        const char* phrase;
        std::vector<std::string> rows;
    } cases[] = {
        {"10 фунтов в кг", {"10 фунтов = 4,5359 килограмма", "10 фунтов (рус.) = 4,0951 килограмма"}},
        {"10 кг в фунтах", {"10 кг = 22,046 фунта", "10 кг = 24,419 фунта (рус.)"}},
        {"1 пуд в фунтах", {"1 пуд = 40 фунтов (рус.)", "1 пуд = 36,113 фунта"}},
        {"2 атмосферы в кПа", {"2 атмосферы (физич.) = 202,65 килопаскаля", "2 атмосферы (тех.) = 196,13 килопаскаля"}},
        // Different words: nothing to tell apart.
        {"3 аршина в метрах", {"3 аршина = 2,1336 метра"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows;
        for (const PhraseAnswerLine& line :
             answerRows(answerPhrase(c.phrase, kDefaultDisplayFormat), kDefaultDisplayFormat)) {
            rows.push_back(line.title);
            // The identifier keeps what the title names.
            const auto again = searchResultLine(*readSearchResultId(searchResultId(line, line.number, line.asked)),
                                                kDefaultDisplayFormat);
            EXPECT_EQ(again ? again->title : "", line.title);
        }
        EXPECT_EQ(rows, c.rows) << c.phrase;
    }
}

}  // namespace
}  // namespace mernix
