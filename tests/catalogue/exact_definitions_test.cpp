// The second set of definitions: that it covers the same units as the
// tables, that its formulas undo each other, the worked cases a user checks
// by hand, and the tooltip texts built from its data.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalogue/definitions.h"
#include "catalogue/exact_tables.h"
#include "catalogue/side_conversions.h"
#include "engine/conversion.h"
#include "engine/float_format.h"
#include "engine/number_parser.h"
#include "engine/side_conversion.h"
#include "tests/catalogue/catalogue_fixture.h"
#include "tests/recording_fields.h"

using namespace mernix;
using mernix::testing::generalWithPrecision;
using mernix::testing::RecordingFields;

namespace {

const UnitRow& named(int n, std::string_view name) {
    for (const UnitRow& u : categoryRecord(n).units)
        if (u.name == name) return u;
    throw std::invalid_argument("no unit " + std::string(name));
}

}  // namespace

TEST(ExactDefinitions, EachEntryNamesOneUnitOfItsCategoryOnce) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        std::set<int> seen;
        for (const exact::ExactDefinition& d : exact::categoryDefinitions(n).units) {
            EXPECT_NE(unitAt(n, d.slot), nullptr) << "category " << n << " " << slotToString(d.slot);
            EXPECT_TRUE(seen.insert(slotIndex(d.slot)).second) << "category " << n << " " << slotToString(d.slot);
            EXPECT_FALSE(d.source.empty()) << "category " << n << " " << slotToString(d.slot);
        }
        EXPECT_FALSE(exact::categoryDefinitions(n).baseSymbol.empty()) << "category " << n;
    }
}

TEST(ExactDefinitions, HaveTheTablesSlotsNamesAndFillOrder) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        const auto tables = unitsInFillOrder(n, Definitions::Tables);
        const auto exactSet = unitsInFillOrder(n, Definitions::Exact);
        ASSERT_EQ(tables.size(), exactSet.size()) << "category " << n;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            EXPECT_EQ(tables[i], unitsInFillOrder(n)[i]) << "the tables are the catalogue's own rows";
            EXPECT_EQ(exactSet[i]->slot, tables[i]->slot);
            EXPECT_EQ(exactSet[i]->name, tables[i]->name);
        }
    }
}

// A step written the wrong way round (× for ÷) shows as a unit that does
// not come back to itself.
TEST(ExactDefinitions, EveryUnitComesBackToItselfThroughTheBase) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow* u : unitsInFillOrder(n, Definitions::Exact)) {
            for (const long double x : {1.0L, 37.5L, -2.25L}) {
                const long double back = evaluate(u->fromBase, evaluate(u->toBase, x));
                EXPECT_NEAR(static_cast<double>(back / x), 1.0, 1e-15)
                    << "category " << n << " " << slotToString(u->slot) << " x=" << static_cast<double>(x);
            }
        }
    }
}

// One unit entered, another read, at the default display (general, 5
// digits): what the tables print and what the definitions give.
TEST(ExactDefinitions, WorkedCasesDifferFromTheTablesWhereTheTablesRound) {
    struct Case {
        int category;
        std::string_view from;
        const char* entered;
        std::string_view to;
        const char* tables;
        const char* exact;
    };
    const Case cases[] = {
        {1, "Сажень", "1", "Аршин", "2,9999", "3"},       {13, "Кельвин", "0", "Ранкин", "0,27", "0"},
        {11, "узел", "100", "км/ч", "185,04", "185,2"},   {12, "Кг/л", "1", "г/см^3", "0,99997", "1"},
        {21, "Тонн/ч", "1", "Кг/с", "0,2778", "0,27778"}, {2, "Пуд", "1", "Фунт(рус.)", "40", "40"},
        {3, "Век", "1", "Год(365д.)", "100", "100,07"},   {1, "Километр", "1", "Метр", "1000", "1000"},
    };
    for (const Case& c : cases) {
        for (const Definitions set : {Definitions::Tables, Definitions::Exact}) {
            RecordingFields fields;
            Conversion conversion;
            conversion.enter(c.category, named(c.category, c.from).slot, c.entered, fields, generalWithPrecision(5),
                             set);
            EXPECT_EQ(fields.at(named(c.category, c.to).slot), set == Definitions::Exact ? c.exact : c.tables)
                << c.entered << " " << c.from << " in " << c.to << ", " << definitionsName(set);
        }
    }
}

// One British thermal unit is the same in energy and, per hour, in power.
TEST(ExactDefinitions, TheBtuOfEnergyIsTheBtuOfPowerForAnHour) {
    const auto energy = oneUnitInBase(unitAt(23, C3(8), Definitions::Exact)->toBase);
    const auto power = oneUnitInBase(unitAt(14, C3(7), Definitions::Exact)->toBase);
    ASSERT_TRUE(energy && power);
    EXPECT_EQ(FloatToStr(*energy), "1055,05585262");
    EXPECT_EQ(FloatToStr(*power * 3600.0L), FloatToStr(*energy));
}

TEST(ExactDefinitions, TheDefaultIsTheTables) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow* u : unitsInFillOrder(n)) {
            RecordingFields byDefault, byTables;
            Conversion a, b;
            a.enter(n, u->slot, "1,5", byDefault, generalWithPrecision(18));
            b.enter(n, u->slot, "1,5", byTables, generalWithPrecision(18), Definitions::Tables);
            ASSERT_EQ(byDefault.texts, byTables.texts) << "category " << n << " " << slotToString(u->slot);
        }
    }
}

TEST(ExactDefinitions, SideWindowsUseFullPiAndKeepTheExactTransferRates) {
    std::vector<std::string> printed;
    const auto record = [&](int, long double v) { printed.push_back(FloatToStr(v)); };
    ConvertAngular(2, 1.0L, record, Definitions::Exact);  // one revolution
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0], FloatToStr(2.0L * exact::kPi));
    EXPECT_EQ(printed[0], "6,28318530717959");
    printed.clear();
    ConvertAngular(2, 1.0L, record, Definitions::Tables);
    EXPECT_EQ(printed[0], "6,283185308");
    EXPECT_EQ(&transferRateConversions(Definitions::Exact), &transferRateConversions());
}

TEST(ExactDefinitions, NamesOfTheSets) {
    EXPECT_EQ(definitionsFromName("exact"), Definitions::Exact);
    EXPECT_EQ(definitionsFromName("tables"), Definitions::Tables);
    EXPECT_EQ(definitionsFromName("Exact"), std::nullopt);
    EXPECT_EQ(definitionsFromName(""), std::nullopt);
}

TEST(UnitDefinitionTip, SaysTheDefinitionItsValueAndItsSource) {
    struct Case {
        int category;
        Slot slot;
        Definitions set;
        const char* tip;
    };
    const Case cases[] = {
        {1, H1(4), Definitions::Exact, "Сажень: 3 аршина = 2,1336 м (указ 1835 г.)"},
        {1, H1(4), Definitions::Tables,
         "Сажень: в таблицах 2,133562 м; по определению 2,1336 м (3 аршина, указ 1835 г.)"},
        // Where the tables are exact, both sets say the same.
        {1, C1(4), Definitions::Tables, "Километр: 1000 м (СИ)"},
        {1, C3(13), Definitions::Exact, "Дюйм: 0,0254 м (соглашение 1959 г.)"},
        // A rule rather than a factor.
        {13, C3(1), Definitions::Exact, "Кельвин: K = °C + 273,15 (СИ)"},
        {13, C3(1), Definitions::Tables, "Кельвин: в таблицах K = °C + 273; по определению K = °C + 273,15 (СИ)"},
        // The trailing blank of a name is not part of the tip.
        {17, C2(3), Definitions::Exact, "Гал: 1 см/с² = 0,01 м/с² (СГС)"},
        // The sources by the letter of the law: the funt of the 1899 law, the
        // binary multiples, the geographical mile as one minute of the equator.
        {2, H1(2), Definitions::Exact,
         "Фунт(рус.): 0,40951241 кг = 409,51241 г (Положение о мерах и весах 1899 г., ст. 1)"},
        {2, H1(1), Definitions::Tables,
         "Пуд: в таблицах 16380,4815 г; по определению 16380,4964 г (40 фунтов, Положение о мерах и весах 1899 г.)"},
        {15, C1(2), Definitions::Exact, "Килобит: 2^10 бит = 1024 бит (двоичная приставка, МЭК 80000-13)"},
        {15, C3(1), Definitions::Exact, "Байт: 8 бит (МЭК 80000-13)"},
        {1, C3(3), Definitions::Tables,
         "Географическая миля: в таблицах 1853,25 м; по определению 1855,32484655456 м (1′ дуги экватора, экватор WGS "
         "84, a = 6378137 м)"},
        {1, H1(3), Definitions::Exact,
         "Маховая Сажень: 2,5 аршина, размах рук = 1,778 м (народная мера, принято в таблицах)"},
        {23, C3(8), Definitions::Exact,
         "Брит. тепл. ед. (Btu): кал (межд.) × фунт × °F = 1055,05585262 Дж (соглашение 1959 г., 1956)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unitDefinitionTip(c.category, c.slot, c.set), c.tip)
            << c.category << " " << slotToString(c.slot) << " " << definitionsName(c.set);
    EXPECT_EQ(unitDefinitionTip(1, C2(15), Definitions::Exact), "") << "an empty slot has no tip";
}

TEST(SideRowDefinitionTip, SaysTheRowsDefinitionByTheWindowsOwnTables) {
    struct Case {
        SideWindow window;
        int row;
        const char* name;
        Definitions set;
        const char* tip;
    };
    const Case cases[] = {
        {SideWindow::AngularSpeed, 1, "Радиан в секунду", Definitions::Tables, "Радиан в секунду: 1 рад/с (СИ)"},
        // The tables' 2π has ten digits.
        {SideWindow::AngularSpeed, 2, "Оборотов в секунду", Definitions::Tables,
         "Оборотов в секунду: в таблицах 6,283185308 рад/с; по определению 6,28318530717959 рад/с (2π рад/с, СИ)"},
        {SideWindow::AngularSpeed, 2, "Оборотов в секунду", Definitions::Exact,
         "Оборотов в секунду: 2π рад/с = 6,28318530717959 рад/с (СИ)"},
        {SideWindow::AngularAcceleration, 4, "Град в секунду^2", Definitions::Exact,
         "Град в секунду^2: π/200 рад/с² = 0,015707963267949 рад/с² (СИ)"},
        {SideWindow::AngularAcceleration, 3, "Градусов в секунду^2", Definitions::Tables,
         "Градусов в секунду^2: в таблицах 0,0174532925222222 рад/с²; по определению 0,0174532925199433 рад/с² "
         "(π/180 рад/с², СИ)"},
        // Powers of two and eight bits a byte: the tables are the definition.
        {SideWindow::TransferRate, 7, "МБ/с", Definitions::Tables,
         "МБ/с: 2^20 Б/с = 8388608 бит/с (двоичная приставка, МЭК 80000-13)"},
        {SideWindow::TransferRate, 5, "Б/с", Definitions::Exact, "Б/с: 8 бит/с (МЭК 80000-13)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sideRowDefinitionTip(c.window, c.row, c.name, c.set), c.tip)
            << c.name << " " << definitionsName(c.set);
    EXPECT_THROW(sideRowDefinitionTip(SideWindow::AngularSpeed, 5, "x", Definitions::Exact), std::out_of_range);
    EXPECT_THROW(sideRowDefinitionTip(SideWindow::TransferRate, 0, "x", Definitions::Exact), std::out_of_range);
    EXPECT_THROW(sideRowDefinitionTip(SideWindow::None, 1, "x", Definitions::Exact), std::out_of_range);
}
