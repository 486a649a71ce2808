// Categories 13, 14 and 23, temperature, power and energy: the exact
// definitions.
#include "catalogue/exact_tables.h"

namespace mernix::exact {

namespace {

constexpr long double kFootPoundForce = 1.3558179483314004L;  // Дж
constexpr long double kFootPoundal = 0.0421401100938048L;     // Дж
constexpr long double kBtuIt = 1055.05585262L;                // Дж, 4,1868 Дж × 453,59237 / 1,8
constexpr long double kBtuMean = 1055.8672789707777778L;      // Дж, 4,19002 Дж × 453,59237 / 1,8
constexpr long double kChu = 1899.100534716L;                 // 1,8 Btu (IT)
constexpr long double kElectronvolt = 1.602176634e-19L;       // Дж

constexpr ExactDefinition kTemperature[] = {
    tabled(C1(2), "°C = 1,25 °Ré", "шкала Реомюра"),
    tabled(C2(1), "°C = (°F − 32)/1,8", "шкала Фаренгейта"),
    {C3(1), "K = °C + 273,15", "СИ", false, X.sub(273.15L), B.add(273.15L), "K = °C + 273"},
    // Through the Kelvin with the same constant, so that absolute zero is 0 in both.
    steps(C3(2), X.div(1.8L).sub(273.15L), B.add(273.15L).mul(1.8L), "°R = K × 1,8", "шкала Ранкина"),
};

constexpr ExactDefinition kPower[] = {
    tabled(C1(6), "", "СГС"),
    tabled(C1(7), "", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C1(8), "", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C2(5), "", "g = 9,80665 м/с², МКМВ 1901"),
    worth(C2(6), 101.325L, "1 л × атм/с (л = 1 дм³)", "МКМВ 1954, 1964"),
    tabled(C2(7), "75 кгс·м/с", "g = 9,80665 м/с², МКМВ 1901"),
    worth(C2(8), 745.69987158227022L, "550 фут-фунт-сил/с", "соглашение 1959 г."),
    ratio(C3(1), 4.1868L, 3600.0L, "1 кал (межд.)/ч", "5-я конф. по свойствам пара, 1956"),
    ratio(C3(2), 4186.8L, 3600.0L, "1 ккал (межд.)/ч", "5-я конф. по свойствам пара, 1956"),
    ratio(C3(3), 4186800.0L, 3600.0L, "1 Мкал (межд.)/ч", "5-я конф. по свойствам пара, 1956"),
    ratio(C3(4), 4186800000.0L, 3600.0L, "1 Гкал (межд.)/ч", "5-я конф. по свойствам пара, 1956"),
    worth(C3(5), kFootPoundal, "", "соглашение 1959 г."),
    worth(C3(6), kFootPoundForce, "", "соглашение 1959 г."),
    ratio(C3(7), kBtuIt, 3600.0L, "1 Btu (межд.)/ч", "соглашение 1959 г., 1956"),
    ratio(C3(8), kChu, 3600.0L, "1,8 Btu (межд.)/ч", "соглашение 1959 г., 1956"),
};

constexpr ExactDefinition kEnergy[] = {
    tabled(C1(10), "", "СГС"),
    tabled(C1(11), "", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C1(12), "", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C1(13), "", "g = 9,80665 м/с², МКМВ 1901"),
    worth(C1(14), 101.325L, "1 л × атм (л = 1 дм³)", "МКМВ 1954, 1964"),
    worth(C1(15), 2647795.5L, "1 метр. л.с. × 3600 с", "g = 9,80665 м/с², МКМВ 1901"),
    tabled(C2(6), "средний междунар. джоуль", "МКМВ 1946"),
    tabled(C2(7), "", "5-я конф. по свойствам пара, 1956"),
    tabled(C2(8), "", "5-я конф. по свойствам пара, 1956"),
    tabled(C2(9), "", "5-я конф. по свойствам пара, 1956"),
    tabled(C2(10), "", "5-я конф. по свойствам пара, 1956"),
    tabled(C2(11), "", "5-я конф. по свойствам пара, 1956"),
    tabled(C2(12), "", "термохимическая калория"),
    tabled(C2(13), "", "МКМВ 1950"),
    worth(C2(14), 4.1819L, "", "20-градусная калория"),
    tabled(C2(15), "10^6 кал (15 град.)", "МКМВ 1950"),
    worth(C3(1), kElectronvolt, "", "СИ 2019"),
    worth(C3(2), 1.602176634e-16L, "", "СИ 2019"),
    worth(C3(3), 1.602176634e-13L, "", "СИ 2019"),
    tabled(C3(4), "1 сн × м", "система МТС"),
    worth(C3(5), kFootPoundal, "", "соглашение 1959 г."),
    worth(C3(6), kFootPoundForce, "", "соглашение 1959 г."),
    worth(C3(7), 0.1129848290276167L, "", "соглашение 1959 г."),
    worth(C3(8), kBtuIt, "кал (межд.) × фунт × °F", "соглашение 1959 г., 1956"),
    tabled(C3(9), "", "принято в таблицах"),
    worth(C3(10), kBtuMean, "средняя кал. 4,19002 Дж × фунт × °F", "средняя калория 0–100 °C"),
    worth(C3(11), kChu, "1,8 Btu (межд.)", "соглашение 1959 г., 1956"),
    worth(C3(12), 1900.5611021474L, "1,8 Btu mean", "средняя калория 0–100 °C"),
    worth(C3(13), 105480400.0L, "10^5 Btu (59 °F)", "США, 1968"),
    tabled(C3(14), "1 ккал (межд.)", "5-я конф. по свойствам пара, 1956"),
};

}  // namespace

CategoryDefinitions temperature() { return {"°C", "СИ", kTemperature}; }
CategoryDefinitions power() { return {"Вт", "СИ", kPower}; }
CategoryDefinitions energy() { return {"Дж", "СИ", kEnergy}; }

}  // namespace mernix::exact
