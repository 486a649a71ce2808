// The powers e^(k·ln a) of the catalogue, as 80-bit results.
//
// The rows of area, volume, moment of inertia and section modulus convert
// through e^(k·ln a) with a length factor a and k = 3 or 4. Their digits are
// those of glibc's x87 logl and expl run at run time on Linux (not the
// correctly rounded powers, nor gcc's compile-time folding, which differ in
// the last bits). Every power takes catalogue constants only, so their
// results are kept here once: the printed digits then depend on no C
// library's expl/logl (mingw's differ from glibc's in the last bit, and a
// glibc release may change them). tests/catalogue checks each value on
// Linux against expl(k * logl(a)) computed at run time.
//
// A new power in a formula needs its row here: the builders mulPower and
// divPower refuse, at compile time, a pair the table does not hold.
#pragma once

#include <cstddef>

namespace mernix {

struct TabledPower {
    long double k;
    long double a;
    long double value;  // e^(k·ln a) as glibc's run-time logl and expl give it
};

inline constexpr TabledPower kTabledPowers[] = {
    {3.0L, 0.000001L, 0x9.392ee8e921d5cffp-63L},
    {3.0L, 0.001L, 0x8.9705f4136b4a593p-33L},
    {3.0L, 0.01L, 0x8.637bd05af6c69b9p-23L},
    {3.0L, 0.0254L, 0x8.976f3b4e0c591e3p-19L},
    {3.0L, 0.1L, 0x8.3126e978d4fdf3dp-13L},
    {3.0L, 0.201168L, 0x8.561beda01905808p-10L},
    {3.0L, 0.3048L, 0xe.7f8bb413b4d662dp-9L},
    {3.0L, 5.0292L, 0xf.e67d74d404b986ap+3L},
    {3.0L, 10.0L, 0xf.9fffffffffffffdp+6L},
    {3.0L, 20.1168L, 0xf.e67d74d404b9873p+9L},
    {3.0L, 185.2L, 0xc.1da6c6a7ef9db2cp+19L},
    {3.0L, 201.168L, 0xf.871684170c9d2ddp+19L},
    {3.0L, 1000.0L, 0xe.e6b280000000006p+26L},
    {3.0L, 1609.344L, 0xf.871684170c9d2e3p+28L},
    {3.0L, 1852.0L, 0xb.d4f4de000000012p+29L},
    {3.0L, 4828.032L, 0xd.19faff7372a4a06p+33L},
    {3.0L, 1000000.0L, 0xd.e0b6b3a7640000cp+56L},
    {3.0L, 1000000000.0L, 0xc.ecb8f27f4200f4bp+86L},
    {4.0L, 0.000001L, 0x9.abe14cd44753b3bp-83L},
    {4.0L, 0.001L, 0x8.cbccc096f5088c1p-43L},
    {4.0L, 0.01L, 0xa.bcc77118461cefbp-30L},
    {4.0L, 0.0254L, 0xd.f76695a76cf4cf7p-25L},
    {4.0L, 0.1L, 0xd.1b71758e219652bp-17L},
    {4.0L, 0.201168L, 0xd.6a8402bcf879defp-13L},
    {4.0L, 0.3048L, 0x8.d68eeab3f2f2eb8p-10L},
    {4.0L, 5.0292L, 0x9.fee9e04ac3888c6p+6L},
    {4.0L, 10.0L, 0x9.c40000000000001p+10L},
    {4.0L, 20.1168L, 0x9.fee9e04ac3888c7p+14L},
    {4.0L, 201.168L, 0xc.33ac7e4b43b02f8p+27L},
    {4.0L, 1000.0L, 0xe.8d4a51000000012p+36L},
    {4.0L, 1609.344L, 0xc.33ac7e4b43b02eep+39L},
    {4.0L, 4828.032L, 0xf.71664fd741aafd9p+45L},
    {4.0L, 1000000.0L, 0xd.3c21bcecceda121p+76L},
    {4.0L, 1000000000.0L, 0xc.097ce7bc90715c8p+116L},
};

// The index of e^(k·ln a) in kTabledPowers; the table's size when the pair
// is not there.
constexpr std::size_t tabledPowerIndex(long double k, long double a) {
    std::size_t i = 0;
    for (const TabledPower& p : kTabledPowers) {
        if (p.k == k && p.a == a) return i;
        ++i;
    }
    return i;
}

}  // namespace mernix
