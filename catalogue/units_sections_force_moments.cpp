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
    {C1(2), "Килоньютон", X.mul(1000.0L), B.div(1000.0L)},
    {C1(3), "Меганьютон", X.mul(1000000.0L), B.div(1000000.0L)},
    {C1(4), "Стен", X.mul(1000.0L), B.div(1000.0L)},
    {C2(1), "Грамм силы", X.mul(0.00980665L), B.div(0.00980665L)},
    {C2(2), "Килограмм силы", X.mul(9.80665L), B.div(9.80665L)},
    {C2(3), "Тонна силы", X.mul(9806.65L), B.div(9806.65L)},
    {C2(4), "Понд", X.mul(0.00980665L), B.div(0.00980665L)},
    {C2(5), "Килопонд", X.mul(9.80665L), B.div(9.80665L)},
    {C2(6), "Дина", X.mul(0.00001L), B.div(0.00001L)},
    {C3(1), "Фунт силы", X.mul(4.44822L), B.div(4.44822L)},
    {C3(2), "Килофунт силы", X.mul(4448.22L), B.div(4448.22L)},
    {C3(3), "Мегафунт силы", X.mul(4448220.0L), B.div(4448220.0L)},
    {C3(4), "Паундаль", X.mul(0.138255L), B.div(0.138255L)},
};

// Category 16, "Момент (Изгиб. Крут.)".
constexpr UnitRow kBendingTorque[] = {
    {C1(1), "Н*м", X, B},
    {C1(2), "КН*м", X.mul(1000.0L), B.div(1000.0L)},
    {C1(3), "МН*м", X.mul(1000000.0L), B.div(1000000.0L)},
    {C1(4), "ГН*м", X.mul(1000000000.0L), B.div(1000000000.0L)},
    {C1(5), "H*см", X.div(100.0L), B.mul(100.0L)},
    {C1(6), "KH*см", X.mul(10.0L), B.div(10.0L)},
    {C1(7), "MH*см", X.mul(10000.0L), B.div(10000.0L)},
    {C1(8), "ГН*см", X.mul(10000000.0L), B.div(10000000.0L)},
    {C1(9), "Н*мм", X.div(1000.0L), B.mul(1000.0L)},
    {C1(10), "KH*мм", X.mul(1.0L), B.div(1.0L)},
    {C1(11), "MH*мм", X.mul(1000.0L), B.div(1000.0L)},
    {C1(12), "ГН*мм", X.mul(1000000.0L), B.div(1000000.0L)},
    {C2(1), "Грамм*м", X.mul(0.00980665L), B.div(0.00980665L)},
    {C2(2), "Кг*м", X.mul(9.80665L), B.div(9.80665L)},
    {C2(3), "Т*м", X.mul(9806.65L), B.div(9806.65L)},
    {C2(4), "Грамм*см", X.mul(0.0000980665L), B.div(0.0000980665L)},
    {C2(5), "Кг*см", X.mul(0.0980665L), B.div(0.0980665L)},
    {C2(6), "Т*см", X.mul(98.0665L), B.div(98.0665L)},
    {C2(7), "Грамм*мм", X.mul(0.00000980665L), B.div(0.00000980665L)},
    {C2(8), "Кг*мм", X.mul(0.00980665L), B.div(0.00980665L)},
    {C2(9), "Т*мм", X.mul(9.80665L), B.div(9.80665L)},
    {C2(10), "Кгс*м", X.mul(9.80665L), B.div(9.80665L)},
    {C2(11), "Кгс*см", X.mul(0.0980665L), B.div(0.0980665L)},
    {C2(12), "Кгс*мм", X.mul(0.00980665L), B.div(0.00980665L)},
    {C3(1), "ps*i(Фунтсилы*дюйм)", X.mul(0.11298478799999999999L), B.div(0.11298478799999999999L)},
    {C3(2), "Kps*i", X.mul(112.984788L), B.div(112.984788L)},
    {C3(3), "Mps*i", X.mul(112984.788L), B.div(112984.788L)},
    {C3(4), "Gps*i", X.mul(112984788.0L), B.div(112984788.0L)},
    {C3(5), "Дин*см", X.mul(1e-7L), B.div(1e-7L)},
    {C3(6), "Lbf*ft (Фунт-сила*фут)", X.mul(1.35582L), B.div(1.35582L)},
};

// Category 18, "Динамический момент".
constexpr UnitRow kDynamicMoment[] = {
    {C1(1), "кг*м^2", X, B},
    {C1(2), "Кгс*м*с^2", X.mul(9.80665L), B.div(9.80665L)},
    {C1(3), "гс*см*с^2", X.mul(0.0000980665L), B.div(0.0000980665L)},
    {C2(1), "Н*м^2", X.mul(9.80655L), B.div(9.80655L)},
    {C2(2), "г*см^2", X.mul(1e-7L), B.div(1e-7L)},
    {C3(1), "lb*in^2(Фунт*дюйм^2)", X.mul(0.00029264L), B.div(0.00029264L)},
    {C3(2), "Slug*ft^2(Слаг*фут^2)", X.mul(1.356L), B.div(1.356L)},
};

}  // namespace

std::span<const UnitRow> momentOfInertia() { return kMomentOfInertia; }
std::span<const UnitRow> sectionModulus() { return kSectionModulus; }
std::span<const UnitRow> force() { return kForce; }
std::span<const UnitRow> bendingTorque() { return kBendingTorque; }
std::span<const UnitRow> dynamicMoment() { return kDynamicMoment; }

}  // namespace mernix::units
