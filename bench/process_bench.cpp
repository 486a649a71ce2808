// Times whole processes: `mernix-cli convert --batch` on 10,000 length
// requests against the plain snprintf program on the same input, and the
// start-up of mernix-cli. The runs alternate, so that a neighbour's load
// falls on both sides alike, and the medians are reported with their ratio.
//
//   process_bench [rounds] [startup-runs]
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "catalogue/catalogue.h"

using mernix::bench::median;
using mernix::bench::runOnce;
using mernix::bench::Timing;

namespace {

constexpr int kRequests = 10000;

// 10,000 requests over all 60 length units, with values from 1e-20 to 1e20
// written with the decimal comma: the same file feeds both programs.
std::string writeRequests(const std::string& dir) {
    const std::string path = dir + "/requests.tsv";
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::mt19937 random(42);
    const auto units = mernix::unitsInFillOrder(1);
    for (int i = 0; i < kRequests; ++i) {
        const mernix::UnitRow* unit = units[random() % units.size()];
        const unsigned whole = random() % 1000;
        const unsigned fraction = random() % 1000000;
        const int exponent = static_cast<int>(random() % 41) - 20;
        std::fprintf(f, "1\t%s\t%u,%06ue%d\n", mernix::slotToString(unit->slot).c_str(), whole, fraction, exponent);
    }
    std::fclose(f);
    return path;
}

long countLines(const std::string& path, long* valueRows) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    long lines = 0, rows = 0;
    char buf[512];
    while (f && std::fgets(buf, sizeof buf, f)) {
        ++lines;
        if (std::strchr(buf, '\t')) ++rows;
    }
    if (f) std::fclose(f);
    *valueRows = rows;
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    const int startupRuns = argc > 2 ? std::max(3, std::atoi(argv[2])) : 300;
    const std::string cli = MERNIX_CLI_PATH;
    const std::string baseline = BATCH_BASELINE_PATH;

    const char* tmp = std::getenv("TMPDIR");
    std::string dirPattern = std::string(tmp && *tmp ? tmp : P_tmpdir) + "/mernix-bench-XXXXXX";
    std::vector<char> dirBuf(dirPattern.begin(), dirPattern.end());
    dirBuf.push_back('\0');
    if (!mkdtemp(dirBuf.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string dir = dirBuf.data();
    const std::string requests = writeRequests(dir);
    const std::string cliOut = dir + "/cli.out";
    const std::string baselineOut = dir + "/baseline.out";

    // Both print one row per value and one empty line per request.
    runOnce({cli, "convert", "--batch"}, requests.c_str(), cliOut.c_str());
    runOnce({baseline}, requests.c_str(), baselineOut.c_str());
    long cliRows = 0, baselineRows = 0;
    const long cliLines = countLines(cliOut, &cliRows);
    const long baselineLines = countLines(baselineOut, &baselineRows);
    std::printf("values printed: mernix-cli %ld, baseline %ld (lines %ld and %ld)\n", cliRows, baselineRows, cliLines,
                baselineLines);
    if (cliRows != baselineRows || cliRows != 60L * kRequests) {
        std::fprintf(stderr, "the two programs did not print the same number of values\n");
        return 1;
    }

    std::vector<Timing> cliRuns, baselineRuns;
    for (int r = 0; r < rounds; ++r) {
        cliRuns.push_back(runOnce({cli, "convert", "--batch"}, requests.c_str(), "/dev/null"));
        baselineRuns.push_back(runOnce({baseline}, requests.c_str(), "/dev/null"));
    }
    const Timing c = median(cliRuns);
    const Timing b = median(baselineRuns);
    const double values = 60.0 * kRequests;
    std::printf("\nbatch of %d length requests (%.0f values), medians of %d alternating runs:\n", kRequests, values,
                rounds);
    std::printf("  %-34s wall %8.1f ms  cpu %8.1f ms  %6.2f M values/s (wall)  %6.2f M values/s (cpu)\n",
                "mernix-cli convert --batch", c.wallSeconds * 1e3, c.cpuSeconds * 1e3, values / c.wallSeconds / 1e6,
                values / c.cpuSeconds / 1e6);
    std::printf("  %-34s wall %8.1f ms  cpu %8.1f ms  %6.2f M values/s (wall)  %6.2f M values/s (cpu)\n",
                "snprintf baseline", b.wallSeconds * 1e3, b.cpuSeconds * 1e3, values / b.wallSeconds / 1e6,
                values / b.cpuSeconds / 1e6);
    std::printf("  mernix-cli is %.2fx as fast as the baseline (wall), %.2fx (cpu)\n", b.wallSeconds / c.wallSeconds,
                b.cpuSeconds / c.cpuSeconds);

    std::vector<Timing> version, one, trueRuns;
    for (int r = 0; r < startupRuns; ++r) {
        version.push_back(runOnce({cli, "--version"}, "/dev/null", "/dev/null"));
        one.push_back(runOnce({cli, "convert", "--category", "1", "--slot", "C1:1", "1"}, "/dev/null", "/dev/null"));
        trueRuns.push_back(runOnce({"/bin/true"}, "/dev/null", "/dev/null"));
    }
    const Timing v = median(version), o = median(one), t = median(trueRuns);
    std::printf("\nstart-up, medians of %d alternating runs (fork, exec, run, exit):\n", startupRuns);
    std::printf("  %-44s wall %6.2f ms  cpu %6.2f ms\n", "mernix-cli --version", v.wallSeconds * 1e3,
                v.cpuSeconds * 1e3);
    std::printf("  %-44s wall %6.2f ms  cpu %6.2f ms\n", "mernix-cli convert --category 1 --slot C1:1 1",
                o.wallSeconds * 1e3, o.cpuSeconds * 1e3);
    std::printf("  %-44s wall %6.2f ms  cpu %6.2f ms\n", "/bin/true (the cost of starting any process)",
                t.wallSeconds * 1e3, t.cpuSeconds * 1e3);

    std::remove(requests.c_str());
    std::remove(cliOut.c_str());
    std::remove(baselineOut.c_str());
    rmdir(dir.c_str());
    return 0;
}
