// The conversions of the side windows, without any toolkit. Each window has
// a table: for the row the user entered a number in, the other rows in the
// order they are printed, each with its formula written step by step in
// extended precision.
#pragma once

#include <functional>

namespace mernix {

// Receives each computed value (row counted from 1) as soon as it is known.
using PrintRow = std::function<void(int row, long double value)>;

// Angular speed and angular acceleration: rows 1 radians, 2 revolutions,
// 3 degrees, 4 grads. Throws ArithmeticError at the first value out of
// range; the rows printed before it keep their values.
void ConvertAngular(int enteredRow, long double x, const PrintRow& print);

// Data transfer rate: rows 1 to 8 are бит/с, Кбит/с, Мбит/с, Гбит/с, Б/с,
// КБ/с, МБ/с, ГБ/с. Errors as ConvertAngular.
void ConvertTransferRate(int enteredRow, long double x, const PrintRow& print);

}  // namespace mernix
