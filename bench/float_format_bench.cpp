// FloatToStrF against glibc's printf on the same long doubles. Both write
// into a caller's buffer; the ratio is what docs/performance.md reports.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "bench_values.h"
#include "engine/float_format.h"

namespace {

const std::vector<long double>& values() {
    static const std::vector<long double> v = mernix::bench::mixedMagnitudeValues(4096);
    return v;
}

// glibc's "%.15Lg": 15 significant digits, the nearest printf form of
// FloatToStr's general notation (it prints a full stop, not a comma, and
// rounds near-ties differently, so it is a speed reference only).
void BM_Snprintf_15Lg(benchmark::State& state) {
    const auto& v = values();
    char buf[64];
    std::size_t i = 0;
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%.15Lg", v[i]);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buf);
        i = (i + 1) & 4095;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Snprintf_15Lg);

void formatEachValue(benchmark::State& state, mernix::FloatFormat format, int precision, int digits,
                     std::string_view groupSeparator = {}) {
    const auto& v = values();
    char buf[mernix::kMaxFloatTextBytes];
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t n = mernix::FloatToStrF(buf, v[i], format, precision, digits, groupSeparator);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buf);
        i = (i + 1) & 4095;
    }
    state.SetItemsProcessed(state.iterations());
}

// Same settings as FloatToStr: general notation, precision 15, digits 0.
void BM_FloatToStrF_General15(benchmark::State& state) {
    formatEachValue(state, mernix::FloatFormat::ffGeneral, 15, 0);
}
BENCHMARK(BM_FloatToStrF_General15);

// The window's default display (general, precision 5, digits 3).
void BM_FloatToStrF_Default(benchmark::State& state) { formatEachValue(state, mernix::FloatFormat::ffGeneral, 5, 3); }
BENCHMARK(BM_FloatToStrF_Default);

// The number notation with the widest fraction and a three-byte grouping
// character: the longest texts the window prints.
void BM_FloatToStrF_Number16x15(benchmark::State& state) {
    formatEachValue(state, mernix::FloatFormat::ffNumber, 16, 15, "\u202F");
}
BENCHMARK(BM_FloatToStrF_Number16x15);

}  // namespace
