#include "engine/number_parser.h"

#include <cmath>
#include <string>

#include "engine/c_locale.h"
#include "engine/errors.h"

namespace mernix {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<long double> parseNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    // The grammar is checked here; what reaches the C library is a plain
    // C-locale text such as "-12.5e3".
    std::string c;
    c.reserve(n + 4);
    if (i < n && (text[i] == '+' || text[i] == '-')) c.push_back(text[i++]);
    const std::size_t intStart = i;
    while (i < n && isDigit(text[i])) ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);
    bool comma = false;
    std::string_view fracDigits;
    if (i < n && text[i] == ',') {
        comma = true;
        const std::size_t fracStart = ++i;
        while (i < n && isDigit(text[i])) ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && !comma) return std::nullopt;
    c.append(intDigits.empty() ? std::string_view("0") : intDigits);
    c.push_back('.');
    c.append(fracDigits);

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        char sign = '+';
        if (i < n && (text[i] == '+' || text[i] == '-')) sign = text[i++];
        const std::size_t expStart = i;
        while (i < n && isDigit(text[i])) ++i;
        if (i > expStart) {  // "1e" reads as 1
            c.push_back('e');
            c.push_back(sign);
            c.append(text.substr(expStart, i - expStart));
        }
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    const long double value = strtoldC(c.c_str());
    if (std::isinf(value)) return std::nullopt;
    return value;
}

long double StrToFloat(std::string_view text) {
    if (auto v = parseNumber(text)) return *v;
    throw ConversionError(text);
}

}  // namespace mernix
