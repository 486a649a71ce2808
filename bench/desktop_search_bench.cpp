// The desktop search service's work for one query, without the bus: the
// phrase read and answered with its other readings (GetInitialResultSet, or
// KRunner's Match), then each result read back from its identifier and
// converted again (GetResultMetas). docs/performance.md compares it with one
// Enter in length (BM_LengthConversion) and with the 5 ms a desktop allows,
// and a quantity of several parts, or an answer in several units, with a
// simple phrase of the same run (BM_OnePhrase).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "desktop_search/phrase_answer.h"
#include "desktop_search/search_result_id.h"

namespace {

// Phrases with and without a to-unit, an ambiguous word, two categories,
// no phrase at all, and a long text.
const std::vector<std::string>& queries() {
    static const std::vector<std::string> q = {
        "3 аршина в метрах",   "5 футов в см",  "1,5 пуда в кг",   "2 вершка",           "10 км/ч в узлах", "1 фунт",
        "2 морских мили в км", "5 метров в кг", "погода в Москве", std::string(300, 'x')};
    return q;
}

// What the service does for one query: the answer's rows, then each row's
// meta read back from its identifier. Returns how many metas were found.
std::size_t answerWithMetas(std::string_view phrase, const mernix::DisplayFormat& format) {
    std::size_t results = 0;
    const mernix::PhraseAnswer answer = mernix::answerPhrase(phrase, format);
    for (const mernix::PhraseAnswerLine& line : mernix::answerRows(answer, format)) {
        const auto result = mernix::readSearchResultId(mernix::searchResultId(line, line.number, line.asked));
        if (!result) continue;
        const auto meta = mernix::searchResultLine(*result, format);
        results += meta ? 1 : 0;
        benchmark::DoNotOptimize(meta);
    }
    return results;
}

void BM_DesktopSearchQuery(benchmark::State& state) {
    const mernix::DisplayFormat format = mernix::kDefaultDisplayFormat;
    benchmark::DoNotOptimize(mernix::answerPhrase("1 м", format).lines.size());  // indexes built on first use
    std::size_t i = 0;
    std::size_t results = 0;
    for (auto _ : state) {
        results += answerWithMetas(queries()[i], format);
        i = (i + 1) % queries().size();
    }
    state.counters["results/query"] =
        benchmark::Counter(static_cast<double>(results) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DesktopSearchQuery);

// One phrase answered with its metas, again and again.
void BM_OnePhrase(benchmark::State& state, const char* phrase) {
    const mernix::DisplayFormat format = mernix::kDefaultDisplayFormat;
    benchmark::DoNotOptimize(mernix::answerPhrase("1 м", format).lines.size());  // indexes built on first use
    std::size_t results = 0;
    for (auto _ : state) {
        results += answerWithMetas(phrase, format);
    }
    if (results == 0) state.SkipWithError("the phrase has no answer");
}
BENCHMARK_CAPTURE(BM_OnePhrase, simple, "3 аршина в метрах");
BENCHMARK_CAPTURE(BM_OnePhrase, compound, "2 аршина 5 вершков в см");
BENCHMARK_CAPTURE(BM_OnePhrase, compound_three_parts, "1 сажень 2 аршина 3 вершка в м");
BENCHMARK_CAPTURE(BM_OnePhrase, mixed_out, "1,83 м в саженях, аршинах и вершках");
BENCHMARK_CAPTURE(BM_OnePhrase, feet_and_inches, "5'3\" in feet and inches");

}  // namespace
