// Categories 13, 14 and 23: temperature, power, and energy and work.
#include "catalogue/unit_tables.h"

namespace mernix::units {

namespace {

// Category 23, "Энергия и работа".
constexpr UnitRow kEnergy[] = {
    {C1(1), "Джоуль", X, B},
    factor(C1(2), "Килоджоуль", 1000.0L),
    factor(C1(3), "Мегаджоуль", 1000000.0L),
    factor(C1(4), "Гигаджоуль", 1000000000.0L),
    factor(C1(5), "Тераджоуль", 1e12L),
    factor(C1(6), "Миллиджоуль", 0.001L),
    factor(C1(7), "Микроджоуль", 0.000001L),
    factor(C1(8), "Наноджоуль", 1e-9L),
    factor(C1(9), "Пикоджоуль", 1e-12L),
    factor(C1(10), "Эрг", 1e-7L),
    factor(C1(11), "гс*см", 0.0000980665L),
    factor(C1(12), "Кгс*м", 9.80665L),
    factor(C1(13), "Тс*м", 9806.65L),
    factor(C1(14), "Литр-атмосфера", 101.328L),
    factor(C1(15), "Л.с.ч.(лошад.сил.ч)", 2647800.0L),
    {C2(1), "Ватт*с", X, B},
    factor(C2(2), "Ватт*ч", 3600.0L),
    factor(C2(3), "Кватт*ч", 3600000.0L),
    factor(C2(4), "Мегаватт*ч", 3600000000.0L),
    factor(C2(5), "Гигаватт*ч", 3.6e12L),
    factor(C2(6), "Джоуль (межд.)", 1.00019L),
    factor(C2(7), "Калорий (межд.)", 4.1868L),
    factor(C2(8), "Ккал (межд.)", 4186.8L),
    factor(C2(9), "Мкал (межд.)", 4186800.0L),
    factor(C2(10), "Гкал (межд.)", 4186800000.0L),
    factor(C2(11), "Ткал (межд.)", 4186800000000.0L),
    factor(C2(12), "Калорий термохим.", 4.184L),
    factor(C2(13), "Калорий (15 град.)", 4.1855L),
    factor(C2(14), "Калорий (20 град.)", 4.182L),
    factor(C2(15), "Термия (th)", 4185500.0L),
    factor(C3(1), "Электронвольт (эв)", 1.60206e-19L),
    factor(C3(2), "Кэв", 1.60206e-16L),
    factor(C3(3), "Мэв", 1.60206e-13L),
    factor(C3(4), "Стен*метр (sn*m)", 1000.0L),
    factor(C3(5), "Паундаль-фут (ft*pdl)", 0.0421401L),
    factor(C3(6), "Фунт-сила-фут (ft*lbf)", 1.35582L),
    factor(C3(7), "Фунт-сила-дюйм (in*lbf)", 0.113L),
    factor(C3(8), "Брит. тепл. ед. (Btu)", 1055.06L),
    factor(C3(9), "Btu 60/61", 1054.5L),
    factor(C3(10), "Btu mean (от 32F до 42F)", 1055.8L),
    factor(C3(11), "Стоград.тепл.ед.(C.H.U.)", 1899.1L),
    factor(C3(12), "C.H.U. mean", 1900.4L),
    factor(C3(13), "Therm", 105450000.0L),
    factor(C3(14), "Фригория (отриц.ккал)", 4186.8L),
};

// Category 14, "Мощность".
constexpr UnitRow kPower[] = {
    {C1(1), "Ватт", X, B},
    factor(C1(2), "Киловатт", 1000.0L),
    factor(C1(3), "Мегаватт", 1000000.0L),
    factor(C1(4), "Гигаватт", 1000000000.0L),
    factor(C1(5), "Тераватт", 1e12L),
    fraction(C1(6), "Эрг/с", 10000000.0L),
    factor(C1(7), "Кгс*м/с", 9.80665L),
    factor(C1(8), "Тс*м/с", 9806.65L),
    factor(C2(1), "Милливатт", 0.001L),
    factor(C2(2), "Микроватт", 0.000001L),
    factor(C2(3), "Нановатт", 1e-9L),
    factor(C2(4), "Пиковатт", 1e-12L),
    factor(C2(5), "Граммсилы*см/с", 0.0000980665L),
    factor(C2(6), "Литр*атм/с", 101.328L),
    factor(C2(7), "Метрическая Л.С.", 735.49875L),
    factor(C2(8), "Механическая Л.С.", 745.6999L),
    fraction(C3(1), "Калорий/час", 859.8452279L),
    {C3(2), "Килокалорий/час", X.mul(1000.0L).div(859.8452279L), B.mul(859.8452279L).div(1000.0L)},
    {C3(3), "Мегакалорий/час", X.mul(1000000.0L).div(859.8452279L), B.mul(859.8452279L).div(1000000.0L)},
    {C3(4), "Гигакалорий/час", X.mul(1000000000.0L).div(859.8452279L), B.mul(859.8452279L).div(1000000000.0L)},
    factor(C3(5), "Фут-Паундаль/с", 0.0421401L),
    factor(C3(6), "Фут-фунт-сила/с", 1.35582L),
    factor(C3(7), "Брит. тепл.ед./ч", 0.293071L),
    {C3(8), "Стоградус.тепл.ед./час", X.mul(1899.1L).div(3600.0L), B.mul(3600.0L).div(1899.1L)},
};

// Category 13, "Температура".
constexpr UnitRow kTemperature[] = {
    {C1(1), "Цельсий", X, B},
    fraction(C1(2), "Реомюр", 0.8L),
    {C2(1), "Фаренгейт", X.sub(32.0L).div(1.8L), B.mul(1.8L).add(32.0L)},
    {C3(1), "Кельвин", X.sub(273.0L), B.add(273.0L)},
    {C3(2), "Ранкин", X.sub(32.0L).sub(459.67L).div(1.8L), B.mul(1.8L).add(32.0L).add(459.67L)},
};

}  // namespace

std::span<const UnitRow> energy() { return kEnergy; }
std::span<const UnitRow> power() { return kPower; }
std::span<const UnitRow> temperature() { return kTemperature; }

}  // namespace mernix::units
