// Categories 10, 11, 15, 17, 19-22: angle, speed, memory, acceleration, frequency, molar volume, mass/volume flow.
#include "catalogue/unit_tables.h"

namespace mernix::units {

namespace {

// Category 10, "Угол".
constexpr UnitRow kAngle[] = {
    {C2(1), "Градус", X, B},
    {C2(2), "Радиан", X.mul(180.0L).div(3.14159265L), B.mul(3.14159265L).div(180.0L)},
    {C2(3), "Град", X.mul(360.0L).div(400.0L), B.mul(400.0L).div(360.0L)},
    fraction(C2(4), "Минута", 60.0L),
    fraction(C2(5), "Секунда", 3600.0L),
    {C2(6), "Румб морской", X.mul(180.0L).div(16.0L), B.mul(16.0L).div(180.0L)},
    {C2(7), "Румб в метеор.", X.mul(180.0L).div(8.0L), B.mul(8.0L).div(180.0L)},
};

// Category 11, "Скорость".
constexpr UnitRow kSpeed[] = {
    {C1(1), "м/с", X, B},
    factor(C1(2), "см/с", 0.01L),
    factor(C1(3), "км/с", 1000.0L),
    fraction(C1(4), "м/ч", 3600.0L),
    fraction(C1(5), "км/ч", 3.6L),
    factor(C2(1), "миль/с", 1609.344L),
    factor(C2(2), "миль/ч (сух.)", 0.44704L),
    factor(C2(3), "узел", 0.514L),
    factor(C2(4), "фут/с", 0.3048L),
    {C2(5), "фут/час", X.mul(0.3048L).div(3600.0L), B.mul(3600.0L).div(0.3048L)},
    factor(C3(1), "Число Маха(н/у)", 340.29L),
};

// Category 15, "Объём памяти".
constexpr UnitRow kMemorySize[] = {
    {C1(1), "Бит", X, B},
    factor(C1(2), "Килобит", 1024.0L),
    factor(C1(3), "Мегабит", 1048576.0L),
    factor(C1(4), "Гигабит", 1073741824.0L),
    factor(C1(5), "Терабит", 1099511627776.0L),
    factor(C1(6), "Петабит", 1125899906842624.0L),
    factor(C2(1), "Байт", 8.0L),
    factor(C2(2), "Килобайт", 8192.0L),
    factor(C2(3), "Мегабайт", 8388608.0L),
    factor(C2(4), "Гигабайт", 8589934592.0L),
    factor(C2(5), "Терабайт", 8796093022208.0L),
    factor(C2(6), "Петабайт", 9007199254740992.0L),
    factor(C3(1), "Байт", 8.0L),
    factor(C3(2), "Килобайт", 8000.0L),
    factor(C3(3), "Мегабайт", 8000000.0L),
    factor(C3(4), "Гигабайт", 8000000000.0L),
    factor(C3(5), "Терабайт", 8e12L),
    factor(C3(6), "Петабайт", 8e15L),
};

// Category 17, "Ускорение".
constexpr UnitRow kAcceleration[] = {
    {C1(1), "м/с^2", X, B},
    factor(C1(2), "см/с^2", 0.01L),
    factor(C1(3), "км/с^2", 1000.0L),
    {C1(4), "м/ч^2", X.div(12960000.0L), B.mul(3600.0L).mul(3600.0L)},
    {C1(5), "км/ч^2", X.div(12960.0L), B.mul(3.6L).mul(3600.0L)},
    factor(C2(1), "миль/с^2", 1609.344L),
    {C2(2), "миль/ч^2", X.mul(1609.344L).div(12960000.0L), B.mul(3600.0L).mul(3600.0L).div(1609.344L)},
    factor(C2(3), "Гал ", 0.01L),
    factor(C2(4), "фут/с^2", 0.3048L),
    {C2(5), "фут/час^2", X.mul(0.3048L).div(12960000.0L), B.mul(3600.0L).mul(3600.0L).div(0.3048L)},
};

// Category 19, "Частота".
constexpr UnitRow kFrequency[] = {
    {C1(1), "Герц", X, B},
    {C1(2), "Оборот/с", X, B},
    {C1(3), "Колеб в сек.", X, B},
    {C2(1), "Период в сек.", X.reciprocal(), B.reciprocal()},
    fraction(C2(2), "Оборот/мин", 60.0L),
    factor(C2(3), "Килогерц", 1000.0L),
    factor(C3(1), "Мегагерц", 1000000.0L),
    factor(C3(2), "Гигагерц", 1000000000.0L),
    {C3(3), "Радиан в сек.", X.div(6.283185308L), B.mul(2.0L).mul(3.141592654L)},
};

// Category 20, "Мольный объём".
constexpr UnitRow kMolarVolume[] = {
    {C1(1), "м^3/кмоль", X, B},
    factor(C1(2), "см^3/моль", 0.001L),
    factor(C1(3), "дм^3/кмоль", 0.001L),
    factor(C2(1), "л/моль", 1.000028L),
    {C2(2), "дм^3/моль", X, B},
    factor(C3(1), "ft^3/lb mole(фут^3/моль)", 0.062428L),
    factor(C3(2), "yd^3/lb mole(ярд^3/моль)", 1.686L),
};

// Category 21, "Массовый расход".
constexpr UnitRow kMassFlow[] = {
    {C1(1), "Кг/с", X, B},
    factor(C1(2), "г/с", 0.001L),
    factor(C1(3), "г/мин", 0.000016667L),
    factor(C1(4), "Кг/мин", 0.016667L),
    factor(C2(1), "Кг/ч", 0.0002778L),
    factor(C2(2), "Тонн/ч", 0.2778L),
    factor(C2(3), "Кг/сутки", 0.000011574L),
    factor(C2(4), "Тонн/сутки", 0.011574L),
    factor(C3(1), "Унция/с", 0.0283L),
    factor(C3(2), "Фунт/час", 0.000126L),
};

// Category 22, "Объёмный расход".
constexpr UnitRow kVolumeFlow[] = {
    {C1(1), "м^3/с", X, B},
    factor(C1(2), "см^3/с", 0.000001L),
    factor(C1(3), "дм^3/с", 0.001L),
    factor(C1(4), "м^3/ч", 0.0002778L),
    factor(C1(5), "м^3/сутки", 0.000011574L),
    factor(C2(1), "Литр/с", 0.001000028L),
    factor(C2(2), "Литр/мин", 0.000016667L),
    factor(C2(3), "Литр/час", 2.778e-7L),
    factor(C2(4), "Литр/сутки", 1.1574e-8L),
    factor(C2(5), "Дюйм^3/с", 0.0000164L),
    factor(C3(1), "Фут^3/c", 0.0283L),
    factor(C3(2), "Ярд^3/c", 0.765L),
    factor(C3(3), "Гал/с", 0.003785L),
    factor(C3(4), "Гал/мин", 0.00006309L),
    factor(C3(5), "Гал/ч", 0.0000010515L),
};

}  // namespace

std::span<const UnitRow> angle() { return kAngle; }
std::span<const UnitRow> speed() { return kSpeed; }
std::span<const UnitRow> memorySize() { return kMemorySize; }
std::span<const UnitRow> acceleration() { return kAcceleration; }
std::span<const UnitRow> frequency() { return kFrequency; }
std::span<const UnitRow> molarVolume() { return kMolarVolume; }
std::span<const UnitRow> massFlow() { return kMassFlow; }
std::span<const UnitRow> volumeFlow() { return kVolumeFlow; }

}  // namespace mernix::units
