#include "engine/c_locale.h"

#include <cstdlib>

namespace mernix {

// mingw-w64 has no strtold_l. Its strtold (gdtoa, correctly rounded to the
// 80-bit format) reads the decimal point of the process locale, and the only
// Windows program, mernix-cli, never leaves the "C" locale it starts in: its
// grouping character comes from GetLocaleInfoEx, not from setlocale.
long double strtoldC(const char* text) { return std::strtold(text, nullptr); }

}  // namespace mernix
