#include "catalogue/unit_tables.h"

namespace mernix::units {

namespace {

// Category 26, "Сила тока".
constexpr UnitRow kCurrent[] = {
    {C1(1), "Ампер", X, B},
    {C1(2), "Миллиампер", X.mul(0.001L), B.div(0.001L)},
    {C1(3), "Микроампер", X.mul(0.000001L), B.div(0.000001L)},
    {C2(1), "Килоампер", X.mul(1000.0L), B.div(1000.0L)},
    {C2(2), "Ампер (устар.)", X.div(0.99985L), B.mul(0.99985L)},
    {C2(3), "Bio", X.mul(10.0L), B.div(10.0L)},
    {C3(1), "Ед.силы тока СГС, СГСЭ", X.mul(3.33564e-10L), B.div(3.33564e-10L)},
    {C3(2), "Fr/s (франклин в сек.)", X.mul(3.33564e-10L), B.div(3.33564e-10L)},
    {C3(3), "Ед.силы тока СГСМ", X.mul(10.0L), B.div(10.0L)},
};

// Category 27, "Заряд".
constexpr UnitRow kCharge[] = {
    {C1(1), "Кулон", X, B},
    {C1(2), "Ампер*с", X, B},
    {C1(3), "Ампер*ч", X.mul(3600.0L), B.div(3600.0L)},
    {C1(4), "Фарадей", X.mul(96520.0L), B.div(96520.0L)},
    {C2(1), "Франклин", X.mul(3.33564e-10L), B.div(3.33564e-10L)},
    {C2(2), "Кулон (устар.)", X.div(0.99985L), B.mul(0.99985L)},
    {C2(3), "Bio*s", X.mul(10.0L), B.div(10.0L)},
    {C3(1), "Ед.кол.эл. СГС, СГСЭ", X.mul(3.33564e-10L), B.div(3.33564e-10L)},
    {C3(2), "Элементар.элек.зар.", X.mul(1.60206e-19L), B.div(1.60206e-19L)},
    {C3(3), "Ед.кол.эл. СГСМ", X.mul(10.0L), B.div(10.0L)},
};

// Category 28, "Напряжение".
constexpr UnitRow kVoltage[] = {
    {C1(1), "Вольт", X, B},
    {C1(2), "Милливольт", X.mul(0.001L), B.div(0.001L)},
    {C1(3), "Микровольт", X.mul(0.000001L), B.div(0.000001L)},
    {C2(1), "Вольт (устар.)", X.div(1.00035L), B.mul(1.00035L)},
    {C2(2), "Ватт/ампер", X, B},
    {C2(3), "Эрг/франклин", X.mul(299.7925L), B.div(299.7925L)},
    {C3(1), "Ед.э.д.с. СГС, СГСЭ", X.mul(299.7925L), B.div(299.7925L)},
    {C3(2), "Ед.э.д.с. СГСМ", X.mul(1e-8L), B.div(1e-8L)},
};

// Category 29, "Ёмкость".
constexpr UnitRow kCapacitance[] = {
    {C1(1), "Фарад", X, B},
    {C1(2), "Миллифарад", X.mul(0.001L), B.div(0.001L)},
    {C1(3), "Микрофарад", X.mul(0.000001L), B.div(0.000001L)},
    {C2(1), "Нанофарад", X.mul(1e-9L), B.div(1e-9L)},
    {C2(2), "Пикофарад", X.mul(1e-12L), B.div(1e-12L)},
    {C2(3), "Франклин^2/эрг", X.mul(1.11265e-12L), B.div(1.11265e-12L)},
    {C3(1), "Ед.эл.ёмк. СГС, СГСЭ", X.mul(1.11265e-12L), B.div(1.11265e-12L)},
    {C3(2), "Ед.эл.ёмк. СГСМ", X.mul(1000000000.0L), B.div(1000000000.0L)},
};

// Category 30, "Сопротивление".
constexpr UnitRow kResistance[] = {
    {C1(1), "Ом", X, B},
    {C1(2), "Килоом", X.mul(1000.0L), B.div(1000.0L)},
    {C2(1), "Мегаом", X.mul(1000000.0L), B.div(1000000.0L)},
    {C2(2), "Гигаом", X.mul(1000000000.0L), B.div(1000000000.0L)},
    {C3(1), "Ед.эл.сопр. СГС, СГСЭ", X.mul(898755000000.0L), B.div(898755000000.0L)},
    {C3(2), "Ед.эл.сопр. СГСМ", X.mul(1e-9L), B.div(1e-9L)},
};

}  // namespace

std::span<const UnitRow> current() { return kCurrent; }
std::span<const UnitRow> charge() { return kCharge; }
std::span<const UnitRow> voltage() { return kVoltage; }
std::span<const UnitRow> capacitance() { return kCapacitance; }
std::span<const UnitRow> resistance() { return kResistance; }

}  // namespace mernix::units
