// Prints texts of the formatter for the reference model
// (format_reference.py): every unit of every category after conversions of
// several numbers, in the four notations at several precisions, and random
// 80-bit patterns of every kind.
//
// Line: HEX20 <TAB> format <TAB> precision <TAB> digits <TAB> text
// Last line: END <TAB> the number of texts printed
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/float_format.h"
#include "tests/recording_fields.h"

namespace {

using namespace mernix;

void printHex(long double v) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &v, 10);
    std::printf("%02X%02X", bytes[9], bytes[8]);
    for (int i = 7; i >= 0; --i) std::printf("%02X", bytes[i]);
}

unsigned long emitted = 0;  // texts printed, for the closing line

void emit(long double v, int format, int precision, int digits, std::string_view text) {
    ++emitted;
    printHex(v);
    std::printf("\t%d\t%d\t%d\t%.*s\n", format, precision, digits, static_cast<int>(text.size()), text.data());
}

struct Setting {
    int precision;
    int digits;
};
constexpr Setting kSettings[] = {{5, 3}, {2, 0}, {15, 0}, {16, 15}, {9, 5}};

// Every unit's text as the window shows it, checked through its value.
void dumpCatalogue() {
    const char* inputs[] = {"1", "0,1", "123,456", "1e-7", "5e10", "9,99995", "-2,5", "7e-300", "3e300"};
    for (int n = 1; n <= kCategoryCount; ++n) {
        for (const UnitRow* entered : unitsInFillOrder(n)) {
            for (const char* input : inputs) {
                for (int format = 0; format < kFloatFormatCount; ++format) {
                    for (const Setting& s : kSettings) {
                        Conversion conversion;
                        mernix::testing::RecordingFields fields;
                        try {
                            conversion.enter(n, entered->slot, input, fields,
                                             {kFloatFormats[format], static_cast<std::int16_t>(s.precision),
                                              static_cast<std::int16_t>(s.digits), "_"});
                        } catch (const std::exception&) {
                            continue;  // overflow: nothing more to print
                        }
                        for (const UnitRow* unit : unitsInFillOrder(n)) {
                            const long double v = evaluate(unit->fromBase, conversion.BaseValue);
                            emit(v, format, s.precision, s.digits, fields.texts[slotIndex(unit->slot)]);
                        }
                    }
                }
                if (entered != unitsInFillOrder(n).front()) break;  // all inputs in the base unit only
            }
        }
    }
}

// Random values: all exponents, denormals, values near powers of ten and
// near ties, with random settings.
void dumpRandom(unsigned count) {
    std::mt19937_64 rng(20261215);
    for (unsigned i = 0; i < count; ++i) {
        long double v;
        const unsigned kind = static_cast<unsigned>(rng() % 5);
        if (kind == 4) {
            // raw patterns: the x87 encodings that are not normal numbers too
            unsigned char bytes[16] = {};
            const std::uint64_t mant = rng();
            const std::uint16_t exp = static_cast<std::uint16_t>(rng() % 4 == 0 ? (rng() % 2 ? 0 : 0x7FFF) : rng());
            std::memcpy(bytes, &mant, 8);
            std::memcpy(bytes + 8, &exp, 2);
            std::memcpy(&v, bytes, sizeof v);
        } else if (kind == 0) {
            unsigned char bytes[16] = {};
            const std::uint64_t mant = rng() | (1ULL << 63);
            const std::uint16_t exp = static_cast<std::uint16_t>(rng() % 0x7FFF);
            std::memcpy(bytes, &mant, 8);
            std::memcpy(bytes + 8, &exp, 2);
            std::memcpy(&v, bytes, sizeof v);
            if (rng() % 2) v = -v;
        } else if (kind == 1) {
            // just around a power of ten
            const int k = static_cast<int>(rng() % 80) - 40;
            v = std::pow(10.0L, static_cast<long double>(k));
            for (int step = static_cast<int>(rng() % 7) - 3; step != 0; step += step > 0 ? -1 : 1)
                v = std::nextafter(v, step > 0 ? HUGE_VALL : 0.0L);
        } else if (kind == 2) {
            // decimal near-ties such as 2,00005 or 0,45
            const int digitsInValue = 1 + static_cast<int>(rng() % 17);
            long double scaled = static_cast<long double>(rng() % 100000000000000000ULL);
            v = (scaled + 0.5L) / std::pow(10.0L, static_cast<long double>(digitsInValue));
        } else {
            const long double u = std::ldexp(static_cast<long double>(rng()), -64);
            v = u * std::pow(10.0L, static_cast<long double>(static_cast<int>(rng() % 40) - 20));
        }
        const int format = static_cast<int>(rng() % kFloatFormatCount);
        const int precision = static_cast<int>(rng() % 20);   // 0..19 (clamped to 2..18)
        const int digits = static_cast<int>(rng() % 21) - 1;  // -1..19
        emit(v, format, precision, digits, FloatToStrF(v, kFloatFormats[format], precision, digits, "_"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned randomCount = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 20000;
    dumpCatalogue();
    dumpRandom(randomCount);
    // The reader checks that every text came: a dump that ends early lacks this line.
    std::printf("END\t%lu\n", emitted);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
