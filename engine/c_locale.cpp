#include "engine/c_locale.h"

#include <locale.h>
#include <stdlib.h>

namespace mernix {

namespace {

// Created once, on first use, and kept for the life of the process.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

long double strtoldC(const char* text) { return strtold_l(text, nullptr, cLocale()); }

}  // namespace mernix
