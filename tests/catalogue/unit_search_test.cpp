// Finding units by name: the search key, matching any part of a name across
// all categories in their order, and the closest names for a misspelling.
#include "catalogue/unit_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mernix {
namespace {

// "Фут@1:H1:9": a hit as name, category and slot, so a failure shows which unit.
std::string describe(const UnitHit& hit) {
    return std::string(hit.unit->name) + "@" + std::to_string(hit.category) + ":" + slotToString(hit.unit->slot);
}

std::vector<std::string> describeAll(const std::vector<UnitHit>& hits) {
    std::vector<std::string> out;
    for (const UnitHit& hit : hits) out.push_back(describe(hit));
    return out;
}

TEST(UnitSearchKey, FoldsCaseYoLookAlikesAndTrims) {
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"  Метр \t", "метр"},
        {"ЁМКОСТЬ ёмкость", "емкость емкость"},
        {"KH/мм^2", "кн/мм^2"},  // Latin K and H
        {"КН/мм^2", "кн/мм^2"},  // Cyrillic К and Н
        {"Фут^3/c", "фут^3/с"},  // Latin c
        {"AaBCcEeHKkMmOoPpTXxYy", "аавссеенккммоорртххуу"},
        {"psi Gpsi", "рsi gрsi"},          // letters without a Cyrillic twin stay Latin
        {"Ѓ Ў Џ", "ѓ ў џ"},                // the other Cyrillic capitals
        {"Сек.  в  час", "сек.  в  час"},  // inner blanks kept
        {"", ""},
        {"   ", ""},
        {"\xD0", "\xEF\xBF\xBD"},  // a Cyrillic letter cut in half becomes U+FFFD
        {"а\xFF"
         "б",
         "а\xEF\xBF\xBD"
         "б"},
        {"\xC0\xAF", "\xEF\xBF\xBD"},      // overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD"},  // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(unitSearchKey(c.text), c.key) << "text: " << c.text;
}

TEST(FindUnits, MatchesAnyPartOfANameInCategoryThenFillOrder) {
    // Upper case names match a lower case query; area and volume hold the
    // square and cubic versta and vershok; "Четверть" and "Четверик" hold "вер" too.
    EXPECT_EQ(describeAll(findUnits("вер")),
              (std::vector<std::string>{"Верста@1:H1:2", "Вершок@1:H1:8", "Кв. верста@6:H1:1", "Кв. вершок@6:H1:5",
                                        "Куб. вершок@7:H1:3", "Четверть@7:H1:12", "Четверик@7:H1:13"}));
    // Length's fill order puts C2:11-13 after column C3: "Микрон" comes after
    // "Род, перч, поль" although its slot is earlier.
    auto ro = findUnits("ро");
    ro.erase(std::remove_if(ro.begin(), ro.end(), [](const UnitHit& h) { return h.category != 1; }), ro.end());
    EXPECT_EQ(describeAll(ro),
              (std::vector<std::string>{"Микрометр@1:C2:4", "Род, перч, поль@1:C3:11", "Микрон@1:C2:11"}));
}

TEST(FindUnits, CaseYoAndLookAlikesMatchBothWays) {
    const struct {
        const char* query;
        const char* expected;  // one unit the hits must include
    } cases[] = {
        {"ФУТ", "Фут@1:C3:15"},
        {"фУт", "Фут@1:H1:9"},
        {"ед.эл.емк. сгсм", "Ед.эл.ёмк. СГСМ@29:C3:2"},  // "е" finds "ё"
        {"ЁМКОСТЬ", ""},                                 // nothing called so: checked below
        {"КН/мм^2", "KH/мм^2@9:C1:10"},                  // Cyrillic query, Latin name
        {"кн*см", "KH*см@16:C1:6"},
        {"Фут^3/с", "Фут^3/c@22:C3:1"},  // Cyrillic "с", Latin "c" in the name
        {"Meтp", "Метр@1:C1:1"},         // Latin M, e, p; Cyrillic name
        {"Kилoгpaмм", "Килограмм@2:C1:4"},
        {"  аршин  ", "Аршин@1:H1:7"},
        {"гал", "Гал @17:C2:3"},  // the name's trailing blank is kept
    };
    for (const auto& c : cases) {
        const auto hits = describeAll(findUnits(c.query));
        if (*c.expected == '\0') {
            EXPECT_TRUE(hits.empty()) << "query: " << c.query;
        } else {
            EXPECT_NE(std::find(hits.begin(), hits.end(), c.expected), hits.end())
                << "query: " << c.query << " should find " << c.expected;
        }
    }
    EXPECT_EQ(describeAll(findUnits("ед.эл.ЕМК")), describeAll(findUnits("Ед.эл.ёмк")));
}

TEST(FindUnits, UnitsSharingANameAreAllFound) {
    EXPECT_EQ(describeAll(findUnits("минута")), (std::vector<std::string>{"Минута@3:C3:1", "Минута@10:C2:4"}));
    const auto feet = describeAll(findUnits("Фут"));
    const std::vector<std::string> lengthFeet{"Фут@1:C3:15", "Фут@1:H1:9"};
    EXPECT_EQ(std::count(feet.begin(), feet.end(), lengthFeet[0]), 1);
    EXPECT_EQ(std::count(feet.begin(), feet.end(), lengthFeet[1]), 1);
}

TEST(FindUnits, EmptyQueryListsEveryUnitOnceAndStrayBytesMatchNothing) {
    const auto all = findUnits("");
    EXPECT_EQ(all.size(), totalUnitCount());
    std::size_t i = 0;
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow* unit : unitsInFillOrder(n)) {
            ASSERT_LT(i, all.size());
            EXPECT_EQ(all[i].category, n);
            EXPECT_EQ(all[i].unit, unit) << describe(all[i]);
            ++i;
        }
    }
    EXPECT_EQ(findUnits("   ").size(), totalUnitCount());
    // Half of a Cyrillic letter, or a byte that is no UTF-8 at all, must not
    // match the bytes inside the names.
    EXPECT_TRUE(findUnits("\xD0").empty());
    EXPECT_TRUE(findUnits("\x9C").empty());
    EXPECT_TRUE(findUnits("метр\xFF").empty());
    EXPECT_TRUE(findUnits("нет такой единицы").empty());
}

TEST(ClosestUnits, RanksByEditDistanceOfKeys) {
    const struct {
        const char* query;
        const char* best;
    } cases[] = {
        {"метрр", "Метр@1:C1:1"},          {"аршн", "Аршин@1:H1:7"}, {"ВЕРШЕК", "Вершок@1:H1:8"},
        {"кн/мм2", "KH/мм^2@9:C1:10"},  // distance 1 to the Latin name via look-alikes
        {"Киллограм", "Килограмм@2:C1:4"},
    };
    for (const auto& c : cases) {
        const auto hits = closestUnits(c.query, 3);
        ASSERT_EQ(hits.size(), 3u) << c.query;
        EXPECT_EQ(describe(hits[0]), c.best) << "query: " << c.query;
    }
}

TEST(ClosestUnits, TiesKeepCatalogueOrderAndLimitIsHonoured) {
    // Both "Минута" rows are at distance 0; time (3) precedes angle (10).
    const auto minutes = describeAll(closestUnits("МИНУТА", 2));
    EXPECT_EQ(minutes, (std::vector<std::string>{"Минута@3:C3:1", "Минута@10:C2:4"}));
    EXPECT_TRUE(closestUnits("метр", 0).empty());
    EXPECT_EQ(closestUnits("метр", 100000).size(), totalUnitCount());
    EXPECT_EQ(closestUnits("\xD0\xFF", 1).size(), 1u);
    // A pasted megabyte is answered at once, from its first 256 characters.
    std::string pasted = "аршин";
    while (pasted.size() < 1'000'000) pasted += "н";
    pasted += "метр";
    ASSERT_EQ(closestUnits(pasted, 1).size(), 1u);
    EXPECT_EQ(describe(closestUnits(pasted, 1)[0]), "Аршин@1:H1:7");
}

}  // namespace
}  // namespace mernix
