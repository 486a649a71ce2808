#include "catalogue/unit_tables.h"

namespace mernix::units {

namespace {

// Category 10, "Угол".
constexpr UnitRow kAngle[] = {
    {C2(1), "Градус", X, B},
    {C2(2), "Радиан", X.mul(180.0L).div(3.14159265L), B.mul(3.14159265L).div(180.0L)},
    {C2(3), "Град", X.mul(360.0L).div(400.0L), B.mul(400.0L).div(360.0L)},
    {C2(4), "Минута", X.div(60.0L), B.mul(60.0L)},
    {C2(5), "Секунда", X.div(3600.0L), B.mul(3600.0L)},
    {C2(6), "Румб морской", X.mul(180.0L).div(16.0L), B.mul(16.0L).div(180.0L)},
    {C2(7), "Румб в метеор.", X.mul(180.0L).div(8.0L), B.mul(8.0L).div(180.0L)},
};

// Category 11, "Скорость".
constexpr UnitRow kSpeed[] = {
    {C1(1), "м/с", X, B},
    {C1(2), "см/с", X.mul(0.01L), B.div(0.01L)},
    {C1(3), "км/с", X.mul(1000.0L), B.div(1000.0L)},
    {C1(4), "м/ч", X.div(3600.0L), B.mul(3600.0L)},
    {C1(5), "км/ч", X.div(3.6L), B.mul(3.6L)},
    {C2(1), "миль/с", X.mul(1609.344L), B.div(1609.344L)},
    {C2(2), "миль/ч (сух.)", X.mul(0.44704L), B.div(0.44704L)},
    {C2(3), "узел", X.mul(0.514L), B.div(0.514L)},
    {C2(4), "фут/с", X.mul(0.3048L), B.div(0.3048L)},
    {C2(5), "фут/час", X.mul(0.3048L).div(3600.0L), B.mul(3600.0L).div(0.3048L)},
    {C3(1), "Число Маха(н/у)", X.mul(340.29L), B.div(340.29L)},
};

// Category 15, "Объём памяти".
constexpr UnitRow kMemorySize[] = {
    {C1(1), "Бит", X, B},
    {C1(2), "Килобит", X.mul(1024.0L), B.div(1024.0L)},
    {C1(3), "Мегабит", X.mul(1048576.0L), B.div(1048576.0L)},
    {C1(4), "Гигабит", X.mul(1073741824.0L), B.div(1073741824.0L)},
    {C1(5), "Терабит", X.mul(1099511627776.0L), B.div(1099511627776.0L)},
    {C1(6), "Петабит", X.mul(1125899906842624.0L), B.div(1125899906842624.0L)},
    {C2(1), "Байт", X.mul(8.0L), B.div(8.0L)},
    {C2(2), "Килобайт", X.mul(8192.0L), B.div(8192.0L)},
    {C2(3), "Мегабайт", X.mul(8388608.0L), B.div(8388608.0L)},
    {C2(4), "Гигабайт", X.mul(8589934592.0L), B.div(8589934592.0L)},
    {C2(5), "Терабайт", X.mul(8796093022208.0L), B.div(8796093022208.0L)},
    {C2(6), "Петабайт", X.mul(9007199254740992.0L), B.div(9007199254740992.0L)},
    {C3(1), "Байт", X.mul(8.0L), B.div(8.0L)},
    {C3(2), "Килобайт", X.mul(8000.0L), B.div(8000.0L)},
    {C3(3), "Мегабайт", X.mul(8000000.0L), B.div(8000000.0L)},
    {C3(4), "Гигабайт", X.mul(8000000000.0L), B.div(8000000000.0L)},
    {C3(5), "Терабайт", X.mul(8e12L), B.div(8e12L)},
    {C3(6), "Петабайт", X.mul(8e15L), B.div(8e15L)},
};

// Category 17, "Ускорение".
constexpr UnitRow kAcceleration[] = {
    {C1(1), "м/с^2", X, B},
    {C1(2), "см/с^2", X.mul(0.01L), B.div(0.01L)},
    {C1(3), "км/с^2", X.mul(1000.0L), B.div(1000.0L)},
    {C1(4), "м/ч^2", X.div(12960000.0L), B.mul(3600.0L).mul(3600.0L)},
    {C1(5), "км/ч^2", X.div(12960.0L), B.mul(3.6L).mul(3600.0L)},
    {C2(1), "миль/с^2", X.mul(1609.344L), B.div(1609.344L)},
    {C2(2), "миль/ч^2", X.mul(1609.344L).div(12960000.0L), B.mul(3600.0L).mul(3600.0L).div(1609.344L)},
    {C2(3), "Гал ", X.mul(0.01L), B.div(0.01L)},
    {C2(4), "фут/с^2", X.mul(0.3048L), B.div(0.3048L)},
    {C2(5), "фут/час^2", X.mul(0.3048L).div(12960000.0L), B.mul(3600.0L).mul(3600.0L).div(0.3048L)},
};

// Category 19, "Частота".
constexpr UnitRow kFrequency[] = {
    {C1(1), "Герц", X, B},
    {C1(2), "Оборот/с", X, B},
    {C1(3), "Колеб в сек.", X, B},
    {C2(1), "Период в сек.", X, B},
    {C2(2), "Оборот/мин", X.div(60.0L), B.mul(60.0L)},
    {C2(3), "Килогерц", X.mul(1000.0L), B.div(1000.0L)},
    {C3(1), "Мегагерц", X.mul(1000000.0L), B.div(1000000.0L)},
    {C3(2), "Гигагерц", X.mul(1000000000.0L), B.div(1000000000.0L)},
    {C3(3), "Радиан в сек.", X.div(6.283185308L), B.mul(2.0L).mul(3.141592654L)},
};

// Category 20, "Мольный объём".
constexpr UnitRow kMolarVolume[] = {
    {C1(1), "м^3/кмоль", X, B},
    {C1(2), "см^3/моль", X.mul(0.001L), B.div(0.001L)},
    {C1(3), "дм^3/кмоль", X.mul(0.001L), B.div(0.001L)},
    {C2(1), "л/моль", X.mul(1.000028L), B.div(1.000028L)},
    {C2(2), "дм^3/моль", X, B},
    {C3(1), "ft^3/lb mole(фут^3/моль)", X.mul(0.062428L), B.div(0.062428L)},
    {C3(2), "yd^3/lb mole(ярд^3/моль)", X.mul(1.686L), B.div(1.686L)},
};

// Category 21, "Массовый расход".
constexpr UnitRow kMassFlow[] = {
    {C1(1), "Кг/с", X, B},
    {C1(2), "г/с", X.mul(0.001L), B.div(0.001L)},
    {C1(3), "г/мин", X.mul(0.000016667L), B.div(0.000016667L)},
    {C1(4), "Кг/мин", X.mul(0.016667L), B.div(0.016667L)},
    {C2(1), "Кг/ч", X.mul(0.0002778L), B.div(0.0002778L)},
    {C2(2), "Тонн/ч", X.mul(0.2778L), B.div(0.2778L)},
    {C2(3), "Кг/сутки", X.mul(0.000011574L), B.div(0.000011574L)},
    {C2(4), "Тонн/сутки", X.mul(0.011574L), B.div(0.011574L)},
    {C3(1), "Унция/с", X.mul(0.0283L), B.div(0.0283L)},
    {C3(2), "Фунт/час", X.mul(0.000126L), B.div(0.000126L)},
};

// Category 22, "Объёмный расход".
constexpr UnitRow kVolumeFlow[] = {
    {C1(1), "м^3/с", X, B},
    {C1(2), "см^3/с", X.mul(0.000001L), B.div(0.000001L)},
    {C1(3), "дм^3/с", X.mul(0.001L), B.div(0.001L)},
    {C1(4), "м^3/ч", X.mul(0.0002778L), B.div(0.0002778L)},
    {C1(5), "м^3/сутки", X.mul(0.000011574L), B.div(0.000011574L)},
    {C2(1), "Литр/с", X.mul(0.001000028L), B.div(0.001000028L)},
    {C2(2), "Литр/мин", X.mul(0.000016667L), B.div(0.000016667L)},
    {C2(3), "Литр/час", X.mul(2.778e-7L), B.div(2.778e-7L)},
    {C2(4), "Литр/сутки", X.mul(1.1574e-8L), B.div(1.1574e-8L)},
    {C2(5), "Дюйм^3/с", X.mul(0.0000164L), B.div(0.0000164L)},
    {C3(1), "Фут^3/c", X.mul(0.0283L), B.div(0.0283L)},
    {C3(2), "Ярд^3/c", X.mul(0.765L), B.div(0.765L)},
    {C3(3), "Гал/с", X.mul(0.003785L), B.div(0.003785L)},
    {C3(4), "Гал/мин", X.mul(0.00006309L), B.div(0.00006309L)},
    {C3(5), "Гал/ч", X.mul(0.0000010515L), B.div(0.0000010515L)},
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
