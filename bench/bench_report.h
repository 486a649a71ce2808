// What every benchmark program here shares: repetitions in random
// interleaving (so that a neighbour's load falls on both sides of a
// comparison alike) and the medians of the run, from which the ratios in
// docs/performance.md are taken.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace mernix::bench {

struct Median {
    double wallNs;
    double cpuNs;  // the thread's own time: what a neighbour's load distorts least
};

class MedianKeeper : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Median> medians;
    void ReportRuns(const std::vector<Run>& runs) override;
};

// Runs the registered benchmarks 9 times each in random interleaving (flags
// on the command line win); false on an unknown flag.
bool runWithRepetitions(int argc, char** argv, MedianKeeper& reporter);

// "ours" against "baseline": how many times faster ours is.
void printSpeedup(const MedianKeeper& k, const char* ours, const char* baseline, const char* what);
// "ours" against "baseline": how many times the baseline's time ours takes.
void printSlowdown(const MedianKeeper& k, const char* ours, const char* baseline, const char* what);

}  // namespace mernix::bench
