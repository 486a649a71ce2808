// The inputs the benchmarks share: long doubles of mixed magnitude with
// full 64-bit significands (what a conversion's divisions produce), and
// length requests for the batch.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace mernix::bench {

// Values m × 2^e with a random 64-bit significand, |e| up to 200 (about
// 1e-60 to 1e60) and a random sign; fixed seed, so every run measures the
// same numbers.
inline std::vector<long double> mixedMagnitudeValues(std::size_t count) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> exponent(-200, 200);
    std::vector<long double> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t m = random() | (std::uint64_t{1} << 63);
        long double v = static_cast<long double>(m);  // exact: 64 bits fit
        v = ldexpl(v, exponent(random) - 63);
        values.push_back((random() & 1) ? -v : v);
    }
    return values;
}

}  // namespace mernix::bench
