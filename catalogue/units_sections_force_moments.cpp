// Categories 4, 5, 8, 16 and 18: moments of inertia and of section, force, bending moment, dynamic moment.
#include "catalogue/unit_tables.h"

namespace mernix::units {

namespace {

// Category 4, "Момент инерции".
constexpr UnitRow kMomentOfInertia[] = {
    {C1(1), "Метр^4", X, B},
    {C1(2), "Декаметр^4", X.mulPower(4.0L, 10.0L), B.divPower(4.0L, 10.0L)},
    {C1(3), "Километр^4", X.mulPower(4.0L, 1000.0L), B.divPower(4.0L, 1000.0L)},
    {C1(4), "Мегаметр^4", X.mulPower(4.0L, 1000000.0L), B.divPower(4.0L, 1000000.0L)},
    {C1(5), "Гигаметр^4", X.mulPower(4.0L, 1000000000.0L), B.divPower(4.0L, 1000000000.0L)},
    {C2(1), "Дециметр^4", X.mulPower(4.0L, 0.1L), B.divPower(4.0L, 0.1L)},
    {C2(2), "Сантиметр^4", X.mulPower(4.0L, 0.01L), B.divPower(4.0L, 0.01L)},
    {C2(3), "Миллиметр^4", X.mulPower(4.0L, 0.001L), B.divPower(4.0L, 0.001L)},
    {C2(4), "Микрометр^4", X.mulPower(4.0L, 0.000001L), B.divPower(4.0L, 0.000001L)},
    {C2(5), "Фут^4", X.mulPower(4.0L, 0.3048L), B.divPower(4.0L, 0.3048L)},
    {C2(6), "Дюйм^4", X.mulPower(4.0L, 0.0254L), B.divPower(4.0L, 0.0254L)},
    {C3(1), "USA и GB миля^4", X.mulPower(4.0L, 1609.344L), B.divPower(4.0L, 1609.344L)},
    {C3(2), "Лига^4", X.mulPower(4.0L, 4828.032L), B.divPower(4.0L, 4828.032L)},
    {C3(3), "Фурлонг^4", X.mulPower(4.0L, 201.168L), B.divPower(4.0L, 201.168L)},
    {C3(4), "Чейн^4", X.mulPower(4.0L, 20.1168L), B.divPower(4.0L, 20.1168L)},
    {C3(5), "Род^4", X.mulPower(4.0L, 5.0292L), B.divPower(4.0L, 5.0292L)},
    {C3(6), "Линк^4", X.mulPower(4.0L, 0.201168L), B.divPower(4.0L, 0.201168L)},
};

// Category 5, "Момент сопротивления".
constexpr UnitRow kSectionModulus[] = {
    {C1(1), "Метр^3", X, B},
    {C1(2), "Декаметр^3", X.mulPower(3.0L, 10.0L), B.divPower(3.0L, 10.0L)},
    {C1(3), "Километр^3", X.mulPower(3.0L, 1000.0L), B.divPower(3.0L, 1000.0L)},
    {C1(4), "Мегаметр^3", X.mulPower(3.0L, 1000000.0L), B.divPower(3.0L, 1000000.0L)},
    {C1(5), "Гигаметр^3", X.mulPower(3.0L, 1000000000.0L), B.divPower(3.0L, 1000000000.0L)},
    {C2(1), "Дециметр^3", X.mulPower(3.0L, 0.1L), B.divPower(3.0L, 0.1L)},
    {C2(2), "Сантиметр^3", X.mulPower(3.0L, 0.01L), B.divPower(3.0L, 0.01L)},
    {C2(3), "Миллиметр^3", X.mulPower(3.0L, 0.001L), B.divPower(3.0L, 0.001L)},
    {C2(4), "Микрометр^3", X.mulPower(3.0L, 0.000001L), B.divPower(3.0L, 0.000001L)},
    {C2(5), "Фут^3", X.mulPower(3.0L, 0.3048L), B.divPower(3.0L, 0.3048L)},
    {C2(6), "Дюйм^3", X.mulPower(3.0L, 0.0254L), B.divPower(3.0L, 0.0254L)},
    {C3(1), "USA и GB миля^3", X.mulPower(3.0L, 1609.344L), B.divPower(3.0L, 1609.344L)},
    {C3(2), "Лига^3", X.mulPower(3.0L, 4828.032L), B.divPower(3.0L, 4828.032L)},
    {C3(3), "Фурлонг^3", X.mulPower(3.0L, 201.168L), B.divPower(3.0L, 201.168L)},
    {C3(4), "Чейн^3", X.mulPower(3.0L, 20.1168L), B.divPower(3.0L, 20.1168L)},
    {C3(5), "Род^3", X.mulPower(3.0L, 5.0292L), B.divPower(3.0L, 5.0292L)},
    {C3(6), "Линк^3", X.mulPower(3.0L, 0.201168L), B.divPower(3.0L, 0.201168L)},
};

// Category 8, "Сила".
constexpr UnitRow kForce[] = {
    {C1(1), "Ньютон", X, B},
    factor(C1(2), "Килоньютон", 1000.0L),
    factor(C1(3), "Меганьютон", 1000000.0L),
    factor(C1(4), "Стен", 1000.0L),
    factor(C2(1), "Грамм силы", 0.00980665L),
    factor(C2(2), "Килограмм силы", 9.80665L),
    factor(C2(3), "Тонна силы", 9806.65L),
    factor(C2(4), "Понд", 0.00980665L),
    factor(C2(5), "Килопонд", 9.80665L),
    factor(C2(6), "Дина", 0.00001L),
    factor(C3(1), "Фунт силы", 4.44822L),
    factor(C3(2), "Килофунт силы", 4448.22L),
    factor(C3(3), "Мегафунт силы", 4448220.0L),
    factor(C3(4), "Паундаль", 0.138255L),
};

// Category 16, "Момент (Изгиб. Крут.)".
constexpr UnitRow kBendingTorque[] = {
    {C1(1), "Н*м", X, B},
    factor(C1(2), "КН*м", 1000.0L),
    factor(C1(3), "МН*м", 1000000.0L),
    factor(C1(4), "ГН*м", 1000000000.0L),
    fraction(C1(5), "H*см", 100.0L),
    factor(C1(6), "KH*см", 10.0L),
    factor(C1(7), "MH*см", 10000.0L),
    factor(C1(8), "ГН*см", 10000000.0L),
    fraction(C1(9), "Н*мм", 1000.0L),
    factor(C1(10), "KH*мм", 1.0L),
    factor(C1(11), "MH*мм", 1000.0L),
    factor(C1(12), "ГН*мм", 1000000.0L),
    factor(C2(1), "Грамм*м", 0.00980665L),
    factor(C2(2), "Кг*м", 9.80665L),
    factor(C2(3), "Т*м", 9806.65L),
    factor(C2(4), "Грамм*см", 0.0000980665L),
    factor(C2(5), "Кг*см", 0.0980665L),
    factor(C2(6), "Т*см", 98.0665L),
    factor(C2(7), "Грамм*мм", 0.00000980665L),
    factor(C2(8), "Кг*мм", 0.00980665L),
    factor(C2(9), "Т*мм", 9.80665L),
    factor(C2(10), "Кгс*м", 9.80665L),
    factor(C2(11), "Кгс*см", 0.0980665L),
    factor(C2(12), "Кгс*мм", 0.00980665L),
    factor(C3(1), "ps*i(Фунтсилы*дюйм)", 0.11298478799999999999L),
    factor(C3(2), "Kps*i", 112.984788L),
    factor(C3(3), "Mps*i", 112984.788L),
    factor(C3(4), "Gps*i", 112984788.0L),
    factor(C3(5), "Дин*см", 1e-7L),
    factor(C3(6), "Lbf*ft (Фунт-сила*фут)", 1.35582L),
};

// Category 18, "Динамический момент".
constexpr UnitRow kDynamicMoment[] = {
    {C1(1), "кг*м^2", X, B},
    factor(C1(2), "Кгс*м*с^2", 9.80665L),
    factor(C1(3), "гс*см*с^2", 0.0000980665L),
    factor(C2(1), "Н*м^2", 9.80655L),
    factor(C2(2), "г*см^2", 1e-7L),
    factor(C3(1), "lb*in^2(Фунт*дюйм^2)", 0.00029264L),
    factor(C3(2), "Slug*ft^2(Слаг*фут^2)", 1.356L),
};

}  // namespace

std::span<const UnitRow> momentOfInertia() { return kMomentOfInertia; }
std::span<const UnitRow> sectionModulus() { return kSectionModulus; }
std::span<const UnitRow> force() { return kForce; }
std::span<const UnitRow> bendingTorque() { return kBendingTorque; }
std::span<const UnitRow> dynamicMoment() { return kDynamicMoment; }

}  // namespace mernix::units
