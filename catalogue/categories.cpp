// The index of the 30 categories: captions, selector cells, window layout,
// extras and fill orders, and the look-ups over the unit tables.
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/unit_tables.h"

namespace mernix {

namespace {

// A run of rows down one column: {C2(11), 13} is C2:11-13.
struct Rows {
    Slot first;
    int last;
};

constexpr std::size_t slotCount(std::span<const Rows> runs) {
    std::size_t count = 0;
    for (const Rows& run : runs) count += static_cast<std::size_t>(run.last - run.first.row + 1);
    return count;
}

template <std::size_t N>
constexpr std::array<Slot, N> expandRuns(std::span<const Rows> runs) {
    std::array<Slot, N> out{};
    std::size_t i = 0;
    for (const Rows& run : runs)
        for (int row = run.first.row; row <= run.last; ++row)
            out[i++] = Slot{run.first.column, static_cast<std::uint8_t>(row)};
    return out;
}

// The slots of a list of runs, in the order written.
template <const auto& Runs>
constexpr auto kSlotsOf = expandRuns<slotCount(Runs)>(Runs);

// Length prints its three leftover C2 units after column C3.
constexpr Rows kLengthFillRuns[] = {{C1(1), 15}, {C2(1), 10}, {C3(1), 15}, {C2(11), 13}, {H1(1), 13}, {H2(1), 4}};
constexpr auto& kLengthFillOrder = kSlotsOf<kLengthFillRuns>;

// Area prints rows 1 to 13 of the main columns first, then their row 14.
constexpr Rows kAreaFillRuns[] = {{C1(1), 13},  {C2(1), 13},  {C3(1), 13}, {C1(14), 14},
                                  {C2(14), 14}, {C3(14), 14}, {H1(1), 8}};
constexpr auto& kAreaFillOrder = kSlotsOf<kAreaFillRuns>;

std::vector<CategoryRecord> buildRecords() {
    // number, radio caption, selector column/row, window caption, application
    // title, client height, layout start, units, fill order, historic panel,
    // Button4 and Button5 captions, Label4.
    return {
        {1,
         "Длина",
         1,
         1,
         "Мерникс - конвертация длины.",
         "Длина",
         460,
         LayoutStart::Shown,
         units::length(),
         kLengthFillOrder,
         {1085},
         "",
         "",
         false},
        {2,
         "Масса",
         1,
         4,
         "Мерникс - конвертация массы.",
         "Масса",
         435,
         LayoutStart::Shown,
         units::mass(),
         {},
         {855},
         "",
         "",
         false},
        {3,
         "Время",
         1,
         2,
         "Мерникс - конвертация времени.",
         "Время",
         390,
         LayoutStart::Shown,
         units::time(),
         {},
         {},
         "",
         "",
         false},
        {4,
         "Момент инерции",
         3,
         2,
         "Мерникс - конвертация момента инерции.",
         "Момент инерции",
         250,
         LayoutStart::Hidden,
         units::momentOfInertia(),
         {},
         {},
         "",
         "",
         false},
        {5,
         "Момент сопротивления",
         3,
         1,
         "Мерникс - конвертация момента сопротивления.",
         "Момент сопротивления",
         250,
         LayoutStart::Hidden,
         units::sectionModulus(),
         {},
         {},
         "",
         "",
         false},
        {6,
         "Площадь",
         2,
         5,
         "Мерникс - конвертация площади.",
         "Площадь",
         440,
         LayoutStart::Shown,
         units::area(),
         kAreaFillOrder,
         {855},
         "",
         "",
         false},
        {7,
         "Объём",
         1,
         3,
         "Мерникс - конвертация объёма.",
         "Объём",
         460,
         LayoutStart::Shown,
         units::volume(),
         {},
         {855},
         "",
         "",
         false},
        {8,
         "Сила",
         1,
         5,
         "Мерникс - конвертация силы/веса.",
         "Сила",
         250,
         LayoutStart::Hidden,
         units::force(),
         {},
         {},
         "",
         "",
         false},
        {9,
         "Давление",
         5,
         1,
         "Мерникс - конвертация давления/напряжения.",
         "Давление",
         440,
         LayoutStart::Shown,
         units::pressure(),
         {},
         {},
         "",
         "",
         false},
        {10,
         "Угол",
         6,
         1,
         "Мерникс - конвертация углов.",
         "Угол",
         270,
         LayoutStart::Hidden,
         units::angle(),
         {},
         {},
         "",
         "",
         false},
        {11,
         "Скорость",
         2,
         3,
         "Мерникс - конвертация скорости.",
         "Скорость",
         220,
         LayoutStart::Hidden,
         units::speed(),
         {},
         {},
         "Угловая скорость",
         "Скорость передачи данных",
         false,
         SideWindow::AngularSpeed,
         SideWindow::TransferRate},
        {12,
         "Плотность ",
         2,
         2,
         "Мерникс - конвертация плотности.",
         "Плотность",
         250,
         LayoutStart::Hidden,
         units::density(),
         {},
         {},
         "",
         "",
         false},
        {13,
         "Температура",
         4,
         2,
         "Мерникс - конвертация температур.",
         "Температура",
         150,
         LayoutStart::Hidden,
         units::temperature(),
         {},
         {},
         "",
         "",
         false},
        {14,
         "Мощность",
         2,
         1,
         "Мерникс - конвертация мощности.",
         "Мощность",
         300,
         LayoutStart::Hidden,
         units::power(),
         {},
         {},
         "",
         "",
         false},
        {15,
         "Объём памяти",
         4,
         3,
         "Мерникс - конвертация объёмов памяти.",
         "Объём памяти",
         250,
         LayoutStart::Hidden,
         units::memorySize(),
         {},
         {},
         "",
         "",
         true},
        {16,
         "Момент (Изгиб. Крут.)",
         3,
         3,
         "Мерникс - конвертация изгибающего/крутящего момента.",
         "Момент изгибающий/крутящий",
         390,
         LayoutStart::Shown,
         units::bendingTorque(),
         {},
         {},
         "",
         "",
         false},
        {17,
         "Ускорение",
         2,
         4,
         "Мерникс - конвертация ускорения.",
         "Ускорение",
         220,
         LayoutStart::Hidden,
         units::acceleration(),
         {},
         {},
         "Угловое ускорение",
         "",
         false,
         SideWindow::AngularAcceleration},
        {18,
         "Динамический момент",
         3,
         4,
         "Мерникс - конвертация динамического момента.",
         "Динамический момент",
         170,
         LayoutStart::Hidden,
         units::dynamicMoment(),
         {},
         {},
         "",
         "",
         false},
        {19,
         "Частота",
         6,
         5,
         "Мерникс - конвертация частоты.",
         "Частота",
         180,
         LayoutStart::Hidden,
         units::frequency(),
         {},
         {},
         "",
         "",
         false},
        {20,
         "Мольный объём",
         4,
         1,
         "Мерникс - конвертация мольного объёма.",
         "Мольный объём",
         170,
         LayoutStart::Hidden,
         units::molarVolume(),
         {},
         {},
         "",
         "",
         false},
        {21,
         "Массовый расход",
         4,
         4,
         "Мерникс - конвертация массового расхода.",
         "Массовый расход",
         200,
         LayoutStart::Hidden,
         units::massFlow(),
         {},
         {},
         "",
         "",
         false},
        {22,
         "Объёмный расход",
         4,
         5,
         "Мерникс - конвертация объёмного расхода.",
         "Объёмный расход",
         220,
         LayoutStart::Hidden,
         units::volumeFlow(),
         {},
         {},
         "",
         "",
         false},
        {23,
         "Энергия и работа",
         3,
         5,
         "Мерникс - конвертация энергии/работы.",
         "Энергия/работа",
         460,
         LayoutStart::Shown,
         units::energy(),
         {},
         {},
         "",
         "",
         false},
        {24,
         "Дин. вязкость",
         5,
         3,
         "Мерникс - конвертация динамической вязкости.",
         "Динамическая вязкость",
         220,
         LayoutStart::Hidden,
         units::dynamicViscosity(),
         {},
         {},
         "",
         "",
         false},
        {25,
         "Кин. вязкость",
         5,
         4,
         "Мерникс - конвертация кинематической вязкости.",
         "Кинематическая вязкость",
         170,
         LayoutStart::Hidden,
         units::kinematicViscosity(),
         {},
         {},
         "",
         "",
         false},
        {26,
         "Сила тока",
         6,
         3,
         "Мерникс - конвертация силы тока.",
         "Сила тока",
         170,
         LayoutStart::Hidden,
         units::current(),
         {},
         {},
         "",
         "",
         false},
        {27,
         "Заряд",
         6,
         2,
         "Мерникс - конвертация электрического заряда.",
         "Заряд",
         200,
         LayoutStart::Hidden,
         units::charge(),
         {},
         {},
         "",
         "",
         false},
        {28,
         "Напряжение",
         5,
         2,
         "Мерникс - конвертация электрического напряжения.",
         "Напряжение",
         170,
         LayoutStart::Hidden,
         units::voltage(),
         {},
         {},
         "",
         "",
         false},
        {29,
         "Ёмкость",
         6,
         4,
         "Мерникс - конвертация ёмкости.",
         "Ёмкость",
         170,
         LayoutStart::Hidden,
         units::capacitance(),
         {},
         {},
         "",
         "",
         false},
        {30,
         "Сопротивление",
         5,
         5,
         "Мерникс - конвертация сопротивления.",
         "Сопротивление",
         150,
         LayoutStart::Hidden,
         units::resistance(),
         {},
         {},
         "",
         "",
         false},
    };
}

struct CatalogueIndex {
    std::vector<CategoryRecord> records = buildRecords();
    const UnitRow* bySlot[kCategoryCount][kSlotCount] = {};
    std::vector<const UnitRow*> fill[kCategoryCount];
    std::size_t total = 0;

    CatalogueIndex() {
        for (const CategoryRecord& r : records) {
            const int c = r.number - 1;
            for (const UnitRow& u : r.units) {
                bySlot[c][slotIndex(u.slot)] = &u;
                ++total;
            }
            if (r.fillOrder.empty()) {
                for (const UnitRow& u : r.units) fill[c].push_back(&u);
            } else {
                for (Slot s : r.fillOrder)
                    if (const UnitRow* u = bySlot[c][slotIndex(s)]) fill[c].push_back(u);
            }
        }
    }
};

const CatalogueIndex& index() {
    static const CatalogueIndex instance;
    return instance;
}

void checkNumber(int n) {
    if (n < 1 || n > kCategoryCount) throw std::out_of_range("no category " + std::to_string(n));
}

}  // namespace

const CategoryRecord& categoryRecord(int n) {
    checkNumber(n);
    return index().records[n - 1];
}

const UnitRow* unitAt(int n, Slot slot) {
    checkNumber(n);
    if (!isValid(slot)) return nullptr;
    return index().bySlot[n - 1][slotIndex(slot)];
}

std::span<const UnitRow* const> unitsInFillOrder(int n) {
    checkNumber(n);
    return index().fill[n - 1];
}

std::string_view nameFieldText(int n, Slot slot) {
    const UnitRow* u = unitAt(n, slot);
    return u ? u->name : std::string_view{};
}

std::size_t totalUnitCount() { return index().total; }

}  // namespace mernix
