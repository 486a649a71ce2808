// The index of the 30 categories: captions, selector cells, window layout,
// extras and fill orders, and the look-ups over the unit tables.
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_check.h"
#include "catalogue/unit_tables.h"

namespace mernix {

namespace {

// A run of rows down one column: {C2(11), 13} is C2:11-13.
struct Rows {
    Slot first;
    // Inclusive, so a run of one row repeats its number, as {C1(14), 14} does. It must not be
    // smaller than first.row, since slotCount turns the difference into an unsigned number.
    int last;
};

// Adds up the lengths of the runs; kSlotsOf passes the sum to expandRuns as the array size.
// kLengthFillRuns gives 15 + 10 + 15 + 3 + 13 + 4 = 60 slots and kAreaFillRuns 13 + 13 + 13 + 1 +
// 1 + 1 + 8 = 50.
constexpr std::size_t slotCount(std::span<const Rows> runs) {
    std::size_t count = 0;
    // The + 1 counts both ends: {C2(11), 13} gives 13 - 11 + 1 = 3 rows.
    for (const Rows& run : runs) count += static_cast<std::size_t>(run.last - run.first.row + 1);
    return count;
}

// N is a template parameter because an array's size must be a constant expression, which a value
// computed from the argument runs is not. It must equal slotCount(runs): with a smaller N the loop
// would write past the array, and with a larger one the tail would hold value-initialised slots
// that no run lists.
template <std::size_t N>
constexpr std::array<Slot, N> expandRuns(std::span<const Rows> runs) {
    std::array<Slot, N> out{};
    // Carries on from one run to the next, so the output keeps the order in which the runs are
    // written.
    std::size_t i = 0;
    for (const Rows& run : runs)
        for (int row = run.first.row; row <= run.last; ++row)
            out[i++] = Slot{run.first.column, static_cast<std::uint8_t>(row)};
    return out;
}

// The slots of a list of runs, in the order written.
template <const auto& Runs>
constexpr auto kSlotsOf = expandRuns<slotCount(Runs)>(Runs);

// Length prints the C2 units below row 10 after column C3.
constexpr Rows kLengthFillRuns[] = {{C1(1), 15}, {C2(1), 10}, {C3(1), 15}, {C2(11), 13}, {H1(1), 13}, {H2(1), 4}};
// C1 takes indexes 0 to 14, C2 down to row 10 takes 15 to 24 and C3 takes 25 to 39, so C2:11
// stands at index 40. The array has static storage, so whatever points into it stays valid while
// the program runs.
constexpr auto& kLengthFillOrder = kSlotsOf<kLengthFillRuns>;

// Area prints rows 1 to 13 of the main columns first, then their row 14.
constexpr Rows kAreaFillRuns[] = {{C1(1), 13},  {C2(1), 13},  {C3(1), 13}, {C1(14), 14},
                                  {C2(14), 14}, {C3(14), 14}, {H1(1), 8}};
// Indexes 0 to 38 hold rows 1 to 13 of C1, C2 and C3, 39 to 41 hold their row 14, and 42 to 49
// hold H1. A unit added to the area table needs its slot here too, or the check refuses the
// record.
constexpr auto& kAreaFillOrder = kSlotsOf<kAreaFillRuns>;

// Records must stand in the order of their number, because categoryRecord finds category n at
// position n - 1. Number and selector cell are independent: mass is category 2 but sits in column
// 1, row 4. The 30 cells fill columns 1 to 6 and rows 1 to 5 with one category each, so moving a
// category means swapping two. clientHeight must leave room for the lowest unit row. Designated
// initialisers have to follow the order in which CategoryRecord declares its members.
std::vector<CategoryRecord> buildRecords() {
    // A field left out keeps its default: slot order for filling, no
    // historic panel, no side-window buttons, no Label4.
    return {
        {
            .number = 1,
            .radioCaption = "Длина",
            .selectorColumn = 1,
            .selectorRow = 1,
            .windowCaption = "Мерникс - конвертация длины.",
            .applicationTitle = "Длина",
            .clientHeight = 460,
            .layoutStart = LayoutStart::Shown,
            .units = units::length(),
            .fillOrder = kLengthFillOrder,
            .historicPanel = {.widenedClientWidth = 1085},
        },
        {
            .number = 2,
            .radioCaption = "Масса",
            .selectorColumn = 1,
            .selectorRow = 4,
            .windowCaption = "Мерникс - конвертация массы.",
            .applicationTitle = "Масса",
            .clientHeight = 435,
            .layoutStart = LayoutStart::Shown,
            .units = units::mass(),
            .historicPanel = {.widenedClientWidth = 855},
        },
        {
            .number = 3,
            .radioCaption = "Время",
            .selectorColumn = 1,
            .selectorRow = 2,
            .windowCaption = "Мерникс - конвертация времени.",
            .applicationTitle = "Время",
            .clientHeight = 390,
            .layoutStart = LayoutStart::Shown,
            .units = units::time(),
        },
        {
            .number = 4,
            .radioCaption = "Момент инерции",
            .selectorColumn = 3,
            .selectorRow = 2,
            .windowCaption = "Мерникс - конвертация момента инерции.",
            .applicationTitle = "Момент инерции",
            .clientHeight = 250,
            .layoutStart = LayoutStart::Hidden,
            .units = units::momentOfInertia(),
        },
        {
            .number = 5,
            .radioCaption = "Момент сопротивления",
            .selectorColumn = 3,
            .selectorRow = 1,
            .windowCaption = "Мерникс - конвертация момента сопротивления.",
            .applicationTitle = "Момент сопротивления",
            .clientHeight = 250,
            .layoutStart = LayoutStart::Hidden,
            .units = units::sectionModulus(),
        },
        {
            .number = 6,
            .radioCaption = "Площадь",
            .selectorColumn = 2,
            .selectorRow = 5,
            .windowCaption = "Мерникс - конвертация площади.",
            .applicationTitle = "Площадь",
            .clientHeight = 440,
            .layoutStart = LayoutStart::Shown,
            .units = units::area(),
            .fillOrder = kAreaFillOrder,
            .historicPanel = {.widenedClientWidth = 855},
        },
        {
            .number = 7,
            .radioCaption = "Объём",
            .selectorColumn = 1,
            .selectorRow = 3,
            .windowCaption = "Мерникс - конвертация объёма.",
            .applicationTitle = "Объём",
            .clientHeight = 460,
            .layoutStart = LayoutStart::Shown,
            .units = units::volume(),
            .historicPanel = {.widenedClientWidth = 855},
        },
        {
            .number = 8,
            .radioCaption = "Сила",
            .selectorColumn = 1,
            .selectorRow = 5,
            .windowCaption = "Мерникс - конвертация силы/веса.",
            .applicationTitle = "Сила",
            .clientHeight = 250,
            .layoutStart = LayoutStart::Hidden,
            .units = units::force(),
        },
        {
            .number = 9,
            .radioCaption = "Давление",
            .selectorColumn = 5,
            .selectorRow = 1,
            .windowCaption = "Мерникс - конвертация давления/напряжения.",
            .applicationTitle = "Давление",
            .clientHeight = 440,
            .layoutStart = LayoutStart::Shown,
            .units = units::pressure(),
        },
        {
            .number = 10,
            .radioCaption = "Угол",
            .selectorColumn = 6,
            .selectorRow = 1,
            .windowCaption = "Мерникс - конвертация углов.",
            .applicationTitle = "Угол",
            .clientHeight = 270,
            .layoutStart = LayoutStart::Hidden,
            .units = units::angle(),
        },
        {
            .number = 11,
            .radioCaption = "Скорость",
            .selectorColumn = 2,
            .selectorRow = 3,
            .windowCaption = "Мерникс - конвертация скорости.",
            .applicationTitle = "Скорость",
            .clientHeight = 220,
            .layoutStart = LayoutStart::Hidden,
            .units = units::speed(),
            .button4Caption = "Угловая скорость",
            .button5Caption = "Скорость передачи данных",
            .button4Opens = SideWindow::AngularSpeed,
            .button5Opens = SideWindow::TransferRate,
        },
        {
            .number = 12,
            .radioCaption = "Плотность ",
            .selectorColumn = 2,
            .selectorRow = 2,
            .windowCaption = "Мерникс - конвертация плотности.",
            .applicationTitle = "Плотность",
            .clientHeight = 250,
            .layoutStart = LayoutStart::Hidden,
            .units = units::density(),
        },
        {
            .number = 13,
            .radioCaption = "Температура",
            .selectorColumn = 4,
            .selectorRow = 2,
            .windowCaption = "Мерникс - конвертация температур.",
            .applicationTitle = "Температура",
            .clientHeight = 150,
            .layoutStart = LayoutStart::Hidden,
            .units = units::temperature(),
        },
        {
            .number = 14,
            .radioCaption = "Мощность",
            .selectorColumn = 2,
            .selectorRow = 1,
            .windowCaption = "Мерникс - конвертация мощности.",
            .applicationTitle = "Мощность",
            .clientHeight = 300,
            .layoutStart = LayoutStart::Hidden,
            .units = units::power(),
        },
        {
            .number = 15,
            .radioCaption = "Объём памяти",
            .selectorColumn = 4,
            .selectorRow = 3,
            .windowCaption = "Мерникс - конвертация объёмов памяти.",
            .applicationTitle = "Объём памяти",
            .clientHeight = 250,
            .layoutStart = LayoutStart::Hidden,
            .units = units::memorySize(),
            .showsLabel4 = true,
        },
        {
            .number = 16,
            .radioCaption = "Момент (Изгиб. Крут.)",
            .selectorColumn = 3,
            .selectorRow = 3,
            .windowCaption = "Мерникс - конвертация изгибающего/крутящего момента.",
            .applicationTitle = "Момент изгибающий/крутящий",
            .clientHeight = 390,
            .layoutStart = LayoutStart::Shown,
            .units = units::bendingTorque(),
        },
        {
            .number = 17,
            .radioCaption = "Ускорение",
            .selectorColumn = 2,
            .selectorRow = 4,
            .windowCaption = "Мерникс - конвертация ускорения.",
            .applicationTitle = "Ускорение",
            .clientHeight = 220,
            .layoutStart = LayoutStart::Hidden,
            .units = units::acceleration(),
            .button4Caption = "Угловое ускорение",
            .button4Opens = SideWindow::AngularAcceleration,
        },
        {
            .number = 18,
            .radioCaption = "Динамический момент",
            .selectorColumn = 3,
            .selectorRow = 4,
            .windowCaption = "Мерникс - конвертация динамического момента.",
            .applicationTitle = "Динамический момент",
            .clientHeight = 170,
            .layoutStart = LayoutStart::Hidden,
            .units = units::dynamicMoment(),
        },
        {
            .number = 19,
            .radioCaption = "Частота",
            .selectorColumn = 6,
            .selectorRow = 5,
            .windowCaption = "Мерникс - конвертация частоты.",
            .applicationTitle = "Частота",
            .clientHeight = 180,
            .layoutStart = LayoutStart::Hidden,
            .units = units::frequency(),
        },
        {
            .number = 20,
            .radioCaption = "Мольный объём",
            .selectorColumn = 4,
            .selectorRow = 1,
            .windowCaption = "Мерникс - конвертация мольного объёма.",
            .applicationTitle = "Мольный объём",
            .clientHeight = 170,
            .layoutStart = LayoutStart::Hidden,
            .units = units::molarVolume(),
        },
        {
            .number = 21,
            .radioCaption = "Массовый расход",
            .selectorColumn = 4,
            .selectorRow = 4,
            .windowCaption = "Мерникс - конвертация массового расхода.",
            .applicationTitle = "Массовый расход",
            .clientHeight = 200,
            .layoutStart = LayoutStart::Hidden,
            .units = units::massFlow(),
        },
        {
            .number = 22,
            .radioCaption = "Объёмный расход",
            .selectorColumn = 4,
            .selectorRow = 5,
            .windowCaption = "Мерникс - конвертация объёмного расхода.",
            .applicationTitle = "Объёмный расход",
            .clientHeight = 220,
            .layoutStart = LayoutStart::Hidden,
            .units = units::volumeFlow(),
        },
        {
            .number = 23,
            .radioCaption = "Энергия и работа",
            .selectorColumn = 3,
            .selectorRow = 5,
            .windowCaption = "Мерникс - конвертация энергии/работы.",
            .applicationTitle = "Энергия/работа",
            .clientHeight = 460,
            .layoutStart = LayoutStart::Shown,
            .units = units::energy(),
        },
        {
            .number = 24,
            .radioCaption = "Дин. вязкость",
            .selectorColumn = 5,
            .selectorRow = 3,
            .windowCaption = "Мерникс - конвертация динамической вязкости.",
            .applicationTitle = "Динамическая вязкость",
            .clientHeight = 220,
            .layoutStart = LayoutStart::Hidden,
            .units = units::dynamicViscosity(),
        },
        {
            .number = 25,
            .radioCaption = "Кин. вязкость",
            .selectorColumn = 5,
            .selectorRow = 4,
            .windowCaption = "Мерникс - конвертация кинематической вязкости.",
            .applicationTitle = "Кинематическая вязкость",
            .clientHeight = 170,
            .layoutStart = LayoutStart::Hidden,
            .units = units::kinematicViscosity(),
        },
        {
            .number = 26,
            .radioCaption = "Сила тока",
            .selectorColumn = 6,
            .selectorRow = 3,
            .windowCaption = "Мерникс - конвертация силы тока.",
            .applicationTitle = "Сила тока",
            .clientHeight = 170,
            .layoutStart = LayoutStart::Hidden,
            .units = units::current(),
        },
        {
            .number = 27,
            .radioCaption = "Заряд",
            .selectorColumn = 6,
            .selectorRow = 2,
            .windowCaption = "Мерникс - конвертация электрического заряда.",
            .applicationTitle = "Заряд",
            .clientHeight = 200,
            .layoutStart = LayoutStart::Hidden,
            .units = units::charge(),
        },
        {
            .number = 28,
            .radioCaption = "Напряжение",
            .selectorColumn = 5,
            .selectorRow = 2,
            .windowCaption = "Мерникс - конвертация электрического напряжения.",
            .applicationTitle = "Напряжение",
            .clientHeight = 170,
            .layoutStart = LayoutStart::Hidden,
            .units = units::voltage(),
        },
        {
            .number = 29,
            .radioCaption = "Ёмкость",
            .selectorColumn = 6,
            .selectorRow = 4,
            .windowCaption = "Мерникс - конвертация ёмкости.",
            .applicationTitle = "Ёмкость",
            .clientHeight = 170,
            .layoutStart = LayoutStart::Hidden,
            .units = units::capacitance(),
        },
        {
            .number = 30,
            .radioCaption = "Сопротивление",
            .selectorColumn = 5,
            .selectorRow = 5,
            .windowCaption = "Мерникс - конвертация сопротивления.",
            .applicationTitle = "Сопротивление",
            .clientHeight = 150,
            .layoutStart = LayoutStart::Hidden,
            .units = units::resistance(),
        },
    };
}

// Resolves the records once into pointers, so that a later look-up needs no search. bySlot and
// fill point at rows reached through records, so records must stay unchanged once the constructor
// has run.
struct CatalogueIndex {
    // This initialiser runs before the constructor's body, so the check there sees the finished
    // list.
    std::vector<CategoryRecord> records = buildRecords();
    // The first subscript is the category number less one, the second the slotIndex of the slot.
    // The empty braces set the pointers to null, and a null that is not overwritten marks an empty
    // slot.
    const UnitRow* bySlot[kCategoryCount][kSlotCount] = {};
    // Holds the same pointers as bySlot, but in filling order, so a unit found by its slot and the
    // one met while filling are the same object.
    std::vector<const UnitRow*> fill[kCategoryCount];
    std::size_t total = 0;

    // Works category by category: first bySlot from the units, then fill, which may have to be
    // resolved through bySlot. In the opposite order, a category with a written fill order would
    // get null pointers.
    CatalogueIndex() {
        // Must come first, as the loops below test nothing themselves. An invalid slot could index
        // outside bySlot, two units in one slot would leave only the later one there, and a fill
        // order naming an empty slot would put a null pointer into fill. A throw here leaves the
        // constructor, so no half-built index can be read.
        checkCategoryRecords(records);
        for (const CategoryRecord& r : records) {
            // Categories count from 1 and the arrays from 0, so category 30 uses index 29.
            const int c = r.number - 1;
            for (const UnitRow& u : r.units) {
                // u is a reference, so the stored address is that of the row itself and not of a
                // loop copy that would end with the iteration.
                bySlot[c][slotIndex(u.slot)] = &u;
                ++total;
            }
            // An empty order means that the units are filled in as their table lists them, as for
            // mass. Length and area are the two categories with a written order.
            if (r.fillOrder.empty()) {
                for (const UnitRow& u : r.units) fill[c].push_back(&u);
            } else {
                // Checked above: the order lists exactly the slots that hold a unit.
                for (Slot s : r.fillOrder) fill[c].push_back(bySlot[c][slotIndex(s)]);
            }
        }
    }
};

// Builds the index on the first call and returns the same object from then on; the language runs
// the construction of a local static once even when several threads arrive together. If the check
// throws, the static counts as not built: the exception reaches the caller, and the next look-up
// tries again.
const CatalogueIndex& index() {
    static const CatalogueIndex instance;
    return instance;
}

// Guards the n - 1 subscripts of the look-ups below, which have no check of their own: with n = 0
// they would read before the first entry. Both 1 and kCategoryCount are allowed.
void checkNumber(int n) {
    if (n < 1 || n > kCategoryCount) throw std::out_of_range("no category " + std::to_string(n));
}

}  // namespace

// The reference points into the static index, so a caller may keep it without copying the record.
const CategoryRecord& categoryRecord(int n) {
    checkNumber(n);
    // Relies on the records standing in number order, which the check has confirmed: category 7 is
    // records[6].
    return index().records[n - 1];
}

// Two kinds of bad input are treated differently: a category number out of range throws, while a
// slot off the grid gives nullptr, the same answer as a slot with no unit. The number is tested
// first, so a bad one throws whatever the slot is.
const UnitRow* unitAt(int n, Slot slot) {
    checkNumber(n);
    // The result of slotIndex is used directly as a subscript, so an invalid slot has to be turned
    // away before that.
    if (!isValid(slot)) return nullptr;
    return index().bySlot[n - 1][slotIndex(slot)];
}

// Returns a view of the index's own list. Its entries are not null: they come straight from the
// table rows or from a fill order already checked against the occupied slots.
std::span<const UnitRow* const> unitsInFillOrder(int n) {
    checkNumber(n);
    return index().fill[n - 1];
}

// Gives an empty text for a slot without a unit, so the caller need not test for null. A bad
// category number still throws, through unitAt.
std::string_view nameFieldText(int n, Slot slot) {
    const UnitRow* u = unitAt(n, slot);
    return u ? u->name : std::string_view{};
}

// The count is taken while the index is built. If this is the first look-up, it builds the index,
// so it too can throw CatalogueFault.
std::size_t totalUnitCount() { return index().total; }

}  // namespace mernix
