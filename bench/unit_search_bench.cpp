// The search box's work per keystroke: one search of all 606 unit names
// (each keystroke searches afresh), and the closest names that mernix-cli
// offers for an unknown one. docs/performance.md compares the keystroke with
// one Enter in length (BM_LengthConversion).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalogue/unit_search.h"

namespace {

// What users type, one keystroke at a time: every prefix of these words,
// Cyrillic, mixed case, with "ё", a Latin look-alike and one that matches
// nothing, so that short (many hits) and long (few hits) queries both count.
std::vector<std::string> keystrokeQueries() {
    const char* const words[] = {"вершок", "Килограмм", "ёмкость", "KH/мм^2", "гал/мин", "Фригория", "абвгд"};
    std::vector<std::string> queries;
    for (const char* word : words) {
        const std::string text(word);
        for (std::size_t end = 1; end <= text.size(); ++end) {
            // Whole UTF-8 characters only: a keystroke adds a character.
            if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
            queries.push_back(text.substr(0, end));
        }
    }
    return queries;
}

void BM_UnitSearchKeystroke(benchmark::State& state) {
    const std::vector<std::string> queries = keystrokeQueries();
    benchmark::DoNotOptimize(mernix::findUnits("метр"));  // the name keys are built on first use
    std::size_t i = 0;
    std::size_t hits = 0;
    for (auto _ : state) {
        const std::vector<mernix::UnitHit> found = mernix::findUnits(queries[i]);
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
        i = (i + 1) % queries.size();
    }
    state.counters["hits/keystroke"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mernix::totalUnitCount()));
}
BENCHMARK(BM_UnitSearchKeystroke);

void BM_ClosestUnitNames(benchmark::State& state) {
    const char* const misspelt[] = {"аршн", "киллограм", "метрр", "фригоия", "kh/мм2"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mernix::closestUnits(misspelt[i], 5).data());
        i = (i + 1) % std::size(misspelt);
    }
}
BENCHMARK(BM_ClosestUnitNames);

}  // namespace
