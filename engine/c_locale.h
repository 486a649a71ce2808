// Reading a number text in the "C" locale's form (decimal point), whatever
// locale the process is in: the conversions between text and number must not
// follow the user's locale. The one place that knows how each platform does it.
#pragma once

namespace mernix {

// The long double nearest to a decimal text such as "-1.5e+3", correctly
// rounded; ±inf beyond the range. The text is validated by the caller.
long double strtoldC(const char* text);

}  // namespace mernix
