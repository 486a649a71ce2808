// Phrases with their answers, as mernix-cli prints them and as the desktop
// search's first row shows them: quantities of several parts, answers in
// several units, Russian that agrees with its numbers, English words, and
// the refusals that name the part at fault. tests/cli and
// tests/desktop_search run the same table.
#pragma once

namespace mernix::testing {

struct PhraseCase {
    const char* phrase;
    const char* answer;       // the printed line, at the default display format
    const char* searchTitle;  // the search's first row where it differs (it names a variant); nullptr: the same
};

inline constexpr PhraseCase kPhraseCases[] = {
    // Several parts in, in any order, with or without "и", "+" or commas;
    // fractions in any part; the feet and inches marks.
    {"2 аршина 5 вершков в см", "2 аршина 5 вершков = 164,47 сантиметра", nullptr},
    {"5 вершков 2 аршина в см", "5 вершков 2 аршина = 164,47 сантиметра", nullptr},
    {"2 аршина и 5 вершков в см", "2 аршина 5 вершков = 164,47 сантиметра", nullptr},
    {"2 аршина + 5 вершков в см", "2 аршина 5 вершков = 164,47 сантиметра", nullptr},
    {"2 аршина, 5 вершков в см", "2 аршина 5 вершков = 164,47 сантиметра", nullptr},
    {"3 пуда 10 фунтов в кг", "3 пуда 10 фунтов = 53,237 килограмма", nullptr},
    {"1 сажень 2 аршина 3 вершка в м", "1 сажень 2 аршина 3 вершка = 3,6893 метра", nullptr},
    {"5 ft 3 in in cm", "5 ft 3 in = 160,02 сантиметра", nullptr},
    {"5'3\" in cm", "5 ft 3 in = 160,02 сантиметра", nullptr},
    {"2 десятины 1200 кв. сажен в га", "2 десятины 1200 кв. сажен = 2,7313 гектара", nullptr},
    {"2 аршина 5,5 вершка в см", "2 аршина 5,5 вершка = 166,69 сантиметра", nullptr},
    {"-2 аршина 5 вершков в см", "-2 аршина 5 вершков = -164,47 сантиметра", nullptr},
    // Answers in several units: whole larger units, the rest in the last
    // with the display format's digits; carries; one sign in front.
    {"1,83 м в аршинах и вершках", "1,83 м = 2 аршина 9,1699 вершка", nullptr},
    {"1 м в дюймах и футах", "1 м = 3 фута 3,3701 дюйма", nullptr},
    {"50 кг в пудах и фунтах", "50 кг = 3 пуда 2,0965 фунта", nullptr},
    {"1,83 m in feet and inches", "1,83 m = 6 футов 0,047244 дюйма", nullptr},
    {"10 м в саженях, аршинах и вершках", "10 м = 4 сажени 2 аршина 0,9753 вершка", nullptr},
    {"2 аршина 9,73 вершка в аршинах и вершках", "2 аршина 9,73 вершка = 2 аршина 9,73 вершка", nullptr},
    {"2 аршина 15,99999 вершка в аршинах и вершках", "2 аршина 15,99999 вершка = 3 аршина", nullptr},
    {"2,1336 м в аршинах и вершках", "2,1336 м = 3 аршина", nullptr},
    {"-1,83 м в аршинах и вершках", "-1,83 м = -2 аршина 9,1699 вершка", nullptr},
    {"-0,5 фута в футах и дюймах", "-0,5 фута = -6 дюймов", nullptr},
    {"0 м в футах и дюймах", "0 м = 0 дюймов", nullptr},
    // The unit's words agree with the number: 1, 2, 5, 11, 21, 22, a
    // fraction; masculine, feminine, a plural-only word; abbreviations stay.
    {"100 см в м", "100 см = 1 метр", nullptr},
    {"200 см в м", "200 см = 2 метра", nullptr},
    {"500 см в м", "500 см = 5 метров", nullptr},
    {"1100 см в м", "1100 см = 11 метров", nullptr},
    {"2100 см в м", "2100 см = 21 метр", nullptr},
    {"2200 см в м", "2200 см = 22 метра", nullptr},
    {"50 см в м", "50 см = 0,5 метра", nullptr},
    {"-300 см в м", "-300 см = -3 метра", nullptr},
    {"60 с в мин", "60 с = 1 минута", nullptr},
    {"120 с в мин", "120 с = 2 минуты", nullptr},
    {"1260 с в мин", "1260 с = 21 минута", nullptr},
    {"1 сутки в часах", "1 сутки = 24 часа", nullptr},
    {"48 ч в сутках", "48 ч = 2 суток", nullptr},
    {"3 аршина в метрах", "3 аршина = 2,1336 метра", nullptr},
    {"100 узлов в км/ч", "100 узлов = 185,04 км/ч", nullptr},
    {"1 км в мм", "1 км = 1E006 миллиметров", nullptr},
    {"220 В в мВ", "220 В = 2,2E005 милливольта", nullptr},
    {"1 мм в км", "1 мм = 1E-006 километра", nullptr},
    {"2.5 вершка в см", "2,5 вершка = 11,113 сантиметра", nullptr},
    {"32 fahrenheit to celsius", "32 fahrenheit = 0 градусов Цельсия", nullptr},
    // The other unit's system decides a word that fits several.
    {"1 пуд в фунтах", "1 пуд = 40 фунтов", "1 пуд = 40 фунтов (рус.)"},
    {"3 фунта в золотниках", "3 фунта = 288 золотников", "3 фунта (рус.) = 288 золотников"},
    {"10 кг в фунтах", "10 кг = 22,046 фунта", nullptr},
    {"1 фунт в кг", "1 фунт = 0,45359 килограмма", nullptr},
    // English words, singular and plural, both spellings.
    {"5 miles in km", "5 miles = 8,0467 километра", nullptr},
    {"10 pounds in kg", "10 pounds = 4,5359 килограмма", nullptr},
    {"3 feet in cm", "3 feet = 91,44 сантиметра", nullptr},
    {"1 inch in cm", "1 inch = 2,54 сантиметра", nullptr},
    {"1 metre in feet", "1 metre = 3,2808 фута", nullptr},
    {"2 liters in ml", "2 liters = 2000 миллилитров", nullptr},
    {"100 degrees fahrenheit in kelvin", "100 degrees fahrenheit = 310,78 кельвина", nullptr},
};

// Quantities that do not add up: the message names the part at fault.
struct PhraseRefusal {
    const char* phrase;
    const char* message;           // mernix-cli's
    const char* messageInRussian;  // the window's unit search's
};

inline constexpr PhraseRefusal kPhraseRefusals[] = {
    {"2 аршина 5 кг в см", "'5 кг' is a unit of Масса, '2 аршина' of Длина; the parts of a phrase are of one category",
     "«5 кг» — величина «Масса», а «2 аршина» — «Длина»: части фразы должны быть одной величины"},
    {"2 аршина 3 аршина в см", "'3 аршина' repeats the unit of '2 аршина'", "«3 аршина» повторяет единицу «2 аршина»"},
    {"1 м в аршинах и аршинах", "'аршинах' repeats the unit of 'аршинах'", "«аршинах» повторяет единицу «аршинах»"},
    {"2 аршина вершков в см", "'вершков' has no number", "У «вершков» нет числа"},
    {"2 аршина и вершок", "'вершок' has no number", "У «вершок» нет числа"},
    {"аршин 5 вершков в см", "'аршин' has no number", "У «аршин» нет числа"},
    {"2 аршина 5", "'5' has no unit", "У числа «5» нет единицы"},
    {"5 °C 3 K в K", "'3 K': units of Температура do not add up in parts",
     "«3 K»: единицы величины «Температура» не складываются по частям"},
    {"1 м в футах и кг", "'кг' is a unit of Масса, '1 м' of Длина; the parts of a phrase are of one category",
     "«кг» — величина «Масса», а «1 м» — «Длина»: части фразы должны быть одной величины"},
};

}  // namespace mernix::testing
