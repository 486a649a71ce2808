#include "engine/powers_of_ten.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/c_locale.h"

namespace mernix {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr int kTableSize = kMaxDecimalPower - kMinDecimalPower + 1;

struct PowerTable {
    long double value[kTableSize];
    bool ready[kTableSize];
};

// Zero-initialised at load time: no guard to check on every look-up, which
// the digit generation makes once or twice per printed value.
PowerTable powerTable;

// 10^k nearest in extended: exact products up to 10^27 (5^27 < 2^64), a
// single correctly rounded division for 10^-1 .. 10^-27, and the C
// library's correctly rounded conversion of "1e<k>" beyond.
long double computePower(int k) {
    if (k >= 0 && k <= 27) {
        long double p = 1.0L;
        for (int i = 0; i < k; ++i) p *= 10.0L;
        return p;
    }
    if (k < 0 && k >= -27) return 1.0L / computePower(-k);
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", k);
    return strtoldC(text);
}

// Little-endian multi-word unsigned integer, just enough for one comparison.
struct Big {
    std::vector<std::uint32_t> w;
    explicit Big(std::uint64_t v) {
        w.push_back(static_cast<std::uint32_t>(v));
        w.push_back(static_cast<std::uint32_t>(v >> 32));
        trim();
    }
    void trim() {
        while (!w.empty() && w.back() == 0) w.pop_back();
    }
    void mulSmall(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& x : w) {
            const std::uint64_t t = static_cast<std::uint64_t>(x) * m + carry;
            x = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) w.push_back(static_cast<std::uint32_t>(carry));
    }
    void mulPow5(int n) {
        while (n >= 13) {
            mulSmall(1220703125u);  // 5^13
            n -= 13;
        }
        std::uint32_t m = 1;
        while (n-- > 0) m *= 5;
        mulSmall(m);
    }
    void shiftLeft(int bits) {
        const int words = bits / 32;
        const int rest = bits % 32;
        if (rest) {
            std::uint32_t carry = 0;
            for (auto& x : w) {
                const std::uint32_t next = x >> (32 - rest);
                x = (x << rest) | carry;
                carry = next;
            }
            if (carry) w.push_back(carry);
        }
        w.insert(w.begin(), static_cast<std::size_t>(words), 0u);
    }
    friend int compare(const Big& a, const Big& b) {
        if (a.w.size() != b.w.size()) return a.w.size() < b.w.size() ? -1 : 1;
        for (std::size_t i = a.w.size(); i-- > 0;)
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
        return 0;
    }
};

}  // namespace

long double powerOfTen(int k) {
    if (k < kMinDecimalPower || k > kMaxDecimalPower) throw std::out_of_range("power of ten out of range");
    PowerTable& t = powerTable;
    const int i = k - kMinDecimalPower;
    if (!t.ready[i]) {
        t.value[i] = computePower(k);
        t.ready[i] = true;
    }
    return t.value[i];
}

int compareWithPowerOfTen(long double a, int k) {
    // a = m × 2^q with a 64-bit integer m; 10^k = 5^k × 2^k.
    int e = 0;
    const long double f = frexpl(a, &e);  // a = f × 2^e, 0.5 ≤ f < 1
    const auto m = static_cast<std::uint64_t>(ldexpl(f, 64));
    const int q = e - 64;
    if (k >= 0 && k <= 27) {
        const long double p = powerOfTen(k);  // exact
        return a < p ? -1 : a > p ? 1 : 0;
    }
    if (k < 0 && k >= -27) {
        // m × 5^j × 2^(q + j) against 1, with j = −k; m × 5^j < 2^127.
        UInt128 left = m;
        for (int i = 0; i < -k; ++i) left *= 5;
        const int s = q - k;
        if (s >= 0) return 1;
        if (-s >= 128) return -1;
        const UInt128 right = static_cast<UInt128>(1) << -s;
        return left < right ? -1 : left > right ? 1 : 0;
    }
    Big left(m);
    Big right(1);
    if (k >= 0)
        right.mulPow5(k);
    else
        left.mulPow5(-k);
    const int shift = q - k;  // remaining power of two on the left side
    if (shift >= 0)
        left.shiftLeft(shift);
    else
        right.shiftLeft(-shift);
    return compare(left, right);
}

}  // namespace mernix
