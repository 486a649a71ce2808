// The Russian forms of the units the answers print: one entry for every
// catalogue unit, so a new or renamed unit without its forms fails here, and
// the form each printed number asks for.
#include "catalogue/unit_word_forms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/definitions.h"

namespace mernix {
namespace {

std::string_view trimmed(std::string_view name) {
    while (name.ends_with(' ')) name.remove_suffix(1);
    while (name.starts_with(' ')) name.remove_prefix(1);
    return name;
}

TEST(UnitWordForms, EveryUnitHasItsFormsAndEveryEntryAUnit) {
    std::set<std::string_view> names;
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow* unit : unitsInFillOrder(n)) {
            names.insert(trimmed(unit->name));
            const UnitWordForms* forms = wordFormsOf(*unit);
            ASSERT_NE(forms, nullptr) << unit->name << " has no forms in unit_word_forms.cpp";
            EXPECT_FALSE(forms->one.empty() || forms->few.empty() || forms->many.empty() || forms->fraction.empty())
                << unit->name;
        }
    }
    std::set<std::string_view> entries;
    for (const UnitWordForms& f : unitWordForms()) {
        EXPECT_TRUE(names.contains(f.unitName)) << f.unitName << " names no catalogue unit";
        EXPECT_TRUE(entries.insert(f.unitName).second) << f.unitName << " has two entries";
    }
}

TEST(UnitWordForms, TheNumberAsPrintedChoosesTheForm) {
    const struct {
        const char* number;
        NumberAgreement form;
    } cases[] = {
        {"1", NumberAgreement::One},           {"21", NumberAgreement::One},
        {"101", NumberAgreement::One},         {"-1", NumberAgreement::One},
        {"2", NumberAgreement::Few},           {"4", NumberAgreement::Few},
        {"22", NumberAgreement::Few},          {"-3", NumberAgreement::Few},
        {"0", NumberAgreement::Many},          {"5", NumberAgreement::Many},
        {"11", NumberAgreement::Many},         {"12", NumberAgreement::Many},
        {"14", NumberAgreement::Many},         {"111", NumberAgreement::Many},
        {"20", NumberAgreement::Many},         {"1 000", NumberAgreement::Many},
        {"1\u00A0001", NumberAgreement::One},  {"0,5", NumberAgreement::Fraction},
        {"9,73", NumberAgreement::Fraction},   {"1,0", NumberAgreement::Fraction},
        {"-2,5", NumberAgreement::Fraction},   {"1E006", NumberAgreement::Many},
        {"2E+003", NumberAgreement::Many},     {"2,2E005", NumberAgreement::Fraction},
        {"1E-006", NumberAgreement::Fraction}, {"3E000", NumberAgreement::Few},
    };
    for (const auto& c : cases) EXPECT_EQ(agreementOf(c.number), c.form) << c.number;
}

TEST(UnitWordForms, WordsAfterANumber) {
    const UnitRow arshin = *findUnits("Аршин").front().unit;
    EXPECT_EQ(unitWordsAfter("1", arshin), "аршин");
    EXPECT_EQ(unitWordsAfter("2", arshin), "аршина");
    EXPECT_EQ(unitWordsAfter("5", arshin), "аршин");
    EXPECT_EQ(unitWordsAfter("2,5", arshin), "аршина");
    const UnitRow nauticalMile = *findUnits("Морская миля").front().unit;
    EXPECT_EQ(unitWordsAfter("1", nauticalMile), "морская миля");
    EXPECT_EQ(unitWordsAfter("2", nauticalMile), "морских мили");
    EXPECT_EQ(unitWordsAfter("5", nauticalMile), "морских миль");
    EXPECT_EQ(unitWordsAfter("2,5", nauticalMile), "морской мили");
    // Abbreviations do not inflect.
    const UnitHit kmh = findUnits("км/ч").front();
    EXPECT_EQ(unitWordsAfter("1", *kmh.unit), "км/ч");
    EXPECT_EQ(unitWordsAfter("5", *kmh.unit), "км/ч");
    const UnitHit russianPound = findUnits("Фунт(рус.)").front();
    EXPECT_EQ(unitWord(*russianPound.unit), "фунт");
    EXPECT_EQ(unitVariant(*russianPound.unit), "(рус.)");
}

}  // namespace
}  // namespace mernix
