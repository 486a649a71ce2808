// One length conversion as Enter runs it: parse, the to-base formula, 60
// from-base formulas and 60 texts handed to the value fields; by the tables
// and by the exact definitions, measured side by side.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

#include "bench/kept_texts.h"
#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/float_format.h"

namespace {

struct Request {
    mernix::Slot slot;
    const char* text;
};

// Different slots and magnitudes, so that no single path is measured.
constexpr Request kRequests[] = {
    {mernix::C1(1), "1"},     {mernix::C1(4), "42,195"},  {mernix::C3(7), "26,2"},    {mernix::H1(2), "1,5e3"},
    {mernix::C2(5), "632,8"}, {mernix::C1(13), "0,0001"}, {mernix::C3(13), "-17,25"}, {mernix::H2(2), "3"},
};

void lengthConversions(benchmark::State& state, mernix::Definitions set) {
    const mernix::DisplayFormat format = mernix::kDefaultDisplayFormat;
    mernix::Conversion conversion;
    mernix::bench::KeptTexts fields;
    std::size_t i = 0;
    for (auto _ : state) {
        const Request& r = kRequests[i];
        conversion.enter(1, r.slot, r.text, fields, format, set);
        benchmark::DoNotOptimize(conversion.BaseValue);
        i = (i + 1) % std::size(kRequests);
    }
    state.SetItemsProcessed(state.iterations() * 60);  // texts printed
}
void BM_LengthConversion(benchmark::State& state) { lengthConversions(state, mernix::Definitions::Tables); }
BENCHMARK(BM_LengthConversion);

void BM_LengthConversionExact(benchmark::State& state) { lengthConversions(state, mernix::Definitions::Exact); }
BENCHMARK(BM_LengthConversionExact);

}  // namespace
