// Categories 9, 12, 24 and 25: pressure, density, dynamic and kinematic viscosity.
#include "catalogue/unit_tables.h"

namespace mernix::units {

namespace {

// Category 9, "Давление".
constexpr UnitRow kPressure[] = {
    {C1(1), "Паскаль", X, B},
    factor(C1(2), "Килопаскаль", 1000.0L),
    factor(C1(3), "Мегапаскаль", 1000000.0L),
    factor(C1(4), "Гигапаскаль", 1000000000.0L),
    factor(C1(5), "H/см^2", 10000.0L),
    factor(C1(6), "KH/см^2", 10000000.0L),
    factor(C1(7), "MH/см^2", 10000000000.0L),
    factor(C1(8), "ГН/см^2", 1e13L),
    factor(C1(9), "Н/мм^2", 1000000.0L),
    factor(C1(10), "KH/мм^2", 1000000000.0L),
    factor(C1(11), "MH/мм^2", 1e12L),
    factor(C1(12), "ГН/мм^2", 1e15L),
    factor(C1(13), "Дин/см^2", 0.1L),
    factor(C2(1), "Грамм/м^2", 0.00980665L),
    factor(C2(2), "Кг/м^2", 9.80665L),
    factor(C2(3), "Т/м^2", 9806.65L),
    factor(C2(4), "Грамм/см^2", 98.0665L),
    factor(C2(5), "Кг/см^2", 98066.5L),
    factor(C2(6), "Т/см^2", 98066500.0L),
    factor(C2(7), "Грамм/мм^2", 9806.65L),
    factor(C2(8), "Кг/мм^2", 9806650.0L),
    factor(C2(9), "Т/мм^2", 9806650000.0L),
    factor(C2(10), "Кгс/м^2", 9.80665L),
    factor(C2(11), "Кгс/см^2", 98066.5L),
    factor(C2(12), "Кгс/мм^2", 9806650.0L),
    factor(C2(13), "Кпонд/см^2", 98066.5L),
    factor(C3(1), "psi(фунтсилы/дюйм^2)", 6894.76L),
    factor(C3(2), "Kpsi", 6894760.0L),
    factor(C3(3), "Mpsi", 6894760000.0L),
    factor(C3(4), "Gpsi", 6894760000000.0L),
    factor(C3(5), "Бар", 100000.0L),
    factor(C3(6), "Торр", 133.322L),
    factor(C3(7), "Атмосфера(физич.)", 101325.0L),
    factor(C3(8), "Атмосфера(тех.)", 98066.5L),
    factor(C3(9), "мм.вод.ст.", 9.80665L),
    factor(C3(10), "мм.ртут.ст.", 133.322L),
    factor(C3(11), "Пьеза", 1000.0L),
    factor(C3(12), "Бария", 0.1L),
    factor(C3(13), "Дюйм вод. столб.", 249.089L),
    factor(C3(14), "Дюйм ртут. столб.", 3386.39L),
};

// Category 12, "Плотность ".
constexpr UnitRow kDensity[] = {
    {C1(1), "Кг/м^3", X, B},
    factor(C1(2), "Т/м^3", 1000.0L),
    factor(C1(3), "г/м^3", 0.001L),
    factor(C1(4), "Т/см^3", 1000000000.0L),
    factor(C1(5), "Кг/см^3", 1000000.0L),
    factor(C1(6), "г/см^3", 1000.0L),
    factor(C2(1), "Фунт/фут^3", 16.02L),
    factor(C2(2), "Фунт/дюйм^3", 27679.7L),
    factor(C2(3), "Фунт/ярд^3", 0.59327L),
    factor(C2(4), "Фунт/галлон(USA)", 119.8L),
    factor(C2(5), "Унция/фут^3", 1.0011L),
    factor(C2(6), "Слаг/фут^3", 515.4L),
    factor(C3(1), "Кг/л", 999.972L),
    factor(C3(2), "г/мл", 999.972L),
    factor(C3(3), "Тех.ед.массы/м^3", 9.80665L),
    factor(C3(4), "Кг/дм^3", 1000.0L),
};

// Category 24, "Дин. вязкость".
constexpr UnitRow kDynamicViscosity[] = {
    {C1(1), "Н*с/м^2", X, B},
    {C1(2), "Кг/(м*с)", X, B},
    factor(C1(3), "Кг/(м*ч)", 0.0002778L),
    factor(C1(4), "г/(см*с)", 0.1L),
    factor(C1(5), "Дин*с/см^2", 0.1L),
    factor(C2(1), "Пуаз (пз)", 0.1L),
    factor(C2(2), "Сантипуаз (спз)", 0.001L),
    factor(C2(3), "Миллипуаз (мпз)", 0.0001L),
    factor(C2(4), "Микропуаз (мкпз)", 1e-7L),
    factor(C2(5), "Кгс*с/м^2", 9.80665L),
    factor(C3(1), "Кг*ч/м^2", 35304.0L),
    factor(C3(2), "Фунт-сила*с/фут^2", 47.8803L),
    factor(C3(3), "Слаг/(фут*с)", 47.8803L),
    factor(C3(4), "Паундаль*с/фут^2", 1.48816L),
    factor(C3(5), "Фунт/(фут*с)", 1.48816L),
};

// Category 25, "Кин. вязкость".
constexpr UnitRow kKinematicViscosity[] = {
    {C1(1), "м^2/с", X, B},
    factor(C1(2), "см^2/с", 0.0001L),
    factor(C1(3), "Стокс (cm)", 0.0001L),
    factor(C2(1), "Сантистокс (ccm)", 0.000001L),
    factor(C2(2), "мм^2/с", 0.000001L),
    factor(C2(3), "м^2/ч", 0.0002778L),
    factor(C3(1), "Фут^2/с", 0.092903L),
    factor(C3(2), "Фут^2/ч", 0.000025806L),
};

}  // namespace

std::span<const UnitRow> pressure() { return kPressure; }
std::span<const UnitRow> density() { return kDensity; }
std::span<const UnitRow> dynamicViscosity() { return kDynamicViscosity; }
std::span<const UnitRow> kinematicViscosity() { return kKinematicViscosity; }

}  // namespace mernix::units
