// The C library's "C" locale as an object, for the conversions between text
// and number that must not follow the user's locale.
#pragma once

#include <locale.h>

namespace mernix {

// Created once, on first use, and kept for the life of the process.
locale_t cLocale();

}  // namespace mernix
