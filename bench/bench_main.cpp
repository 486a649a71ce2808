// Runs the benchmarks with repetitions in random interleaving (so that a
// neighbour's load falls on both sides of a comparison alike) and ends with
// the ratios that docs/performance.md reports, taken from the medians of
// this one run.
#include <cstdio>

#include "bench/bench_report.h"

int main(int argc, char** argv) {
    mernix::bench::MedianKeeper reporter;
    if (!mernix::bench::runWithRepetitions(argc, argv, reporter)) return 1;

    std::printf("\nMedians of this run:\n");
    mernix::bench::printSpeedup(reporter, "BM_FloatToStrF_General15", "BM_Snprintf_15Lg",
                                "FloatToStrF (general, 15 digits) vs snprintf(\"%.15Lg\")");
    mernix::bench::printSpeedup(reporter, "BM_FloatToStrF_Default", "BM_Snprintf_15Lg",
                                "FloatToStrF (general, 5 digits) vs snprintf(\"%.15Lg\")");
    if (const auto c = reporter.medians.find("BM_LengthConversion"); c != reporter.medians.end())
        std::printf("One length conversion (parse, 60 formulas, 60 texts)\n  cpu  %.2f us\n  wall %.2f us\n",
                    c->second.cpuNs / 1e3, c->second.wallNs / 1e3);
    mernix::bench::printSlowdown(reporter, "BM_LengthConversionExact", "BM_LengthConversion",
                                 "One length conversion by the exact definitions vs by the tables");
    const auto search = reporter.medians.find("BM_UnitSearchKeystroke");
    const auto enter = reporter.medians.find("BM_LengthConversion");
    if (search != reporter.medians.end() && enter != reporter.medians.end())
        std::printf(
            "Search of all 606 unit names per keystroke, as a share of one Enter in length\n"
            "  cpu  %.2f (%.2f us against %.2f us)\n  wall %.2f (%.2f us against %.2f us)\n",
            search->second.cpuNs / enter->second.cpuNs, search->second.cpuNs / 1e3, enter->second.cpuNs / 1e3,
            search->second.wallNs / enter->second.wallNs, search->second.wallNs / 1e3, enter->second.wallNs / 1e3);
    const auto query = reporter.medians.find("BM_DesktopSearchQuery");
    if (query != reporter.medians.end() && enter != reporter.medians.end())
        std::printf(
            "One desktop search query (results and their metas), as a share of one Enter in length\n"
            "  cpu  %.2f (%.2f us against %.2f us; a desktop allows 5000 us)\n"
            "  wall %.2f (%.2f us against %.2f us)\n",
            query->second.cpuNs / enter->second.cpuNs, query->second.cpuNs / 1e3, enter->second.cpuNs / 1e3,
            query->second.wallNs / enter->second.wallNs, query->second.wallNs / 1e3, enter->second.wallNs / 1e3);
    if (const auto c = reporter.medians.find("BM_ClosestUnitNames"); c != reporter.medians.end())
        std::printf(
            "Five closest unit names to a misspelt one (edit distance to all 606)\n  cpu  %.2f us\n  wall %.2f us\n",
            c->second.cpuNs / 1e3, c->second.wallNs / 1e3);
    return 0;
}
