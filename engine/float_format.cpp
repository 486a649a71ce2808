#include "engine/float_format.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/group_separator.h"
#include "engine/powers_of_ten.h"

namespace mernix {

namespace {

// The sign, biased exponent and significand of an extended value, read
// from its encoding: cheaper than signbit and frexpl on the x87, and the
// FPU's own view of the encodings that are not normal numbers differs
// between compilers' classification code.
struct ExtendedParts {
    bool negative;
    int biasedExponent;
    std::uint64_t significand;
};

ExtendedParts partsOf(long double v) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof bytes);
    ExtendedParts parts{};
    std::memcpy(&parts.significand, bytes, 8);
    parts.biasedExponent = (static_cast<int>(bytes[9] & 0x7F) << 8) | bytes[8];
    parts.negative = (bytes[9] & 0x80) != 0;
    return parts;
}

}  // namespace

ExtendedClass classifyExtended(long double value) {
    const ExtendedParts parts = partsOf(value);
    const bool integerBit = (parts.significand >> 63) != 0;
    if (parts.biasedExponent == 0x7FFF) {
        const bool fractionZero = (parts.significand << 1) == 0;
        return integerBit && fractionZero ? ExtendedClass::Infinite : ExtendedClass::NotANumber;
    }
    if (parts.biasedExponent == 0) return ExtendedClass::BelowNormal;       // zero, denormals, pseudo-denormals
    return integerBit ? ExtendedClass::Normal : ExtendedClass::NotANumber;  // unnormals are invalid operands
}

namespace {

constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

// |a| × 10^(18 − E), as one multiplication by the extended value nearest the
// power; below about 1e-4913 that power leaves the extended range, so the
// value is first lifted by 10^4900.
long double scaleTo18(long double a, int E) {
    const int k = 18 - E;
    if (k > kMaxDecimalPower) return (a * powerOfTen(4900)) * powerOfTen(k - 4900);
    return a * powerOfTen(k);
}

// A guess of the decimal exponent E (10^(E−1) ≤ a < 10^E) of a positive
// a ≥ LDBL_MIN: a = 1.f × 2^(e − 16383), and log2(1.f) ≈ f + 0.043
// (within 0.043), so the guess is off by at most one and only close to a
// power of ten.
int decimalExponentGuess(const ExtendedParts& parts) {
    // A pseudo-denormal (exponent field 0, integer bit set) has the scale
    // of exponent 1.
    const int biased = parts.biasedExponent == 0 ? 1 : parts.biasedExponent;
    // In fixed point with 20 fraction bits: log2(a) ≈ e − 16383 + f + 0.043,
    // times log10(2) ≈ 315653 / 2^20; the arithmetic shift floors.
    const std::int64_t log2a = (static_cast<std::int64_t>(biased - 16383) << 20) +
                               static_cast<std::int64_t>((parts.significand << 1) >> 44) + 45089;
    return static_cast<int>((log2a * 315653) >> 40) + 1;
}

// p rounded to the nearest integer, ties to even: one x87 store in the
// default rounding mode, as rintl followed by a conversion; p < 2^63.
inline std::int64_t roundToInteger(long double p) {
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(p) : "st");
    return r;
}

// The nine decimal digits of v < 10^9, leading zeros included.
void writeNineDigits(std::uint32_t v, std::uint8_t* out) {
    for (int i = 7; i >= 1; i -= 2) {
        const std::uint32_t pair = v % 100;
        v /= 100;
        out[i] = static_cast<std::uint8_t>(pair / 10);
        out[i + 1] = static_cast<std::uint8_t>(pair % 10);
    }
    out[0] = static_cast<std::uint8_t>(v);
}

}  // namespace

DecimalDigits decimalDigits18(long double value) {
    DecimalDigits r{};
    const long double a = fabsl(value);
    if (!(a >= LDBL_MIN)) return r;  // zero and values below the normal range
    const ExtendedParts parts = partsOf(value);
    r.negative = parts.negative;

    // First guess of E from the binary exponent and the leading significand
    // bits, then settle it on the product: a right E puts |a| × 10^(18 − E)
    // into [10^17, 10^18). Within one unit of either edge the product cannot
    // tell, and the exact comparison with the power of ten decides.
    int E = decimalExponentGuess(parts);
    long double p = 0;
    for (;;) {
        p = scaleTo18(a, E);
        if (p < 1e17L - 1) {
            --E;
        } else if (p >= 1e18L + 1) {
            ++E;
        } else if (p < 1e17L + 1) {
            if (compareWithPowerOfTen(a, E - 1) < 0)
                --E;
            else
                break;
        } else if (p >= 1e18L - 1) {
            if (compareWithPowerOfTen(a, E) >= 0)
                ++E;
            else
                break;
        } else {
            break;
        }
    }
    std::uint64_t u = static_cast<std::uint64_t>(roundToInteger(p));  // p < 10^18 + 1
    if (u >= kTen18) {
        u = kTen17;
        ++E;
    }
    // Two halves of nine digits each, taken two digits at a time in 32-bit
    // arithmetic: a chain of 18 64-bit divisions was most of the time here.
    writeNineDigits(static_cast<std::uint32_t>(u / 1000000000u), r.digit);
    writeNineDigits(static_cast<std::uint32_t>(u % 1000000000u), r.digit + 9);
    r.count = 18;
    r.exponent = E;
    return r;
}

namespace {

// Keeps n digits (n ≥ 0), rounding half up on digit n+1 alone, then drops
// trailing zeros. No digit left means zero.
void roundTo(DecimalDigits& d, int n) {
    if (n < d.count) {
        const bool up = d.digit[n] >= 5;
        d.count = n;
        if (up) {
            int i = n - 1;
            while (i >= 0 && d.digit[i] == 9) {
                d.digit[i] = 0;
                --i;
            }
            if (i >= 0) {
                ++d.digit[i];
            } else {
                d.digit[0] = 1;
                d.count = 1;
                ++d.exponent;
            }
        }
    }
    while (d.count > 0 && d.digit[d.count - 1] == 0) --d.count;
    if (d.count == 0) {
        d.exponent = 0;
        d.negative = false;
    }
}

struct Writer {
    char* out;
    std::size_t n = 0;
    void put(char c) { out[n++] = c; }
    void put(std::string_view s) {
        std::memcpy(out + n, s.data(), s.size());
        n += s.size();
    }
    void zeros(int count) {
        for (int i = 0; i < count; ++i) out[n++] = '0';
    }
    void digitAt(const DecimalDigits& d, int i) { put(i < d.count ? static_cast<char>('0' + d.digit[i]) : '0'); }
    // |e| with leading zeros up to minWidth characters when digits is 0..4.
    void exponentValue(int e, int digitsArg) {
        char buf[12];
        int len = 0;
        unsigned v = static_cast<unsigned>(e < 0 ? -e : e);
        do {
            buf[len++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        const int width = (digitsArg >= 0 && digitsArg <= 4) ? digitsArg : 0;
        for (int i = len; i < width; ++i) put('0');
        while (len > 0) put(buf[--len]);
    }
};

void writeGeneral(Writer& w, const DecimalDigits& d, int precision, int digitsArg) {
    const int E = d.exponent;
    if (E >= -3 && E <= precision) {
        if (E <= 0) {
            w.put('0');
            if (d.count > 0) {
                w.put(',');
                w.zeros(-E);
                for (int i = 0; i < d.count; ++i) w.digitAt(d, i);
            }
        } else {
            for (int i = 0; i < E; ++i) w.digitAt(d, i);
            if (d.count > E) {
                w.put(',');
                for (int i = E; i < d.count; ++i) w.digitAt(d, i);
            }
        }
        return;
    }
    w.digitAt(d, 0);
    if (d.count > 1) {
        w.put(',');
        for (int i = 1; i < d.count; ++i) w.digitAt(d, i);
    }
    w.put('E');
    if (E - 1 < 0) w.put('-');
    w.exponentValue(E - 1, digitsArg);
}

void writeExponent(Writer& w, const DecimalDigits& d, int precision, int digitsArg) {
    w.digitAt(d, 0);
    w.put(',');
    for (int i = 1; i < precision; ++i) w.digitAt(d, i);
    w.put('E');
    const int e = d.count == 0 ? 0 : d.exponent - 1;
    w.put(e < 0 ? '-' : '+');
    w.exponentValue(e, digitsArg);
}

// Whether a notation rounds to fraction digits within the precision (fixed,
// number) rather than to the precision alone (general, exponent).
bool roundsToFractionDigits(FloatFormat format) {
    switch (format) {
        case FloatFormat::ffGeneral:
        case FloatFormat::ffExponent: return false;
        case FloatFormat::ffFixed:
        case FloatFormat::ffNumber: return true;
    }
    return true;  // a value that names no notation
}

void writeFixed(Writer& w, const DecimalDigits& d, int digitsArg, std::string_view group) {
    const int E = d.exponent;
    if (E <= 0) {
        w.put('0');
    } else {
        for (int i = 0; i < E; ++i) {
            if (!group.empty() && i > 0 && (E - i) % 3 == 0) w.put(group);
            w.digitAt(d, i);
        }
    }
    if (digitsArg > 0) {
        const int fraction = std::min(digitsArg, static_cast<int>(kMaxTextDigits));
        w.put(',');
        int written = 0;
        int i = E > 0 ? E : 0;
        if (E < 0) {
            const int lead = std::min(-E, fraction);
            w.zeros(lead);
            written = lead;
        }
        for (; written < fraction; ++written, ++i) w.digitAt(d, i);
    }
}

}  // namespace

std::size_t FloatToStrF(char* out, long double value, FloatFormat format, int precision, int digits,
                        std::string_view groupSeparator) {
    Writer w{out};
    precision = std::clamp(precision, 2, 18);
    switch (classifyExtended(value)) {
        case ExtendedClass::Infinite:
            w.put(std::signbit(value) ? std::string_view("-INF") : std::string_view("INF"));
            return w.n;
        case ExtendedClass::NotANumber: w.put(std::string_view("NAN")); return w.n;
        case ExtendedClass::BelowNormal: value = 0.0L; break;
        case ExtendedClass::Normal: break;
    }

    DecimalDigits d = decimalDigits18(value);
    const bool fractionDigits = roundsToFractionDigits(format);
    if (d.count > 0) {
        if (!fractionDigits) {
            roundTo(d, precision);
        } else if (d.exponent + digits < 0) {
            d = DecimalDigits{};
        } else {
            roundTo(d, std::min(precision, d.exponent + digits));
        }
    }

    if (d.negative) w.put('-');
    // Fixed and number notation print in general notation once the integer
    // part needs more digits than the precision.
    const auto writeFixedOrGeneral = [&](std::string_view group) {
        if (d.exponent > precision)
            writeGeneral(w, d, precision, digits);
        else
            writeFixed(w, d, digits, group);
    };
    switch (format) {
        case FloatFormat::ffExponent: writeExponent(w, d, precision, digits); return w.n;
        case FloatFormat::ffGeneral: writeGeneral(w, d, precision, digits); return w.n;
        case FloatFormat::ffFixed: writeFixedOrGeneral({}); return w.n;
        case FloatFormat::ffNumber: writeFixedOrGeneral(firstUtf8Character(groupSeparator)); return w.n;
    }
    writeFixedOrGeneral({});  // a value that names no notation
    return w.n;
}

std::string FloatToStrF(long double value, FloatFormat format, int precision, int digits,
                        std::string_view groupSeparator) {
    char buf[kMaxFloatTextBytes];
    return std::string(buf, FloatToStrF(buf, value, format, precision, digits, groupSeparator));
}

std::size_t FloatToStrF(char* out, long double value, const DisplayFormat& format) {
    return FloatToStrF(out, value, format.format, format.precision, format.digits, format.groupSeparator);
}

std::string FloatToStrF(long double value, const DisplayFormat& format) {
    char buf[kMaxFloatTextBytes];
    return std::string(buf, FloatToStrF(buf, value, format));
}

std::string FloatToStr(long double value) { return FloatToStrF(value, FloatFormat::ffGeneral, 15, 0); }

}  // namespace mernix
