// SPDX-License-Identifier: GPL-3.0-or-later
// The three side windows as designed.
#include <stdexcept>

#include "side/side_layout.h"

namespace mernix {
namespace {

// ---- Angular speed and angular acceleration: alike but for their captions,
// unit names and name field widths.

constexpr SideButtonLayout kAngularButtons[] = {
    {2, "Сохранить", SideButtonRole::Save, {8, 144, 121, 25}},
    {1, "Выход", SideButtonRole::Exit, {168, 144, 105, 25}},
};

// The value fields top to bottom, then "Сохранить" and "Выход" left to right.
constexpr TabStop kAngularTabOrder[] = {
    {TabStop::Value, 1}, {TabStop::Value, 2},  {TabStop::Value, 3},
    {TabStop::Value, 4}, {TabStop::Button, 2}, {TabStop::Button, 1},
};

// Both fields share their top edge, but the value field is 28 high and the name field 21. Tops
// step by 32, which leaves 4 pixels between value fields; the last one ends at 104 + 28 = 132,
// above the buttons at 144.
constexpr SideRowLayout angularRow(const char* unitName, int top, int nameWidth) {
    return {unitName, {8, top, 121, 28}, {144, top, nameWidth, 21}};
}

// The order is the row numbering ConvertAngular uses: radians, revolutions, degrees, grads. Moving
// an entry would put a unit's name beside another unit's number.
constexpr SideRowLayout kAngularSpeedRows[] = {
    angularRow("Радиан в секунду", 8, 145),
    angularRow("Оборотов в секунду", 40, 153),
    angularRow("Градусов в секунду", 72, 153),
    angularRow("Град в секунду", 104, 145),
};

constexpr SideRowLayout kAngularAccelerationRows[] = {
    angularRow("Радиан в секунду^2", 8, 161),
    angularRow("Оборотов в секунду^2", 40, 169),
    angularRow("Градусов в секунду^2", 72, 169),
    angularRow("Град в секунду^2", 104, 145),
};

// Fills in what the two angular windows share. The span only refers to the caller's array, so that
// array must have static storage. The shared tab order names value rows 1 to 4, so rows must hold
// exactly four entries.
constexpr SideWindowLayout angularWindow(SideWindow window, const char* objectName, const char* caption,
                                         int clientWidth, int clientHeight, std::span<const SideRowLayout> rows) {
    return {
        .window = window,
        .objectName = objectName,
        .caption = caption,
        .clientWidth = clientWidth,
        .clientHeight = clientHeight,
        .valuePixels = 16,
        .namePixels = 16,
        .buttonPixels = 13,
        .namesFitted = true,
        .rows = rows,
        .buttons = kAngularButtons,
        .note = nullptr,
        .tabOrder = kAngularTabOrder,
        .saveColumns = 2,
        .saveRows = 5,
        .conversions = angularConversions,
    };
}

constexpr SideWindowLayout kAngularSpeed =
    angularWindow(SideWindow::AngularSpeed, "Form3", "Угловая скорость", 318, 186, kAngularSpeedRows);
constexpr SideWindowLayout kAngularAcceleration =
    angularWindow(SideWindow::AngularAcceleration, "Form2", "Угловое ускорение", 319, 180, kAngularAccelerationRows);

// ---- Data transfer rate: eight rows 32 pixels apart, a note, two buttons.

constexpr SideRowLayout rateRow(const char* unitName, int index) {
    // The index counts from 0, while rows elsewhere count from 1. Index 7, the eighth row, gives a
    // top of 8 + 32 * 7 = 232 and a bottom of 253, just above the note at 256.
    return {unitName, {8, 8 + 32 * index, 121, 21}, {144, 8 + 32 * index, 121, 21}};
}

constexpr SideRowLayout kTransferRateRows[] = {
    rateRow("бит/с", 0), rateRow("Кбит/с", 1), rateRow("Мбит/с", 2), rateRow("Гбит/с", 3),
    rateRow("Б/с", 4),   rateRow("КБ/с", 5),   rateRow("МБ/с", 6),   rateRow("ГБ/с", 7),
};

// The numbers are the other way round from the angular windows: here button 1 saves and button 2
// hides. The tab order refers to buttons by these numbers, so change both together.
constexpr SideButtonLayout kTransferRateButtons[] = {
    {1, "Сохранить", SideButtonRole::Save, {8, 272, 75, 25}},
    {2, "Выход", SideButtonRole::Exit, {160, 272, 75, 25}},
};

// Sits in the gap between the last row, which ends at 253, and the buttons at 272: 256 + 13 = 269.
constexpr SideNoteLayout kTransferRateNote = {"Label1", "Для справки: 1 Байт(Б)= 8 бит", {48, 256, 153, 13}};

// The value fields top to bottom, then "Сохранить" and "Выход" left to right.
constexpr TabStop kTransferRateTabOrder[] = {
    {TabStop::Value, 1}, {TabStop::Value, 2}, {TabStop::Value, 3}, {TabStop::Value, 4},  {TabStop::Value, 5},
    {TabStop::Value, 6}, {TabStop::Value, 7}, {TabStop::Value, 8}, {TabStop::Button, 1}, {TabStop::Button, 2},
};

// The conversions member stores a function without calling it, so the whole table can still be a
// compile-time constant.
constexpr SideWindowLayout kTransferRate = {
    .window = SideWindow::TransferRate,
    .objectName = "Form4",
    .caption = "Скорость передачи данных",
    .clientWidth = 242,
    .clientHeight = 317,
    .valuePixels = 11,
    .namePixels = 11,
    .buttonPixels = 11,
    .namesFitted = false,
    .rows = kTransferRateRows,
    .buttons = kTransferRateButtons,
    .note = &kTransferRateNote,
    .tabOrder = kTransferRateTabOrder,
    .saveColumns = 3,
    .saveRows = 9,
    .conversions = transferRateConversions,
};

}  // namespace

// The reference is to a constant with static storage, so a form may keep it for as long as it
// lives.
const SideWindowLayout& sideWindowLayout(SideWindow which) {
    // With no default label, compilers that check switches over enums can warn when a new window
    // is added without a case.
    switch (which) {
        case SideWindow::AngularSpeed: return kAngularSpeed;
        case SideWindow::AngularAcceleration: return kAngularAcceleration;
        case SideWindow::TransferRate: return kTransferRate;
        case SideWindow::None: break;
    }
    // Reached for None, and also for a number cast to SideWindow that matches no case.
    throw std::out_of_range("no side window");
}

}  // namespace mernix
