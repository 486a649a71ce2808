// The shape of the catalogue: which slots each category fills, the order in
// which a conversion prints them, the base units, the name fields and the
// script of every look-alike letter in the unit names.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "tests/catalogue/catalogue_fixture.h"
#include "tests/text_compare.h"

namespace mernix {
namespace {

using testing::RecordingFields;
using testing::sameText;

std::vector<Slot> allSlots() {
    std::vector<Slot> out;
    for (int i = 0; i < kSlotCount; ++i) out.push_back(slotFromIndex(i));
    return out;
}

std::set<int> indicesOf(const std::vector<Slot>& slots) {
    std::set<int> out;
    for (Slot s : slots) out.insert(slotIndex(s));
    return out;
}

// The index finds each unit of a record in its own slot, and nothing in a
// slot no unit names. Which slots a category fills is the catalogue's data
// (categories.cpp, units_*.cpp), checked by its rules when the index is
// built (catalogue_check_test.cpp), not written again here.
TEST(CatalogueLayout, TheIndexFindsEachUnitInItsSlotAndNothingElse) {
    std::size_t total = 0;
    for (int n = 1; n <= kCategoryCount; ++n) {
        SCOPED_TRACE("category " + std::to_string(n));
        const CategoryRecord& record = categoryRecord(n);
        std::set<int> named;
        for (const UnitRow& u : record.units) {
            EXPECT_EQ(unitAt(n, u.slot), &u) << slotToString(u.slot);
            named.insert(slotIndex(u.slot));
        }
        std::set<int> found;
        for (Slot s : allSlots())
            if (unitAt(n, s) != nullptr) found.insert(slotIndex(s));
        EXPECT_EQ(found, named);
        EXPECT_FALSE(record.units.empty());
        total += found.size();
    }
    EXPECT_EQ(total, totalUnitCount());
}

// H2 rows 5 to 14 have value fields without a key handler: no category
// puts a unit there, and the index finds none there.
TEST(CatalogueLayout, NoUnitSitsInASlotWithoutAKeyHandler) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow& u : categoryRecord(n).units)
            EXPECT_TRUE(hasKeyHandler(u.slot)) << "category " << n << " " << slotToString(u.slot);
        for (int r = 1; r <= kHistoricRows; ++r) {
            if (!hasKeyHandler(H2(r))) {
                EXPECT_EQ(unitAt(n, H2(r)), nullptr) << "category " << n << " H2:" << r;
            }
        }
    }
}

// A row at y = 96 + 24 (r - 1), 21 high, lies wholly inside the client
// height whenever it holds a unit, so a row cut by the lower edge is always
// empty. The historic columns are seen only with the panel open.
TEST(CatalogueLayout, ClientHeightNeverCutsARowThatHoldsAUnit) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        const CategoryRecord& record = categoryRecord(n);
        for (const UnitRow& u : record.units) {
            const int bottom = 96 + 24 * (u.slot.row - 1) + 21;
            const int height = isMainColumn(u.slot.column) ? record.clientHeight : record.historicPanel.clientHeight;
            EXPECT_LE(bottom, height) << "category " << n << " " << slotToString(u.slot);
        }
    }
}

TEST(CatalogueLayout, HistoricPanelExactlyWhereHistoricUnitsAre) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        const CategoryRecord& record = categoryRecord(n);
        bool h1 = false, h2 = false;
        for (const UnitRow& u : record.units) {
            h1 = h1 || u.slot.column == Column::H1;
            h2 = h2 || u.slot.column == Column::H2;
        }
        EXPECT_EQ(record.historicPanel.present(), h1) << "category " << n;
        if (record.historicPanel.present()) {
            EXPECT_EQ(record.historicPanel.widenedClientWidth, h2 ? 1085 : 855) << "category " << n;
        }
    }
}

// A side-window button is shown exactly where the record names a window for
// it, and each side window is opened by one button of one category: a
// window no button opens could never be seen.
TEST(CatalogueLayout, SideWindowButtonsOpenTheWindowTheirRecordNames) {
    std::vector<int> buttonsOpening(kSideWindowCount, 0);
    for (int n = 1; n <= kCategoryCount; ++n) {
        const CategoryRecord& record = categoryRecord(n);
        EXPECT_EQ(record.button4Caption.empty(), record.button4Opens == SideWindow::None) << "category " << n;
        EXPECT_EQ(record.button5Caption.empty(), record.button5Opens == SideWindow::None) << "category " << n;
        for (SideWindow w : {record.button4Opens, record.button5Opens}) ++buttonsOpening[static_cast<std::size_t>(w)];
    }
    for (int w = 1; w < kSideWindowCount; ++w)
        EXPECT_EQ(buttonsOpening[static_cast<std::size_t>(w)], 1) << "side window " << w;
}

// A category prints in the order its record writes, or, without one, in
// slot order: C1 from row 1 down, then C2, C3, H1, H2. Each unit once.
TEST(CatalogueFillOrder, IsTheWrittenOrderOrElseSlotOrderAndListsEachUnitOnce) {
    std::size_t written = 0;
    for (int n = 1; n <= kCategoryCount; ++n) {
        SCOPED_TRACE("category " + std::to_string(n));
        const CategoryRecord& record = categoryRecord(n);
        std::vector<Slot> expected;
        if (!record.fillOrder.empty()) {
            expected.assign(record.fillOrder.begin(), record.fillOrder.end());
            ++written;
        } else {
            for (Slot s : allSlots())
                if (unitAt(n, s) != nullptr) expected.push_back(s);
        }
        std::vector<Slot> actual;
        for (const UnitRow* u : unitsInFillOrder(n)) actual.push_back(u->slot);
        EXPECT_EQ(actual, expected);
        // once each, and nothing else
        EXPECT_EQ(indicesOf(actual).size(), actual.size());
        std::vector<Slot> held;
        for (const UnitRow& u : record.units) held.push_back(u.slot);
        EXPECT_EQ(indicesOf(actual), indicesOf(held));
    }
    // Length and area print out of slot order (their records say how).
    EXPECT_GT(written, 0u);
}

// Each base unit (C1:1, C2:1 for angle) copies the number into BaseValue
// and prints it back unchanged.
TEST(CatalogueBaseUnits, ConvertANumberToItself) {
    struct Entry {
        const char* text;
        int precision;
        const char* shown;
    };
    const Entry entries[] = {
        {"5", 5, "5"},
        {"-0,000123456789", 16, "-0,000123456789"},
        {"7,25E300", 16, "7,25E300"},
    };
    for (int n = 1; n <= kCategoryCount; ++n) {
        const Slot base = n == 10 ? C2(1) : C1(1);
        ASSERT_NE(unitAt(n, base), nullptr) << "category " << n;
        for (const Entry& e : entries) {
            Conversion conversion;
            RecordingFields fields;
            conversion.enter(n, base, e.text, fields, testing::generalWithPrecision(e.precision));
            EXPECT_EQ(conversion.BaseValue, conversion.EnteredValue) << "category " << n << " " << e.text;
            EXPECT_EQ(fields.at(base), e.shown) << "category " << n;
            EXPECT_EQ(fields.writeOrder.size(), categoryRecord(n).units.size()) << "category " << n;
        }
    }
}

TEST(CatalogueNames, NameFieldShowsTheUnitOfTheCurrentCategoryOrNothing) {
    for (int n = 1; n <= kCategoryCount; ++n)
        for (Slot s : allSlots()) {
            const UnitRow* u = unitAt(n, s);
            if (u == nullptr) {
                EXPECT_TRUE(nameFieldText(n, s).empty()) << "category " << n << " " << slotToString(s);
            } else {
                EXPECT_FALSE(u->name.empty()) << "category " << n << " " << slotToString(s);
                EXPECT_EQ(nameFieldText(n, s), u->name) << "category " << n << " " << slotToString(s);
            }
        }
    // one slot, a different unit in each category
    EXPECT_TRUE(sameText(nameFieldText(1, C1(1)), "Метр"));
    EXPECT_TRUE(sameText(nameFieldText(2, C1(1)), "Грамм"));
    EXPECT_TRUE(sameText(nameFieldText(13, C1(1)), "Цельсий"));
    EXPECT_TRUE(nameFieldText(10, C1(1)).empty());
    // one name, two slots of length, each a unit of its own
    EXPECT_TRUE(sameText(nameFieldText(1, C3(13)), "Дюйм"));
    EXPECT_TRUE(sameText(nameFieldText(1, H1(10)), "Дюйм"));
    EXPECT_NE(unitAt(1, C3(13)), unitAt(1, H1(10)));
}

TEST(CatalogueNames, CapacitanceCgsUnitsFollowTheOtherElectricalNames) {
    EXPECT_TRUE(sameText(nameFieldText(29, C3(1)), "Ед.эл.ёмк. СГС, СГСЭ"));
    EXPECT_TRUE(sameText(nameFieldText(29, C3(2)), "Ед.эл.ёмк. СГСМ"));
    EXPECT_TRUE(sameText(nameFieldText(30, C3(1)), "Ед.эл.сопр. СГС, СГСЭ"));
}

TEST(CatalogueNames, TrailingBlanksAreKept) {
    EXPECT_TRUE(sameText(nameFieldText(17, C2(3)), "Гал "));
    EXPECT_TRUE(sameText(categoryRecord(12).radioCaption, "Плотность "));
    EXPECT_TRUE(sameText(categoryRecord(12).applicationTitle, "Плотность"));
    EXPECT_TRUE(sameText(nameFieldText(3, C3(6)), "Месяц (30д.)"));
    EXPECT_TRUE(sameText(nameFieldText(3, C3(7)), "Месяц(31д.)"));
}

// Latin letters in the unit names, in order of appearance; every other
// letter of every name is Cyrillic. "H*см" has a Latin H, "Н*мм" a
// Cyrillic one, and so on: the look-alikes differ only in code points.
const std::map<std::pair<int, int>, std::string>& latinLetters() {
    static const std::map<std::pair<int, int>, std::string> table = [] {
        struct Row {
            int category;
            Slot slot;
            const char* latin;
        };
        const Row rows[] = {
            {1, C3(7), "USAGB"},       {4, C3(1), "USAGB"},     {5, C3(1), "USAGB"},     {6, C3(7), "USAGB"},
            {7, C1(3), "UK"},          {7, C1(4), "USA"},       {7, C1(5), "UK"},        {7, C1(6), "USA"},
            {7, C1(10), "UK"},         {7, C1(11), "USA"},      {7, C1(12), "UK"},       {7, C1(13), "UK"},
            {7, C1(14), "USA"},        {7, C1(15), "USA"},      {7, C3(3), "USAGB"},     {9, C1(5), "H"},
            {9, C1(6), "KH"},          {9, C1(7), "MH"},        {9, C1(10), "KH"},       {9, C1(11), "MH"},
            {9, C3(1), "psi"},         {9, C3(2), "Kpsi"},      {9, C3(3), "Mpsi"},      {9, C3(4), "Gpsi"},
            {12, C2(4), "USA"},        {16, C1(5), "H"},        {16, C1(6), "KH"},       {16, C1(7), "MH"},
            {16, C1(10), "KH"},        {16, C1(11), "MH"},      {16, C3(1), "psi"},      {16, C3(2), "Kpsi"},
            {16, C3(3), "Mpsi"},       {16, C3(4), "Gpsi"},     {16, C3(6), "Lbfft"},    {18, C3(1), "lbin"},
            {18, C3(2), "Slugft"},     {20, C3(1), "ftlbmole"}, {20, C3(2), "ydlbmole"}, {22, C3(1), "c"},
            {22, C3(2), "c"},          {23, C2(15), "th"},      {23, C3(4), "snm"},      {23, C3(5), "ftpdl"},
            {23, C3(6), "ftlbf"},      {23, C3(7), "inlbf"},    {23, C3(8), "Btu"},      {23, C3(9), "Btu"},
            {23, C3(10), "BtumeanFF"}, {23, C3(11), "CHU"},     {23, C3(12), "CHUmean"}, {23, C3(13), "Therm"},
            {25, C1(3), "cm"},         {25, C2(1), "ccm"},      {26, C2(3), "Bio"},      {26, C3(2), "Frs"},
            {27, C2(3), "Bios"},
        };
        std::map<std::pair<int, int>, std::string> m;
        for (const Row& r : rows) m[{r.category, slotIndex(r.slot)}] = r.latin;
        return m;
    }();
    return table;
}

// Decodes UTF-8 into code points (the names are valid UTF-8).
std::vector<char32_t> codePointsOf(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            i += 1;
        } else if (c < 0xE0) {
            out.push_back(((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu));
            i += 2;
        } else {
            out.push_back(((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(s[i + 2]) & 0x3Fu));
            i += 3;
        }
    }
    return out;
}

TEST(CatalogueNames, EveryLetterIsOfItsOwnScript) {
    std::size_t latinNames = 0;
    for (int n = 1; n <= kCategoryCount; ++n)
        for (const UnitRow& u : categoryRecord(n).units) {
            std::string latin;
            for (char32_t cp : codePointsOf(u.name)) {
                const bool ascii = cp < 0x80;
                if (ascii && ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'))) latin += static_cast<char>(cp);
                // anything else: ASCII digits and marks, or Cyrillic letters
                if (!ascii) {
                    EXPECT_TRUE(cp >= 0x400 && cp <= 0x4FF) << "category " << n << " " << u.name;
                }
            }
            const auto it = latinLetters().find({n, slotIndex(u.slot)});
            const std::string expected = it == latinLetters().end() ? "" : it->second;
            EXPECT_EQ(latin, expected) << "category " << n << " " << slotToString(u.slot) << " \"" << u.name << "\"";
            if (!expected.empty()) ++latinNames;
        }
    EXPECT_EQ(latinNames, latinLetters().size());
}

}  // namespace
}  // namespace mernix
