// Runs a program as a whole process and times it from the parent: wall
// time, the child's CPU time, its peak resident memory and its minor page
// faults.
#pragma once

#include <string>
#include <vector>

namespace mernix::bench {

struct Timing {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user + system time of the child
    double maxResidentMiB = 0;
    double minorFaults = 0;  // pages the child touched first (a double, for medians)
};

// Runs args with standard input from inputPath and standard output to
// outputPath; exits the benchmark when the program cannot start or fails.
Timing runOnce(const std::vector<std::string>& args, const char* inputPath, const char* outputPath);

// The median of each figure on its own.
Timing median(const std::vector<Timing>& runs);

}  // namespace mernix::bench
