// Runs the built mernix-cli as a child process and collects what it wrote.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mernix::testing {

struct CliResult {
    int exitCode = -1;  // -1: killed by a signal or not started
    std::string out;
    std::string err;
};

struct CliOptions {
    std::string input;                                     // standard input
    std::vector<std::pair<std::string, std::string>> env;  // variables set over the inherited ones
    std::string stdoutPath;                                // non-empty: standard output goes to this file
};

// Shorthands for the usual options.
inline CliOptions withInput(std::string input) {
    CliOptions o;
    o.input = std::move(input);
    return o;
}
inline CliOptions withEnv(std::string key, std::string value) {
    CliOptions o;
    o.env.emplace_back(std::move(key), std::move(value));
    return o;
}
inline CliOptions withStdoutTo(std::string path) {
    CliOptions o;
    o.stdoutPath = std::move(path);
    return o;
}

// The path of the program under test: the build's, or the one
// MERNIX_CLI_UNDER_TEST names.
const char* cliPath();

CliResult runCli(const std::vector<std::string>& args, const CliOptions& options = {});

// mernix-cli with its standard input and output kept open, for a
// conversation one request at a time.
class CliSession {
public:
    explicit CliSession(const std::vector<std::string>& args);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    void send(std::string_view text);
    // Reads standard output until it ends with terminator or timeoutMs
    // passes without new output; returns what was read.
    std::string readUntil(std::string_view terminator, int timeoutMs = 5000);
    // Closes standard input and returns the exit code.
    int finish();

private:
    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

// The lines of a text, without their line ends; a last line without one
// counts as well.
std::vector<std::string> linesOf(std::string_view text);

// The tab-separated fields of a line.
std::vector<std::string> fieldsOf(std::string_view line);

}  // namespace mernix::testing
