// Categories 26 to 30: current, charge, voltage, capacitance and resistance.
#include "catalogue/unit_tables.h"

namespace mernix::units {

namespace {

// Category 26, "Сила тока".
constexpr UnitRow kCurrent[] = {
    {C1(1), "Ампер", X, B},
    factor(C1(2), "Миллиампер", 0.001L),
    factor(C1(3), "Микроампер", 0.000001L),
    factor(C2(1), "Килоампер", 1000.0L),
    factor(C2(2), "Ампер (устар.)", 0.99985L),
    factor(C2(3), "Bio", 10.0L),
    factor(C3(1), "Ед.силы тока СГС, СГСЭ", 3.33564e-10L),
    factor(C3(2), "Fr/s (франклин в сек.)", 3.33564e-10L),
    factor(C3(3), "Ед.силы тока СГСМ", 10.0L),
};

// Category 27, "Заряд".
constexpr UnitRow kCharge[] = {
    {C1(1), "Кулон", X, B},
    {C1(2), "Ампер*с", X, B},
    factor(C1(3), "Ампер*ч", 3600.0L),
    factor(C1(4), "Фарадей", 96520.0L),
    factor(C2(1), "Франклин", 3.33564e-10L),
    factor(C2(2), "Кулон (устар.)", 0.99985L),
    factor(C2(3), "Bio*s", 10.0L),
    factor(C3(1), "Ед.кол.эл. СГС, СГСЭ", 3.33564e-10L),
    factor(C3(2), "Элементар.элек.зар.", 1.60206e-19L),
    factor(C3(3), "Ед.кол.эл. СГСМ", 10.0L),
};

// Category 28, "Напряжение".
constexpr UnitRow kVoltage[] = {
    {C1(1), "Вольт", X, B},
    factor(C1(2), "Милливольт", 0.001L),
    factor(C1(3), "Микровольт", 0.000001L),
    factor(C2(1), "Вольт (устар.)", 1.00035L),
    {C2(2), "Ватт/ампер", X, B},
    factor(C2(3), "Эрг/франклин", 299.7925L),
    factor(C3(1), "Ед.э.д.с. СГС, СГСЭ", 299.7925L),
    factor(C3(2), "Ед.э.д.с. СГСМ", 1e-8L),
};

// Category 29, "Ёмкость".
constexpr UnitRow kCapacitance[] = {
    {C1(1), "Фарад", X, B},
    factor(C1(2), "Миллифарад", 0.001L),
    factor(C1(3), "Микрофарад", 0.000001L),
    factor(C2(1), "Нанофарад", 1e-9L),
    factor(C2(2), "Пикофарад", 1e-12L),
    factor(C2(3), "Франклин^2/эрг", 1.11265e-12L),
    factor(C3(1), "Ед.эл.ёмк. СГС, СГСЭ", 1.11265e-12L),
    factor(C3(2), "Ед.эл.ёмк. СГСМ", 1000000000.0L),
};

// Category 30, "Сопротивление".
constexpr UnitRow kResistance[] = {
    {C1(1), "Ом", X, B},
    factor(C1(2), "Килоом", 1000.0L),
    factor(C2(1), "Мегаом", 1000000.0L),
    factor(C2(2), "Гигаом", 1000000000.0L),
    factor(C3(1), "Ед.эл.сопр. СГС, СГСЭ", 898755000000.0L),
    factor(C3(2), "Ед.эл.сопр. СГСМ", 1e-9L),
};

}  // namespace

std::span<const UnitRow> current() { return kCurrent; }
std::span<const UnitRow> charge() { return kCharge; }
std::span<const UnitRow> voltage() { return kVoltage; }
std::span<const UnitRow> capacitance() { return kCapacitance; }
std::span<const UnitRow> resistance() { return kResistance; }

}  // namespace mernix::units
