// The number parser accepts exactly the grammar of the value fields, and
// where the value is easy to know independently it is exactly that value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "engine/number_parser.h"

namespace {

const std::regex& grammar() {
    static const std::regex re("^ *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([eE][+-]?[0-9]*)? *$");
    return re;
}

// For short texts: the digits as an integer (exact below 2^64) scaled by
// an exact power of ten in one rounded operation.
bool simpleValue(const std::string& text, long double& out) {
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0, exponent = 0;
    bool negative = false, inFraction = false, inExponent = false, expNegative = false;
    for (char c : text) {
        if (c == ' ') continue;
        if (inExponent) {
            if (c == '-')
                expNegative = true;
            else if (c >= '0' && c <= '9') {
                exponent = exponent * 10 + (c - '0');
                if (exponent > 1000) return false;
            }
            continue;
        }
        if (c == '-')
            negative = true;
        else if (c == ',')
            inFraction = true;
        else if (c == 'e' || c == 'E')
            inExponent = true;
        else if (c >= '0' && c <= '9') {
            if (++digits > 18) return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (inFraction) ++fraction;
        }
    }
    const int scale = (expNegative ? -exponent : exponent) - fraction;
    if (scale < -27 || scale > 27) return false;
    long double power = 1.0L;
    for (int i = 0; i < std::abs(scale); ++i) power *= 10.0L;  // exact up to 10^27
    long double v = static_cast<long double>(mantissa);
    v = scale >= 0 ? v * power : v / power;
    out = negative ? -v : v;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 200) return 0;  // std::regex recursion stays shallow
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = mernix::parseNumber(text);
    const bool matches = std::regex_match(text, grammar());
    if (value.has_value() && !matches) std::abort();  // accepted outside the grammar
    if (!value.has_value() && matches) {
        // Only a value beyond the extended range may be refused.
        long double v = 0;
        if (simpleValue(text, v)) std::abort();
        return 0;
    }
    long double expected = 0;
    if (value && simpleValue(text, expected) && *value != expected && !(*value == 0 && expected == 0)) std::abort();
    return 0;
}
