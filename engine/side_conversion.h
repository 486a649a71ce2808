// Runs a side window's conversion table: the rows printed for a number
// entered in one row, each checked for overflow as it is computed. No Qt.
#pragma once

#include <functional>

#include "catalogue/definitions.h"
#include "catalogue/side_conversions.h"

namespace mernix {

// Receives each computed value (row counted from 1) as soon as it is known.
using PrintRow = std::function<void(int row, long double value)>;

// Prints the other rows of table for x entered in enteredRow, in the
// table's order. Throws ArithmeticError at the first value out of range;
// the rows printed before it keep their values. std::out_of_range for a row
// the table does not have.
void ConvertSide(const SideConversionTable& table, int enteredRow, long double x, const PrintRow& print);

// The two tables' conversions by name: the tables, or the chosen set of
// definitions.
void ConvertAngular(int enteredRow, long double x, const PrintRow& print);
void ConvertTransferRate(int enteredRow, long double x, const PrintRow& print);
void ConvertAngular(int enteredRow, long double x, const PrintRow& print, Definitions definitions);
void ConvertTransferRate(int enteredRow, long double x, const PrintRow& print, Definitions definitions);

}  // namespace mernix
