// Category 1, length: 60 units, base unit the metre. Every row is a plain
// factor in metres.
#include "catalogue/unit_tables.h"

namespace mernix::units {

namespace {

constexpr UnitRow kLength[] = {
    {C1(1), "Метр", X, B},
    factor(C1(2), "Декаметр", 10.0L),
    factor(C1(3), "Гектометр", 100.0L),
    factor(C1(4), "Километр", 1000.0L),
    factor(C1(5), "Мегаметр", 1000000.0L),
    factor(C1(6), "Гигаметр", 1000000000.0L),
    factor(C1(7), "Тераметр", 1e12L),
    factor(C1(8), "Петаметр", 1e15L),
    factor(C1(9), "Эксаметр", 1e18L),
    factor(C1(10), "Зетаметр", 1e21L),
    factor(C1(11), "Йоттаметр", 1e24L),
    factor(C1(12), "Астр.един.", 149597870691.0L),
    factor(C1(13), "Парсек", 30856775848316299.059L),
    factor(C1(14), "Световой год", 9460730472580820.0L),
    factor(C1(15), "Сириометр", 1.496e17L),
    factor(C2(1), "Дециметр", 0.1L),
    factor(C2(2), "Сантиметр", 0.01L),
    factor(C2(3), "Миллиметр", 0.001L),
    factor(C2(4), "Микрометр", 0.000001L),
    factor(C2(5), "Нанометр", 1e-9L),
    factor(C2(6), "Пикометр", 1e-12L),
    factor(C2(7), "Фемтометр", 1e-15L),
    factor(C2(8), "Аттометр", 1e-18L),
    factor(C2(9), "Зептометр", 1e-21L),
    factor(C2(10), "Йоктометр", 1e-24L),
    factor(C2(11), "Микрон", 0.000001L),
    factor(C2(12), "Ангстрем", 1e-10L),
    factor(C2(13), "Икс - единица", 1.00206e-13L),
    factor(C3(1), "Морская миля", 1852.0L),
    factor(C3(2), "Кабельтов", 185.2L),
    factor(C3(3), "Географическая миля", 1853.25L),
    factor(C3(4), "Немецкая миля", 7420.0L),
    factor(C3(5), "Франц. сухопут. миля", 4448.0L),
    factor(C3(6), "Швед. Норв. миля", 10000.0L),
    factor(C3(7), "USA и GB миля", 1609.344L),
    factor(C3(8), "Лига", 4828.032L),
    factor(C3(9), "Фурлонг", 201.168L),
    factor(C3(10), "Чейн", 20.1168L),
    factor(C3(11), "Род, перч, поль", 5.0292L),
    factor(C3(12), "Линк", 0.201168L),
    factor(C3(13), "Дюйм", 0.0254L),
    factor(C3(14), "Ярд", 0.9144L),
    factor(C3(15), "Фут", 0.3048L),
    factor(H1(1), "Миля", 7467.6L),
    factor(H1(2), "Верста", 1066.781L),
    factor(H1(3), "Маховая Сажень", 1.778L),
    factor(H1(4), "Сажень", 2.133562L),
    factor(H1(5), "Косая Сажень", 2.48L),
    factor(H1(6), "Пядь", 0.1778L),
    factor(H1(7), "Аршин", 0.7112L),
    factor(H1(8), "Вершок", 0.04445L),
    factor(H1(9), "Фут", 0.3048L),
    factor(H1(10), "Дюйм", 0.0254L),
    factor(H1(11), "Линия", 0.00254L),
    factor(H1(12), "Точка", 0.000254L),
    factor(H1(13), "Сотка", 0.021336L),
    factor(H2(1), "Древнеримская миля", 1598.0L),
    factor(H2(2), "Шотландская миля", 1809.344L),
    factor(H2(3), "Шведская миля", 10688.0L),
    factor(H2(4), "Норвежская миля", 11298.0L),
};

}  // namespace

std::span<const UnitRow> length() { return kLength; }

}  // namespace mernix::units
