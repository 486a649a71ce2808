// The answer to a phrase: the to-unit's text exactly as the main window's
// value field shows it after Enter, in the display format asked for.
#include "desktop_search/phrase_answer.h"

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
        {"3 аршина в метрах", "3 аршина = 2,1336 Метр", "Длина: Аршин (старорусская) → Метр"},
        {"5 футов в см", "5 футов = 152,4 Сантиметр", "Длина: Фут → Сантиметр"},
        {"1,5 пуда в кг", "1,5 пуда = 24,571 Килограмм", "Масса: Пуд (старорусская) → Килограмм"},
        {"2.5 вершка в см", "2,5 вершка = 11,113 Сантиметр", "Длина: Вершок (старорусская) → Сантиметр"},
        {"10 км/ч в узлах", "10 км/ч = 5,4042 узел", "Скорость: км/ч → узел"},
        {"-40 °C в °F", "-40 °C = -40 Фаренгейт", "Температура: Цельсий → Фаренгейт"},
        {"220 В в мВ", "220 В = 2,2E005 Милливольт", "Напряжение: Вольт → Милливольт"},
        {"фунт в кг", "1 фунт = 0,45359 Килограмм", "Масса: Фунт → Килограмм"},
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
    EXPECT_EQ(titles(answerPhrase("3 аршина в метрах", fixed)), std::vector<std::string>{"3 аршина = 2,13 Метр"});
    DisplayFormat general;
    general.precision = 15;
    EXPECT_EQ(titles(answerPhrase("1 миля в км", general)), std::vector<std::string>{"1 миля = 1,609344 Километр"});
}

TEST(PhraseAnswer, WithoutAToUnitListsFiveUsualUnits) {
    EXPECT_EQ(
        titles(answerPhrase("2 вершка", kDefaultDisplayFormat)),
        (std::vector<std::string>{"2 вершка = 0,0889 Метр", "2 вершка = 8,89 Сантиметр",
                                  "2 вершка = 8,89E-005 Километр", "2 вершка = 0,29167 Фут", "2 вершка = 3,5 Дюйм"}));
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

}  // namespace
}  // namespace mernix
