// Conversion phrases: which number and which units the words of a phrase
// name, in Russian with its case endings, with symbols and English
// abbreviations, and which phrases name nothing to convert.
#include "catalogue/phrase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/phrase_words.h"

namespace mernix {
namespace {

// "Аршин@1:H1:7": a unit as name, category and slot, so a failure shows which.
std::string describe(const UnitHit& hit) {
    return std::string(hit.unit->name) + "@" + std::to_string(hit.category) + ":" + slotToString(hit.unit->slot);
}

std::string nameAndCategory(const UnitHit& hit) {
    return std::string(hit.unit->name) + "@" + std::to_string(hit.category);
}

constexpr const char* kNone = "";
constexpr const char* kNotAPhrase = "not a phrase";
constexpr const char* kTwoCategories = "two categories";

struct PhraseCase {
    const char* phrase;
    const char* number;  // as typed into the field
    const char* from;    // nameAndCategory(), or kNotAPhrase / kTwoCategories
    const char* to;      // nameAndCategory(), or kNone
};

const PhraseCase kPhrases[] = {
    // Russian case endings and plurals; fleeting vowels (вершок, вершка).
    {"3 аршина в метрах", "3", "Аршин@1", "Метр@1"},
    {"5 футов в см", "5", "Фут@1", "Сантиметр@1"},
    {"1,5 пуда в кг", "1,5", "Пуд@2", "Килограмм@2"},
    {"2 вершка", "2", "Вершок@1", kNone},
    {"10 км/ч в узлах", "10", "км/ч@11", "узел@11"},
    {"3 узла в м/с", "3", "узел@11", "м/с@11"},
    {"1 вершок в сантиметрах", "1", "Вершок@1", "Сантиметр@1"},
    {"7 вершков в аршинах", "7", "Вершок@1", "Аршин@1"},
    {"3 сажени -> м", "3", "Сажень@1", "Метр@1"},
    {"10 саженей в метры", "10", "Сажень@1", "Метр@1"},
    {"2 версты в километрах", "2", "Верста@1", "Километр@1"},
    {"100 вёрст в км", "100", "Верста@1", "Километр@1"},
    {"4 золотника в граммах", "4", "Золотник@2", "Грамм@2"},
    {"5 долей в граммах", "5", "Доля@2", "Грамм@2"},
    {"2 кабельтова в метрах", "2", "Кабельтов@1", "Метр@1"},
    {"1 кабельтов в метрах", "1", "Кабельтов@1", "Метр@1"},
    {"5 дюймов в мм", "5", "Дюйм@1", "Миллиметр@1"},
    {"3 ярда в метрах", "3", "Ярд@1", "Метр@1"},
    {"2 морских мили в км", "2", "Морская миля@1", "Километр@1"},
    {"12 морских миль в километрах", "12", "Морская миля@1", "Километр@1"},
    {"1 сутки в часах", "1", "Сутки@3", "Час@3"},
    {"3 суток в часах", "3", "Сутки@3", "Час@3"},
    {"2 недели в днях", "2", "Неделя@3", "Сутки@3"},
    {"10 минут в секундах", "10", "Минута@3", "Секунда@3"},
    {"90 градусов в радианах", "90", "Градус@10", "Радиан@10"},
    {"5 килограмм → фунты", "5", "Килограмм@2", "Фунт@2"},
    {"2 кубометра в литрах", "2", "Кубометр@7", "Литр@7"},
    {"10 лошадиных сил в кВт", "10", "Метрическая Л.С.@14", "Киловатт@14"},
    {"1 килограмм силы в ньютонах", "1", "Килограмм силы@8", "Ньютон@8"},
    {"1 световой год в км", "1", "Световой год@1", "Километр@1"},
    {"3 километрах в час в узлах", "3", "км/ч@11", "узел@11"},
    {"5 метров в секунду в км/ч", "5", "м/с@11", "км/ч@11"},
    // The other unit's system of measures decides a word that fits several.
    {"1 пуд в фунтах", "1", "Пуд@2", "Фунт(рус.)@2"},
    {"3 фунта в золотниках", "3", "Фунт(рус.)@2", "Золотник@2"},
    {"10 кг в фунтах", "10", "Килограмм@2", "Фунт@2"},
    {"1 миля в вёрстах", "1", "Миля@1", "Верста@1"},
    {"1 миля в км", "1", "USA и GB миля@1", "Километр@1"},
    {"36,6 по цельсию в по фаренгейту", "36,6", "Цельсий@13", "Фаренгейт@13"},
    {"1 стокс в сСт", "1", "Стокс (cm)@25", "Сантистокс (ccm)@25"},
    // Decimal comma and full stop; signs; exponents; a number against its unit.
    {"2.5 вершка", "2.5", "Вершок@1", kNone},
    {"2,5 аршина в см", "2,5", "Аршин@1", "Сантиметр@1"},
    {"-40 °C в °F", "-40", "Цельсий@13", "Фаренгейт@13"},
    {"100°C в F", "100", "Цельсий@13", "Фаренгейт@13"},
    {"5ft in cm", "5", "Фут@1", "Сантиметр@1"},
    {"1e3 м в км", "1e3", "Метр@1", "Километр@1"},
    {"2,5E-3 км в мм", "2,5E-3", "Километр@1", "Миллиметр@1"},
    {",5 кг в г", ",5", "Килограмм@2", "Грамм@2"},
    // Between the units: в, во, ->, =, →, in, to, or nothing.
    {"5 кг = г", "5", "Килограмм@2", "Грамм@2"},
    {"5м->см", "5", "Метр@1", "Сантиметр@1"},
    {"1 аршин вершок", "1", "Аршин@1", "Вершок@1"},
    {"3,5 км мили", "3,5", "Километр@1", "USA и GB миля@1"},
    {"2 Вт во кВт", "2", "Ватт@14", "Киловатт@14"},
    {"5 ft to m", "5", "Фут@1", "Метр@1"},
    {"5 ft in m", "5", "Фут@1", "Метр@1"},
    {"3 in in cm", "3", "Дюйм@1", "Сантиметр@1"},
    {"3 in", "3", "Дюйм@1", kNone},
    // "В" is the volt where a unit stands, "в" the word between units.
    {"220 В в мВ", "220", "Вольт@28", "Милливольт@28"},
    {"220 в", "220", "Вольт@28", kNone},
    {"1 кВ в В", "1", kNotAPhrase, kNone},  // no kilovolt, and no kilobyte ("KB") either
    // GOST symbols.
    {"1 атм в кПа", "1", "Атмосфера(физич.)@9", "Килопаскаль@9"},
    {"5 МПа в Па", "5", "Мегапаскаль@9", "Паскаль@9"},
    {"1 кал в Дж", "1", "Калорий (межд.)@23", "Джоуль@23"},
    {"100 ккал в кДж", "100", "Ккал (межд.)@23", "Килоджоуль@23"},
    {"1 кВт в л.с.", "1", "Киловатт@14", "Метрическая Л.С.@14"},
    {"60 об/мин в Гц", "60", "Оборот/мин@19", "Герц@19"},
    {"1 А в мА", "1", "Ампер@26", "Миллиампер@26"},
    {"1 Кл в А*ч", "1", "Кулон@27", "Ампер*ч@27"},
    {"1 Ф в мкФ", "1", "Фарад@29", "Микрофарад@29"},
    {"1 кОм в Ом", "1", "Килоом@30", "Ом@30"},
    {"1 т в ц", "1", "Тонна@2", "Центнер@2"},
    {"1 л в мл", "1", "Литр@7", "Миллилитр@7"},
    {"2 ч в мин", "2", "Час@3", "Минута@3"},
    {"30 с в мин", "30", "Секунда@3", "Минута@3"},
    {"0 K в °C", "0", "Кельвин@13", "Цельсий@13"},
    {"100 С в К", "100", "Цельсий@13", "Кельвин@13"},
    {"1 ГБ в МБ", "1", "Гигабайт@15", "Мегабайт@15"},
    // English abbreviations.
    {"1 lb в kg", "1", "Фунт@2", "Килограмм@2"},
    {"1 oz в г", "1", "Унция@2", "Грамм@2"},
    {"1 gal в л", "1", "Галлон USA@7", "Литр@7"},
    {"30 psi в бар", "30", "psi(фунтсилы/дюйм^2)@9", "Бар@9"},
    {"60 mph в km/h", "60", "миль/ч (сух.)@11", "км/ч@11"},
    {"2 yd in ft", "2", "Ярд@1", "Фут@1"},
    {"1 mi in km", "1", "USA и GB миля@1", "Километр@1"},
    {"451 F in C", "451", "Фаренгейт@13", "Цельсий@13"},
    {"300 K to F", "300", "Кельвин@13", "Фаренгейт@13"},
    // English words: singular, plural, both spellings, temperatures.
    {"5 miles in km", "5", "USA и GB миля@1", "Километр@1"},
    {"1 mile in kilometres", "1", "USA и GB миля@1", "Километр@1"},
    {"3 feet in cm", "3", "Фут@1", "Сантиметр@1"},
    {"1 inch in centimeters", "1", "Дюйм@1", "Сантиметр@1"},
    {"10 pounds in kg", "10", "Фунт@2", "Килограмм@2"},
    {"2 litres to liters", "2", "Литр@7", "Литр@7"},
    {"32 fahrenheit to celsius", "32", "Фаренгейт@13", "Цельсий@13"},
    {"300 kelvin in degrees celsius", "300", "Кельвин@13", "Цельсий@13"},
    {"1 square mile in hectares", "1", "USA и GB миля^2@6", "Гектар@6"},
    {"60 miles per hour in km/h", "60", "миль/ч (сух.)@11", "км/ч@11"},
    // Catalogue names as the unit search keys them: case, ё/е, look-alikes.
    {"1 АРШИН В МЕТР", "1", "Аршин@1", "Метр@1"},
    {"1 Meтp в cм", "1", "Метр@1", "Сантиметр@1"},
    {"1 Фунт(рус.) в кг", "1", "Фунт(рус.)@2", "Килограмм@2"},
    {"1 мм.ртут.ст. в Па", "1", "мм.ртут.ст.@9", "Паскаль@9"},
    {"1 Ед.эл.ёмк. СГСМ в Ф", "1", "Ед.эл.ёмк. СГСМ@29", "Фарад@29"},
    {"1 мм рт. ст. в Па", "1", "мм.ртут.ст.@9", "Паскаль@9"},
    // Without a number, 1 is meant; without a to-unit, none is named.
    {"аршин в метрах", "", "Аршин@1", "Метр@1"},
    {"фунт", "", "Фунт@2", kNone},
    {"  пуд  ", "", "Пуд@2", kNone},
    // Units of two categories: no conversion.
    {"5 метров в кг", "5", kTwoCategories, kNone},
    {"1 кг в метрах", "1", kTwoCategories, kNone},
    {"1 °C в Па", "1", kTwoCategories, kNone},
    // Nothing to convert: no unit, left-over words, no words at all.
    {"", "", kNotAPhrase, kNone},
    {"   ", "", kNotAPhrase, kNone},
    {"5", "", kNotAPhrase, kNone},
    {"abc", "", kNotAPhrase, kNone},
    {"погода в Москве", "", kNotAPhrase, kNone},
    {"3 аршина в метрах пожалуйста", "", kNotAPhrase, kNone},
    {"5 в в в в в в", "", kNotAPhrase, kNone},
    {"->", "", kNotAPhrase, kNone},
    {"5e", "", kNotAPhrase, kNone},
    {"5 ", "", kNotAPhrase, kNone},
};

TEST(Phrase, NamesTheNumberAndTheUnits) {
    for (const PhraseCase& c : kPhrases) {
        const PhraseChoice choice = choosePhraseUnits(c.phrase);
        SCOPED_TRACE(std::string("phrase: \"") + c.phrase + "\"");
        if (c.from == std::string(kNotAPhrase)) {
            EXPECT_EQ(choice.verdict, PhraseVerdict::NotAPhrase);
            continue;
        }
        if (c.from == std::string(kTwoCategories)) {
            EXPECT_EQ(choice.verdict, PhraseVerdict::TwoCategories);
            EXPECT_EQ(choice.parts.number, c.number);
            continue;
        }
        ASSERT_EQ(choice.verdict, PhraseVerdict::Conversion);
        EXPECT_EQ(choice.parts.number, c.number);
        EXPECT_EQ(nameAndCategory(choice.from), c.from);
        EXPECT_EQ(choice.to ? nameAndCategory(*choice.to) : std::string(kNone), c.to);
    }
}

// Where a unit stands in a main column and in the historic panel, the main
// column's is taken: no panel need open.
TEST(Phrase, PrefersTheMainColumn) {
    EXPECT_EQ(describe(choosePhraseUnits("5 футов").from), "Фут@1:C3:15");
    EXPECT_EQ(describe(choosePhraseUnits("1 дюйм").from), "Дюйм@1:C3:13");
}

TEST(Phrase, KeepsTheWordsAsTyped) {
    const PhraseChoice choice = choosePhraseUnits("  2,5   морских мили  ->  КМ ");
    ASSERT_EQ(choice.verdict, PhraseVerdict::Conversion);
    EXPECT_EQ(choice.parts.fromText, "морских мили");
    EXPECT_EQ(choice.parts.toText, "КМ");
    EXPECT_EQ(phraseNumberAsTyped(choice.parts), "2,5");
    EXPECT_EQ(phraseNumberAsTyped(choosePhraseUnits("2.5 вершка").parts), "2,5");
    EXPECT_EQ(phraseNumberAsTyped(choosePhraseUnits("вершок").parts), "1");
}

// A word that fits several units takes the usual one and offers the others,
// one per name and category.
TEST(Phrase, OffersTheOtherUnitsAWordFits) {
    const struct {
        const char* phrase;
        std::vector<std::string> otherFrom;
        std::vector<std::string> otherTo;
    } cases[] = {
        {"1 фунт в кг", {"Фунт(рус.)@2:H1:2"}, {}},
        {"1 пуд в фунтах", {}, {"Фунт@2:C3:1"}},
        {"10 минут в секундах", {"Минута@10:C2:4"}, {"Секунда@10:C2:5"}},
        {"5 миль в км", {"Миля@1:H1:1"}, {}},
        // "Фут" stands in C3 and in H1 of length alike: nothing to offer.
        {"5 футов в см", {}, {}},
    };
    for (const auto& c : cases) {
        const PhraseChoice choice = choosePhraseUnits(c.phrase);
        std::vector<std::string> from, to;
        for (const UnitHit& h : choice.otherFrom) from.push_back(describe(h));
        for (const UnitHit& h : choice.otherTo) to.push_back(describe(h));
        EXPECT_EQ(from, c.otherFrom) << c.phrase;
        EXPECT_EQ(to, c.otherTo) << c.phrase;
    }
}

TEST(Phrase, UsualTargetsLeaveOutTheFromUnitAndFillUpFromTheCategory) {
    const auto names = [](const std::vector<UnitHit>& hits) {
        std::vector<std::string> out;
        for (const UnitHit& h : hits) out.push_back(std::string(h.unit->name));
        return out;
    };
    const PhraseChoice metre = choosePhraseUnits("м");
    EXPECT_EQ(names(usualTargets(metre.from)),
              (std::vector<std::string>{"Сантиметр", "Километр", "Фут", "Дюйм", "Декаметр"}));
    // Resistance has no list of its own: its fill order, Ом left out.
    const PhraseChoice ohm = choosePhraseUnits("Ом");
    EXPECT_EQ(names(usualTargets(ohm.from, 3)), (std::vector<std::string>{"Килоом", "Мегаом", "Гигаом"}));
}

// Every alias and every usual unit names a unit of its category, so that a
// renamed unit cannot quietly lose its symbol.
TEST(PhraseWords, EveryEntryNamesACatalogueUnit) {
    const auto exists = [](int category, std::string_view name) {
        for (const UnitRow* unit : unitsInFillOrder(category)) {
            std::string_view n = unit->name;
            while (n.ends_with(' ')) n.remove_suffix(1);
            if (n == name) return true;
        }
        return false;
    };
    for (const UnitAlias& a : unitAliases())
        EXPECT_TRUE(exists(a.category, a.unitName)) << a.form << " -> " << a.unitName << "@" << a.category;
    for (const UsualUnits& u : usualUnits())
        for (std::string_view name : u.names) EXPECT_TRUE(exists(u.category, name)) << name << "@" << u.category;
}

// Every word of the tables between two units, and between two parts, does
// its work in a phrase: an entry the phrase reader cannot match (written in
// capitals, or split apart as a mark) is caught here, not by a user.
TEST(PhraseWords, EverySeparatorAndJoinerWorksInAPhrase) {
    for (std::string_view s : unitSeparators()) {
        const PhraseChoice choice = choosePhraseUnits("3 аршина " + std::string(s) + " метрах");
        ASSERT_EQ(choice.verdict, PhraseVerdict::Conversion) << s << ": " << choice.refusal;
        ASSERT_EQ(choice.targets.size(), 1u) << s;
        EXPECT_EQ(nameAndCategory(choice.targets.front()), "Метр@1") << s;
    }
    for (std::string_view j : partJoiners()) {
        const PhraseChoice choice = choosePhraseUnits("2 аршина " + std::string(j) + " 5 вершков в см");
        ASSERT_EQ(choice.verdict, PhraseVerdict::Conversion) << j << ": " << choice.refusal;
        std::vector<std::string> amounts;
        for (const PhraseAmount& a : choice.amounts) amounts.push_back(a.number + " " + nameAndCategory(a.unit));
        EXPECT_EQ(amounts, (std::vector<std::string>{"2 Аршин@1", "5 Вершок@1"})) << j;
    }
}

// A quantity of several parts and an answer in several units: each part
// with its number and unit, the answer's units largest first.
TEST(Phrase, ReadsSeveralPartsAndSeveralUnits) {
    const struct {
        const char* phrase;
        std::vector<std::string> amounts;  // "number unit@category"
        std::vector<std::string> targets;
    } cases[] = {
        {"2 аршина 5 вершков", {"2 Аршин@1", "5 Вершок@1"}, {}},
        {"2 аршина и 5,5 вершка в см", {"2 Аршин@1", "5,5 Вершок@1"}, {"Сантиметр@1"}},
        {"3 пуда 10 фунтов", {"3 Пуд@2", "10 Фунт(рус.)@2"}, {}},
        {"5'3\"", {"5 Фут@1", "3 Дюйм@1"}, {}},
        {"5′ 3″ in m", {"5 Фут@1", "3 Дюйм@1"}, {"Метр@1"}},
        {"2 десятины 1200 кв. сажен", {"2 Десятина@6", "1200 Кв. сажень@6"}, {}},
        {"1,83 м в вершках и аршинах", {"1,83 Метр@1"}, {"Аршин@1", "Вершок@1"}},
        {"1 м в саженях, аршинах и вершках", {"1 Метр@1"}, {"Сажень@1", "Аршин@1", "Вершок@1"}},
        {"50 кг в пудах и фунтах", {"50 Килограмм@2"}, {"Пуд@2", "Фунт(рус.)@2"}},
        {"1 m in feet and inches", {"1 Метр@1"}, {"Фут@1", "Дюйм@1"}},
    };
    for (const auto& c : cases) {
        const PhraseChoice choice = choosePhraseUnits(c.phrase);
        ASSERT_EQ(choice.verdict, PhraseVerdict::Conversion) << c.phrase << ": " << choice.refusal;
        std::vector<std::string> amounts, targets;
        for (const PhraseAmount& a : choice.amounts) amounts.push_back(a.number + " " + nameAndCategory(a.unit));
        for (const UnitHit& t : choice.targets) targets.push_back(nameAndCategory(t));
        EXPECT_EQ(amounts, c.amounts) << c.phrase;
        EXPECT_EQ(targets, c.targets) << c.phrase;
    }
}

// Text from outside is not always UTF-8 and not always short.
TEST(Phrase, BadAndLongTextIsNoPhraseAndNoCrash) {
    EXPECT_EQ(choosePhraseUnits("3 \xD0 в \xFF\xFE").verdict, PhraseVerdict::NotAPhrase);
    EXPECT_EQ(choosePhraseUnits("3 аршина в \xD0\xBC\xFF").verdict, PhraseVerdict::NotAPhrase);
    EXPECT_EQ(choosePhraseUnits(std::string("3 м\0 в см", 11)).verdict, PhraseVerdict::NotAPhrase);
    std::string longPhrase = "3 аршина в метрах";
    longPhrase.resize(kLongestPhrase + 1, ' ');
    EXPECT_EQ(choosePhraseUnits(longPhrase).verdict, PhraseVerdict::NotAPhrase);
    EXPECT_EQ(choosePhraseUnits(std::string(100000, '9') + " м").verdict, PhraseVerdict::NotAPhrase);
    std::string manyWords;
    for (int i = 0; i < 60; ++i) manyWords += "м ";
    EXPECT_EQ(choosePhraseUnits(manyWords).verdict, PhraseVerdict::NotAPhrase);
}

}  // namespace
}  // namespace mernix
