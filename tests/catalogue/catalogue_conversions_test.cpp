// Worked conversions of every category, run through the conversion as the
// main window runs it: a number entered beside one unit, the text another
// unit then shows. A quoted "…" stands for further digits (see showsQuoted).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/errors.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace mernix {
namespace {

using testing::RecordingFields;

struct Shown {
    int category;
    Slot entered;
    const char* value;  // as typed, decimal comma
    Slot checked;
    const char* expected;
    int precision;  // general notation, digits 3; see showsQuoted for "…"
};

std::ostream& operator<<(std::ostream& os, const Shown& c) {
    return os << "category " << c.category << ", " << c.value << " in " << slotToString(c.entered) << " -> "
              << slotToString(c.checked) << " \"" << c.expected << "\" at precision " << c.precision;
}

class CatalogueShows : public ::testing::TestWithParam<Shown> {};

TEST_P(CatalogueShows, TheStatedText) {
    const Shown& c = GetParam();
    ASSERT_NE(unitAt(c.category, c.entered), nullptr);
    ASSERT_NE(unitAt(c.category, c.checked), nullptr);
    const auto textAt = [&c](int precision) {
        Conversion conversion;
        RecordingFields fields;
        conversion.enter(c.category, c.entered, c.value, fields, testing::generalWithPrecision(precision));
        return fields.at(c.checked);
    };
    EXPECT_TRUE(testing::showsQuoted(c.expected, c.precision, textAt));
}

// Length.
INSTANTIATE_TEST_SUITE_P(Length, CatalogueShows,
                         ::testing::Values(Shown{1, C1(1), "1", C1(4), "0,001", 16},
                                           Shown{1, C1(1), "1", C3(13), "39,37007874015748", 16},  // 1 ÷ 0.0254, "Дюйм"
                                           Shown{1, C1(1), "1", H1(10), "39,37007874015748", 16},  // the other "Дюйм"
                                           Shown{1, C1(1), "1", C3(15), "3,280839895013123", 16},  // 1 ÷ 0.3048, "Фут"
                                           Shown{1, C1(1), "1", H1(9), "3,280839895013123", 16},
                                           Shown{1, C1(1), "1", C3(13), "39,37", 5},
                                           Shown{1, C1(12), "1", C1(15), "9,9999E-007", 5},  // a little under 1e-6
                                           Shown{1, C1(12), "1", C1(15), "9,999857666510695E-007", 16},
                                           Shown{1, C1(13), "1", C1(1), "3,0857E016", 5},
                                           Shown{1, C1(13), "1", C1(1), "3,08567758483163E016", 16},
                                           Shown{1, C2(11), "1", C2(4), "1", 16},
                                           Shown{1, H2(2), "1", C1(4), "1,809344", 16},  // 1809.344 m, not 1609.344
                                           Shown{1, H2(4), "1", C1(4), "11,298", 16},
                                           Shown{1, H2(1), "1", C1(1), "1480", 16},  // 5000 Roman feet of 0.296 m
                                           Shown{1, H2(1), "1", C3(15), "4855,643044619…", 16},
                                           Shown{1, H1(2), "1", C1(1), "1066,781", 16}));

// Mass and time.
INSTANTIATE_TEST_SUITE_P(
    MassAndTime, CatalogueShows,
    ::testing::Values(Shown{2, C1(4), "1", C1(5), "0,001", 16}, Shown{2, C1(4), "1", C3(9), "0,001", 16},
                      Shown{2, C1(4), "1", C3(3), "32,15072258749015", 16},  // 1000 ÷ 31.1035
                      Shown{2, H1(1), "1", H1(2), "40", 16}, Shown{2, H1(1), "1", H1(3), "1280", 16},
                      Shown{2, H1(1), "1", H1(4), "3840", 16},  // one unit in the last place below 3840
                      Shown{2, H1(1), "1", H1(5), "368640", 16},
                      Shown{2, C3(6), "7000", C3(1), "1", 16},  // "Гран" is 453.592 ÷ 7000
                      Shown{3, C3(2), "1", C3(1), "60", 16}, Shown{3, C3(10), "1", C3(10), "1", 16},
                      Shown{3, C3(10), "1", C3(9), "100", 16}, Shown{3, C3(11), "1", C3(10), "10", 16},
                      // "Век" divides by 31536000 and then by 100; one division by 3153600000
                      // would print …275.
                      Shown{3, C1(1), "25455", C3(10), "8,071727549467276E-006", 16},
                      Shown{3, C3(8), "1", C3(3), "92", 16}, Shown{3, C3(12), "1", C3(9), "0,97086849315068…", 16},
                      Shown{3, C3(12), "1", C3(3), "354,367", 16},  // twelve synodic months, not 365.367 days
                      Shown{3, C2(11), "1", C3(3), "346,620031", 16}));

// Area and volume.
INSTANTIATE_TEST_SUITE_P(
    AreaAndVolume, CatalogueShows,
    ::testing::Values(Shown{6, C1(4), "1", C1(2), "10000", 16}, Shown{6, C1(4), "1", C1(3), "100", 16},
                      Shown{6, C1(4), "1", C1(14), "100", 16},
                      Shown{6, C1(12), "1", C1(1), "2,237952291528116E022", 16},
                      Shown{6, C1(1), "1", C3(1), "2,915533495981229E-007", 16},  // 1 ÷ 1852²
                      Shown{7, H1(7), "1", H1(8), "10", 16}, Shown{7, H1(7), "1", H1(9), "16", 16},
                      Shown{7, H1(7), "1", H1(10), "20", 16}, Shown{7, H1(7), "1", H1(11), "100", 16},
                      Shown{7, C2(2), "1", C1(1), "1", 16},
                      Shown{7, C3(11), "1", C1(1), "0,0283168", 16},  // not 0.3048³
                      Shown{7, H1(4), "1", C1(1), "0,0283168", 16},
                      Shown{7, C1(2), "1", C1(1), "1000000000", 16},  // e^(3·ln 1000) prints as 1e9
                      Shown{7, C1(1), "1", C1(2), "1E-009", 16}, Shown{7, C3(1), "1", C1(1), "6352182208", 16},
                      Shown{7, H1(12), "1", H1(13), "7,9999771330134…", 16},  // an eighth of a "Четверть"
                      Shown{7, H1(13), "1", H1(14), "7,9999939021415…", 16},  // eight "Гарниц"
                      Shown{7, C1(13), "8", C1(3), "1", 15},                  // the British pint, 1/8 gallon
                      Shown{7, C1(13), "1", C1(1), "0,00056826125", 16}));

// Section properties, force and moments.
INSTANTIATE_TEST_SUITE_P(
    SectionsForceMoments, CatalogueShows,
    ::testing::Values(Shown{4, C1(1), "1", C2(2), "100000000", 16}, Shown{4, C1(1), "1", C2(3), "1000000000000", 16},
                      Shown{4, C1(3), "1", C1(1), "1000000000000", 16}, Shown{4, C1(1), "1", C1(2), "0,0001", 16},
                      Shown{5, C1(1), "1", C2(2), "1000000", 16}, Shown{5, C1(1), "1", C1(3), "1E-009", 16},
                      Shown{5, C2(5), "1", C1(1), "0,028316846592", 16},  // 0.3048³
                      Shown{8, C2(2), "1", C2(5), "1", 16}, Shown{8, C2(2), "1", C2(4), "1000", 16},
                      Shown{8, C2(2), "1", C2(1), "1000", 16}, Shown{8, C2(2), "1", C2(6), "980665", 16},
                      Shown{16, C2(10), "1", C2(11), "100", 16}, Shown{16, C2(10), "1", C2(5), "100", 16},
                      Shown{16, C2(10), "1", C2(12), "1000", 16}, Shown{16, C2(10), "1", C2(8), "1000", 16},
                      Shown{16, C1(5), "1", C1(1), "0,01", 16},  // "H*см" divides by 100
                      Shown{16, C1(1), "1", C1(5), "100", 16}, Shown{16, C1(1), "1", C1(9), "1000", 16},
                      Shown{16, C1(5), "1", C1(10), "0,01", 16},
                      Shown{16, C3(1), "1", C1(1), "0,112984788", 16},  // 4.44822 × 0.0254
                      Shown{18, C1(2), "1", C1(3), "100000", 16},
                      Shown{18, C1(2), "1", C2(1), "1,0000102", 8}));  // 9.80665 ÷ 9.80655

// Pressure, density and viscosity.
INSTANTIATE_TEST_SUITE_P(
    PressureDensityViscosity, CatalogueShows,
    ::testing::Values(Shown{9, C3(7), "1", C3(5), "1,01325", 16}, Shown{9, C3(7), "1", C3(6), "760,0021001785…", 16},
                      Shown{9, C3(7), "1", C3(10), "760,0021001785…", 16},
                      Shown{9, C3(7), "1", C2(11), "1,0332274527998…", 16},
                      Shown{9, C3(7), "1", C3(1), "14,695943005993…", 16}, Shown{9, C2(11), "1", C2(5), "1", 16},
                      Shown{9, C2(11), "1", C2(13), "1", 16}, Shown{9, C2(11), "1", C3(8), "1", 16},
                      Shown{9, C2(11), "1", C2(11), "1", 16}, Shown{9, C1(12), "1", C1(1), "1000000000000000", 16},
                      Shown{9, C1(5), "1", C1(9), "0,01", 16}, Shown{12, C1(6), "1", C1(2), "1", 16},
                      Shown{12, C1(6), "1", C3(4), "1", 16},
                      Shown{12, C1(6), "1", C3(1), "1,000028000784…", 16},  // a litre of 1.000028 dm³
                      Shown{12, C1(6), "1", C3(2), "1,000028000784…", 16}, Shown{24, C2(1), "1", C1(1), "0,1", 16},
                      Shown{24, C2(1), "1", C1(2), "0,1", 16}, Shown{24, C2(1), "1", C1(4), "1", 16},
                      Shown{24, C2(1), "1", C1(5), "1", 16}, Shown{24, C2(1), "1", C2(2), "100", 16},
                      Shown{25, C1(3), "1", C1(2), "1", 16}, Shown{25, C1(3), "1", C2(1), "100", 16},
                      Shown{25, C1(3), "1", C2(2), "100", 16}));

// Energy, power and temperature.
INSTANTIATE_TEST_SUITE_P(
    EnergyPowerTemperature, CatalogueShows,
    ::testing::Values(
        Shown{13, C1(1), "100", C1(2), "80", 5}, Shown{13, C1(1), "100", C2(1), "212", 5},
        Shown{13, C1(1), "100", C3(1), "373", 5}, Shown{13, C1(1), "100", C3(2), "671,67", 5},
        Shown{13, C1(1), "100", C3(2), "671,67", 16}, Shown{13, C2(1), "212", C1(1), "100", 16},
        Shown{13, C3(1), "0", C1(1), "-273", 16},  // 273, not 273.15
        Shown{13, C3(1), "0", C3(2), "0,27", 16}, Shown{13, C3(2), "0", C1(1), "-273,15", 16},
        Shown{13, C3(2), "0", C3(1), "-0,15", 16}, Shown{13, C1(1), "-40", C2(1), "-40", 16},
        Shown{23, C2(3), "1", C1(1), "3600000", 16}, Shown{23, C2(3), "1", C2(1), "3600000", 16},
        Shown{23, C2(3), "1", C2(8), "859,84522785898…", 16}, Shown{23, C2(3), "1", C3(1), "2,2471068499307…E025", 16},
        Shown{23, C1(1), "1", C2(8), "0,00023885", 5},
        Shown{23, C1(1), "1", C3(14), "0,00023885", 5},  // positive, as the kilocalorie
        Shown{23, C3(9), "100000", C3(13), "1", 16},     // "Therm" is 100000 "Btu 60/61"
        Shown{14, C1(1), "1", C1(6), "10000000", 16}, Shown{14, C1(1), "1", C3(1), "859,8452279", 16},
        Shown{14, C1(1), "1", C3(2), "0,8598452279", 16}, Shown{14, C1(1), "1", C3(7), "3,4121424501230…", 16},
        Shown{14, C1(1), "1", C3(8), "1,8956347743668…", 16}, Shown{14, C1(1), "1", C2(7), "0,0013596216173039…", 16},
        Shown{14, C3(2), "1", C1(1), "1,1629999999445…", 16}, Shown{14, C3(8), "1", C1(1), "0,52752777…", 16},
        Shown{14, C1(6), "1", C1(1), "1E-007", 16}));

// Motion, rates and memory.
INSTANTIATE_TEST_SUITE_P(
    MotionRatesMemory, CatalogueShows,
    ::testing::Values(
        Shown{10, C2(1), "180", C2(2), "3,14159265", 16}, Shown{10, C2(1), "180", C2(3), "200", 16},
        Shown{10, C2(1), "180", C2(4), "10800", 16}, Shown{10, C2(1), "180", C2(5), "648000", 16},
        Shown{10, C2(1), "180", C2(6), "16", 16}, Shown{10, C2(1), "180", C2(7), "8", 16},
        Shown{10, C2(2), "1", C2(1), "57,295779578552…", 16}, Shown{19, C1(1), "50", C1(2), "50", 16},
        Shown{19, C1(1), "50", C1(3), "50", 16}, Shown{19, C1(1), "50", C2(1), "0,02", 16},
        Shown{19, C2(1), "0,02", C1(1), "50", 16}, Shown{19, C2(1), "-4", C1(3), "-0,25", 16},
        Shown{19, C1(1), "50", C2(2), "3000", 16}, Shown{19, C1(1), "50", C3(3), "314,1592654", 16},  // 2 × 3.141592654
        Shown{19, C3(3), "1", C1(1), "0,15915494307111…", 16}, Shown{11, C1(5), "1", C1(1), "0,27777777777777…", 16},
        Shown{11, C1(5), "1", C1(4), "1000", 16}, Shown{11, C1(5), "1", C2(3), "0,54042369217466…", 16},
        Shown{11, C2(5), "1", C1(1), "8,46666…E-005", 16}, Shown{11, C2(5), "1", C2(4), "0,000277777…", 16},
        Shown{11, C1(1), "1", C2(5), "11811,023622047…", 16}, Shown{11, C3(1), "1", C1(1), "340,29", 16},
        Shown{17, C1(5), "1", C1(1), "7,71604938271…E-005", 16}, Shown{17, C1(5), "1", C1(4), "1000", 16},
        Shown{17, C1(1), "1", C2(2), "8052,9706513958…", 16}, Shown{17, C1(1), "1", C2(5), "42519685,039370…", 16},
        Shown{20, C2(1), "1", C2(2), "1,000028", 16}, Shown{20, C2(1), "1", C1(2), "1000,028", 16},
        Shown{21, C2(1), "1", C2(2), "0,001", 16},
        Shown{21, C2(1), "1", C1(1), "0,0002778", 16},  // as stored, not 1/3600
        Shown{22, C1(3), "1", C2(1), "0,99997200078397…", 16}, Shown{22, C1(3), "1", C2(2), "59,998800023999…", 16},
        Shown{15, C2(4), "1", C3(4), "1,073741824", 16}, Shown{15, C3(4), "1", C2(4), "0,93132257461547…", 16},
        Shown{15, C3(4), "1", C1(4), "7,450580596923828…", 16},  // …125
        Shown{15, C3(2), "1", C2(2), "0,9765625", 16}, Shown{15, C3(2), "1", C1(2), "7,8125", 16},
        Shown{15, C2(6), "1", C1(1), "9007199254740992", 16}));

// Electrical quantities.
INSTANTIATE_TEST_SUITE_P(
    Electrical, CatalogueShows,
    ::testing::Values(
        Shown{26, C2(2), "1", C1(1), "0,99985", 16},  // the old units multiply on the way in
        Shown{26, C1(1), "100", C2(2), "100,015002250337…", 16}, Shown{27, C2(2), "1", C1(1), "0,99985", 16},
        Shown{27, C1(1), "100", C2(2), "100,015002250337…", 16}, Shown{28, C2(1), "1", C1(1), "1,00035", 16},
        Shown{28, C1(1), "1", C2(1), "0,99965012245714…", 16}, Shown{27, C1(4), "1", C1(3), "26,811111…", 16},
        Shown{27, C3(2), "1", C2(1), "4,8028564233550…E-010", 16},
        Shown{29, C2(2), "1", C2(3), "0,89875522401474…", 16}, Shown{29, C2(2), "1", C3(1), "0,89875522401474…", 16},
        Shown{29, C3(2), "1", C1(1), "1000000000", 16}, Shown{30, C3(1), "1", C2(2), "898,755", 16},
        Shown{30, C3(2), "1", C1(1), "1E-009", 16}));

// BaseValue after an entry, where it is a number stated exactly.
struct Base {
    int category;
    Slot entered;
    const char* value;
    const char* base;  // decimal, read as the nearest extended value
};

std::ostream& operator<<(std::ostream& os, const Base& c) {
    return os << "category " << c.category << ", " << c.value << " in " << slotToString(c.entered)
              << " -> B = " << c.base;
}

class CatalogueBaseValue : public ::testing::TestWithParam<Base> {};

TEST_P(CatalogueBaseValue, IsTheNearestExtendedValue) {
    const Base& c = GetParam();
    Conversion conversion;
    RecordingFields fields;
    conversion.enter(c.category, c.entered, c.value, fields, kDefaultDisplayFormat);
    // The test process never changes its C locale, so strtold reads a point.
    EXPECT_EQ(conversion.BaseValue, std::strtold(c.base, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    AllCategories, CatalogueBaseValue,
    ::testing::Values(
        Base{1, C1(1), "1", "1"}, Base{1, C1(12), "1", "149597870691"}, Base{1, C1(13), "1", "30856775848316299.059"},
        Base{2, C1(4), "1", "1000"}, Base{2, C3(1), "1", "453.592"},
        Base{2, H1(2), "1", "409.51203749999999998"},  // not the 453.592 of "Фунт"
        Base{3, C3(2), "1", "3600"}, Base{3, C3(10), "1", "3153600000"}, Base{6, C1(3), "1", "10000"},
        Base{6, C1(14), "1", "10000"}, Base{6, C1(4), "1", "1000000"},
        Base{6, C1(12), "1", "22379522915281156817481"},           // 149597870691² exactly, rounded once
        Base{6, C2(12), "1", "89505421074819305729831431872400"},  // 9460730472580820² exactly, rounded once
        Base{7, C2(2), "1", "1"}, Base{7, C3(11), "1", "0.0283168"}, Base{7, H1(4), "1", "0.0283168"},
        Base{8, C2(2), "1", "9.80665"}, Base{9, C3(7), "1", "101325"}, Base{9, C2(11), "1", "98066.5"},
        Base{9, C1(12), "1", "1e15"}, Base{9, C1(5), "1", "10000"}, Base{12, C1(6), "1", "1000"},
        Base{13, C2(1), "212", "100"}, Base{13, C3(1), "0", "-273"}, Base{16, C1(5), "1", "0.01"},
        Base{20, C2(1), "1", "1.000028"}, Base{21, C2(1), "1", "0.0002778"}, Base{22, C1(3), "1", "0.001"},
        Base{23, C2(3), "1", "3600000"}, Base{15, C2(6), "1", "9007199254740992"}, Base{27, C1(4), "1", "96520"},
        Base{27, C3(2), "1", "1.60206e-19"}, Base{30, C3(1), "1", "898755000000"}));

// Two entries that give the same BaseValue, or, for units that only share
// a name, different ones.
TEST(CatalogueBaseValue, OfTwoEntries) {
    struct Pair {
        int category;
        Slot a;
        const char* valueA;
        Slot b;
        const char* valueB;
        bool same;
    };
    const Pair pairs[] = {
        {1, C2(11), "1", C2(4), "1", true},       // "Микрон", "Микрометр"
        {1, C3(13), "2,5", H1(10), "2,5", true},  // "Дюйм" twice
        {1, C3(15), "2,5", H1(9), "2,5", true},   // "Фут" twice
        {1, H2(2), "1", C3(7), "1", false},       // Scottish and statute mile
        {2, C1(5), "3", C3(9), "3", true},        // "Тонна", "Мильер"
        {2, C3(1), "1", H1(2), "1", false},       // the two pounds
        {6, C1(3), "1", C1(14), "1", true},       // "Га", "Гектар"
        {7, C3(11), "1", H1(4), "1", true},       // "Фут^3", "Куб. фут"
        {7, C2(5), "4", C2(6), "4", true},        // "Миллилитр", "Мед. кубик"
        {14, C3(4), "1", C3(3), "1000", true},    // Gcal/h and 1000 Mcal/h
    };
    for (const Pair& p : pairs) {
        Conversion first, second;
        RecordingFields fields;
        first.enter(p.category, p.a, p.valueA, fields, kDefaultDisplayFormat);
        second.enter(p.category, p.b, p.valueB, fields, kDefaultDisplayFormat);
        EXPECT_EQ(first.BaseValue == second.BaseValue, p.same)
            << "category " << p.category << " " << slotToString(p.a) << " and " << slotToString(p.b);
    }
}

// Units that share a factor (or both copy the base unit) always show the
// same text, whatever is entered where, in every notation.
TEST(CatalogueSharedFactors, ShowTheSameText) {
    struct Group {
        int category;
        const char* slots;
    };
    const Group groups[] = {
        {1, "C3:13, H1:10"},
        {1, "C3:15, H1:9"},
        {1, "C2:4, C2:11"},
        {2, "C1:5, C3:9"},
        {2, "C3:3-4"},
        {6, "C1:3, C1:14"},
        {7, "C1:1, C2:2"},
        {7, "C2:5-6"},
        {7, "C1:12-13"},
        {7, "C3:11, H1:4"},
        {8, "C1:2, C1:4"},
        {8, "C2:1, C2:4"},
        {8, "C2:2, C2:5"},
        {9, "C1:2, C3:11"},
        {9, "C1:3, C1:9"},
        {9, "C1:4, C1:10"},
        {9, "C1:13, C3:12"},
        {9, "C2:2, C2:10, C3:9"},
        {9, "C2:3, C2:7"},
        {9, "C2:5, C2:11, C2:13, C3:8"},
        {9, "C2:8, C2:12"},
        {9, "C3:6, C3:10"},
        {12, "C3:1-2"},
        {12, "C1:2, C1:6, C3:4"},
        {15, "C2:1, C3:1"},
        {16, "C1:1, C1:10"},
        {16, "C1:2, C1:11"},
        {16, "C1:3, C1:12"},
        {16, "C2:2, C2:9, C2:10"},
        {16, "C2:5, C2:11"},
        {16, "C2:1, C2:8, C2:12"},
        {19, "C1:1-3"},
        {20, "C1:1, C2:2"},
        {20, "C1:2-3"},
        {23, "C1:1, C2:1"},
        {23, "C1:2, C3:4"},
        {23, "C2:8, C3:14"},
        {24, "C1:1-2"},
        {24, "C1:4-5, C2:1"},
        {24, "C3:2-3"},
        {24, "C3:4-5"},
        {25, "C1:2-3"},
        {25, "C2:1-2"},
        {26, "C2:3, C3:3"},
        {26, "C3:1-2"},
        {27, "C1:1-2"},
        {27, "C2:1, C3:1"},
        {27, "C2:3, C3:3"},
        {28, "C1:1, C2:2"},
        {28, "C2:3, C3:1"},
        {29, "C2:3, C3:1"},
    };
    const char* const values[] = {"1", "-2,5", "123456789", "3,3E-30", "7,77E200"};
    for (const Group& g : groups) {
        const std::vector<Slot> slots = testing::slotList(g.slots);
        for (Slot entered : {slots.front(), slots.back(), unitsInFillOrder(g.category).front()->slot})
            for (const char* value : values)
                for (FloatFormat format :
                     {FloatFormat::ffGeneral, FloatFormat::ffExponent, FloatFormat::ffFixed, FloatFormat::ffNumber}) {
                    SCOPED_TRACE(::testing::Message() << "category " << g.category << " " << slotToString(entered)
                                                      << " " << value << " format " << static_cast<int>(format));
                    Conversion conversion;
                    RecordingFields fields;
                    conversion.enter(g.category, entered, value, fields, DisplayFormat{format, 16, 3, {}});
                    const std::string first = fields.at(slots.front());
                    EXPECT_FALSE(first.empty());
                    for (Slot s : slots) {
                        EXPECT_EQ(fields.at(s), first)
                            << "category " << g.category << " " << slotToString(s) << " after " << value << " in "
                            << slotToString(entered) << ", format " << static_cast<int>(format);
                    }
                }
    }
}

// "Период в сек." is 1 ÷ frequency: a zero frequency has no period. The
// infinite result is an overflow like any other, raised where the fill
// reaches it, after the units before it in fill order were printed.
TEST(CataloguePeriod, OfAZeroFrequencyIsAnOverflow) {
    struct Entry {
        Slot slot;
        const char* value;
        std::vector<Slot> printedBefore;
    };
    const Entry entries[] = {
        {C2(1), "0", {}},  // the base value itself is infinite
        {C2(1), "-0", {}},
        {C1(1), "0", {C1(1), C1(2), C1(3)}},
        {C2(2), "0", {C1(1), C1(2), C1(3)}},  // "Оборот/мин": 0 ÷ 60 is still 0
        {C3(3), "-0", {C1(1), C1(2), C1(3)}},
    };
    for (const Entry& e : entries) {
        Conversion conversion;
        conversion.BaseValue = 42;
        RecordingFields fields;
        try {
            conversion.enter(19, e.slot, e.value, fields, kDefaultDisplayFormat);
            ADD_FAILURE() << e.value << " in " << slotToString(e.slot) << " converted without an error";
        } catch (const ArithmeticError& error) {
            EXPECT_EQ(std::string_view(error.what()), kOverflowMessage) << e.value << " in " << slotToString(e.slot);
        }
        EXPECT_EQ(fields.writeOrder, e.printedBefore) << e.value << " in " << slotToString(e.slot);
        if (e.printedBefore.empty()) {
            EXPECT_EQ(conversion.BaseValue, 42) << "an infinite base value is not kept";
        }
    }
}

}  // namespace
}  // namespace mernix
