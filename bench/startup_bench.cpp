// Start-up to the first pixels: Мерникс's own main() (built with a probe that
// quits after the main window's first frame) against the bare Qt program
// showing the same widgets, run alternately as whole processes on the
// display Qt is given (run-window-bench.sh starts Xvfb at scale 1 and 2).
// Prints the medians of wall time, CPU time and peak resident memory.
//
//   startup_bench [runs]
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/process_timing.h"

int main(int argc, char** argv) {
    using mernix::bench::Timing;
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 40;
    const std::string mernix = MERNIX_FIRST_FRAME_PATH;
    const std::string bare = BARE_FIRST_FRAME_PATH;

    // One of each first, so that both start with the same warm caches.
    mernix::bench::runOnce({mernix}, "/dev/null", "/dev/null");
    mernix::bench::runOnce({bare}, "/dev/null", "/dev/null");
    std::vector<Timing> ours, theirs;
    for (int r = 0; r < runs; ++r) {
        ours.push_back(mernix::bench::runOnce({mernix}, "/dev/null", "/dev/null"));
        theirs.push_back(mernix::bench::runOnce({bare}, "/dev/null", "/dev/null"));
    }
    const Timing m = mernix::bench::median(ours);
    const Timing b = mernix::bench::median(theirs);
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    std::printf("start-up to the first frame, medians of %d alternating runs (QT_SCALE_FACTOR=%s):\n", runs,
                scale ? scale : "unset");
    std::printf("  %-22s wall %7.1f ms  cpu %7.1f ms  peak resident %5.1f MiB\n", "mernix", m.wallSeconds * 1e3,
                m.cpuSeconds * 1e3, m.maxResidentMiB);
    std::printf("  %-22s wall %7.1f ms  cpu %7.1f ms  peak resident %5.1f MiB\n", "bare Qt program",
                b.wallSeconds * 1e3, b.cpuSeconds * 1e3, b.maxResidentMiB);
    std::printf("  mernix takes %.3fx the bare program's time (wall), %.3fx (cpu); %+.1f MiB resident\n",
                m.wallSeconds / b.wallSeconds, m.cpuSeconds / b.cpuSeconds, m.maxResidentMiB - b.maxResidentMiB);
    // Each run against the bare run right after it: a spell of load on the
    // machine that lasts a few runs falls on both sides of a pair, where it
    // can shift one side's median more than the other's.
    std::vector<Timing> ratios;
    for (int r = 0; r < runs; ++r)
        ratios.push_back({ours[r].wallSeconds / theirs[r].wallSeconds, ours[r].cpuSeconds / theirs[r].cpuSeconds});
    const Timing paired = mernix::bench::median(ratios);
    std::printf("  median of the %d run-by-run ratios: %.3fx (wall), %.3fx (cpu); minor page faults %.0f against %.0f\n",
                runs, paired.wallSeconds, paired.cpuSeconds, m.minorFaults, b.minorFaults);
    return 0;
}
