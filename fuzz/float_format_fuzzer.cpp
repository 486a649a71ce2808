// Any 80-bit pattern in any format: the text stays within its length, reads
// back as a number (grouping removed), within the rounding of its precision.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/float_format.h"
#include "engine/number_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 13) return 0;
    long double v = 0;
    std::memcpy(&v, data, 10);
    const auto format = mernix::kFloatFormats[data[10] % mernix::kFloatFormatCount];
    const int precision = static_cast<int>(static_cast<std::int8_t>(data[11]));
    const int digits = static_cast<int>(static_cast<std::int8_t>(data[12]));

    const std::string text = mernix::FloatToStrF(v, format, precision, digits, "_");
    if (text.size() > mernix::kMaxFloatTextBytes) std::abort();
    const auto kind = mernix::classifyExtended(v);
    const bool special = kind == mernix::ExtendedClass::Infinite || kind == mernix::ExtendedClass::NotANumber;
    if (text == "INF" || text == "-INF" || text == "NAN") {
        if (!special) std::abort();
        return 0;
    }
    if (special) std::abort();
    if (kind == mernix::ExtendedClass::BelowNormal) {
        // Zero and everything below the normal range print as an unsigned zero.
        if (text.find_first_not_of("0,+E") != std::string::npos) std::abort();
        return 0;
    }

    std::string plain;
    for (char c : text)
        if (c != '_') plain.push_back(c);
    const auto back = mernix::parseNumber(plain);
    if (!back) {
        // A rounding up at the very top of the range may print a value
        // beyond it; nothing else may fail to read back.
        if (std::fabs(v) < 1e4932L) std::abort();
        return 0;
    }
    // Digits kept: at most the precision (2..18), fewer in fixed notation.
    const int p = precision < 2 ? 2 : precision > 18 ? 18 : precision;
    const long double a = std::fabs(v);
    const long double diff = std::fabs(*back - v);
    // No default: a new notation must say how far its text may lie.
    switch (format) {
        case mernix::FloatFormat::ffGeneral:
        case mernix::FloatFormat::ffExponent: {
            // Half a unit in the last kept digit plus half a unit in the 18th
            // (the digits are rounded twice), both at most 10 × |v| in scale.
            const long double bound =
                a * (0.5L * std::pow(10.0L, static_cast<long double>(1 - p)) + 0.5e-17L) * 1.0000001L + 1e-4930L;
            if (a >= 3.4e-4932L && diff > bound) std::abort();
            break;
        }
        case mernix::FloatFormat::ffFixed:
        case mernix::FloatFormat::ffNumber:
            if (digits >= 0 && digits <= 18) {
                const long double bound = (std::max(a * std::pow(10.0L, static_cast<long double>(1 - p)),
                                                    std::pow(10.0L, static_cast<long double>(-digits))) +
                                           a * 0.5e-17L) *
                                          1.0000001L;
                if (a >= 3.4e-4932L && diff > bound) std::abort();
            }
            break;
    }
    if (std::signbit(*back) != std::signbit(v) && *back != 0) std::abort();
    return 0;
}
