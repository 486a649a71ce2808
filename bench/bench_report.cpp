#include "bench/bench_report.h"

#include <cstdio>

namespace mernix::bench {

namespace {

double factorToNs(benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond: return 1;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kSecond: return 1e9;
    }
    return 1;
}

}  // namespace

void MedianKeeper::ReportRuns(const std::vector<Run>& runs) {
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

bool runWithRepetitions(int argc, char** argv, MedianKeeper& reporter) {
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
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

void printSpeedup(const MedianKeeper& k, const char* ours, const char* baseline, const char* what) {
    const auto a = k.medians.find(ours);
    const auto b = k.medians.find(baseline);
    if (a == k.medians.end() || b == k.medians.end()) return;
    std::printf("%s\n  cpu  %6.2fx faster (%.1f ns against %.1f ns)\n  wall %6.2fx faster (%.1f ns against %.1f ns)\n",
                what, b->second.cpuNs / a->second.cpuNs, a->second.cpuNs, b->second.cpuNs,
                b->second.wallNs / a->second.wallNs, a->second.wallNs, b->second.wallNs);
}

void printSlowdown(const MedianKeeper& k, const char* ours, const char* baseline, const char* what) {
    const auto a = k.medians.find(ours);
    const auto b = k.medians.find(baseline);
    if (a == k.medians.end() || b == k.medians.end()) return;
    std::printf(
        "%s\n  cpu  %6.3fx the baseline (%.2f us against %.2f us)\n"
        "  wall %6.3fx the baseline (%.2f us against %.2f us)\n",
        what, a->second.cpuNs / b->second.cpuNs, a->second.cpuNs / 1e3, b->second.cpuNs / 1e3,
        a->second.wallNs / b->second.wallNs, a->second.wallNs / 1e3, b->second.wallNs / 1e3);
}

}  // namespace mernix::bench
