// The conversions of the side windows as data, in the catalogue's formula
// language. For each row a number is entered in, the other rows in the
// order they are printed, each with its steps exactly as written. No Qt, so
// that tests, fuzzers and mernix-cli reach them too.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/formula.h"

namespace mernix {

// One printed row: its number (from 1) and the formula from the entered x.
struct SidePrint {
    std::uint8_t row;
    Formula fromEntered;
};

struct SideConversionTable {
    int rowCount;
    // rowCount groups of rowCount - 1 prints: group k - 1 for row k entered.
    std::span<const SidePrint> prints;

    // The prints for a number entered in row (from 1), in printing order.
    // Throws std::out_of_range for a row the table does not have.
    std::span<const SidePrint> printsFor(int enteredRow) const;
};

// Angular speed and angular acceleration: rows 1 radians, 2 revolutions,
// 3 degrees, 4 grads (per second, or per second squared).
const SideConversionTable& angularConversions();

// Data transfer rate: rows 1 to 8 are бит/с, Кбит/с, Мбит/с, Гбит/с, Б/с,
// КБ/с, МБ/с, ГБ/с.
const SideConversionTable& transferRateConversions();

}  // namespace mernix
