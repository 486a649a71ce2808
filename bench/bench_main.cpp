// Runs the benchmarks with repetitions in random interleaving (so that a
// neighbour's load falls on both sides of a comparison alike) and ends with
// the ratios that docs/performance.md reports, taken from the medians of
// this one run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Median {
    double wallNs;
    double cpuNs;  // the thread's own time: what a neighbour's load distorts least
};

class MedianKeeper : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Median> medians;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const Median m{run.GetAdjustedRealTime() * factorToNs(run.time_unit),
                           run.GetAdjustedCPUTime() * factorToNs(run.time_unit)};
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = m;
            else if (run.run_type == Run::RT_Iteration && !medians.contains(name))
                medians[name] = m;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double factorToNs(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1;
            case benchmark::kMicrosecond: return 1e3;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kSecond: return 1e9;
        }
        return 1;
    }
};

void printRatio(const MedianKeeper& k, const char* ours, const char* baseline, const char* what) {
    const auto a = k.medians.find(ours);
    const auto b = k.medians.find(baseline);
    if (a == k.medians.end() || b == k.medians.end()) return;
    std::printf("%s\n  cpu  %6.2fx faster (%.1f ns against %.1f ns)\n  wall %6.2fx faster (%.1f ns against %.1f ns)\n",
                what, b->second.cpuNs / a->second.cpuNs, a->second.cpuNs, b->second.cpuNs,
                b->second.wallNs / a->second.wallNs, a->second.wallNs, b->second.wallNs);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args{argv[0]};
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.push_back(repetitions);
    args.push_back(interleave);
    args.push_back(aggregates);
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);  // later flags win
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nMedians of this run:\n");
    printRatio(reporter, "BM_FloatToStrF_General15", "BM_Snprintf_15Lg",
               "FloatToStrF (general, 15 digits) vs snprintf(\"%.15Lg\")");
    printRatio(reporter, "BM_FloatToStrF_Default", "BM_Snprintf_15Lg",
               "FloatToStrF (general, 5 digits) vs snprintf(\"%.15Lg\")");
    if (const auto c = reporter.medians.find("BM_LengthConversion"); c != reporter.medians.end())
        std::printf("One length conversion (parse, 60 formulas, 60 texts)\n  cpu  %.2f us\n  wall %.2f us\n",
                    c->second.cpuNs / 1e3, c->second.wallNs / 1e3);
    const auto search = reporter.medians.find("BM_UnitSearchKeystroke");
    const auto enter = reporter.medians.find("BM_LengthConversion");
    if (search != reporter.medians.end() && enter != reporter.medians.end())
        std::printf(
            "Search of all 606 unit names per keystroke, as a share of one Enter in length\n"
            "  cpu  %.2f (%.2f us against %.2f us)\n  wall %.2f (%.2f us against %.2f us)\n",
            search->second.cpuNs / enter->second.cpuNs, search->second.cpuNs / 1e3, enter->second.cpuNs / 1e3,
            search->second.wallNs / enter->second.wallNs, search->second.wallNs / 1e3, enter->second.wallNs / 1e3);
    if (const auto c = reporter.medians.find("BM_ClosestUnitNames"); c != reporter.medians.end())
        std::printf(
            "Five closest unit names to a misspelt one (edit distance to all 606)\n  cpu  %.2f us\n  wall %.2f us\n",
            c->second.cpuNs / 1e3, c->second.wallNs / 1e3);
    return 0;
}
