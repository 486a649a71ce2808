#include "cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace mernix::testing {

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        read = fds[0];
        write = fds[1];
    }
};

std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        bool replaced = false;
        for (const auto& [key, value] : overrides)
            if (entry.starts_with(key + "=")) replaced = true;
        if (!replaced) env.emplace_back(entry);
    }
    for (const auto& [key, value] : overrides) env.push_back(key + "=" + value);
    return env;
}

// Starts mernix-cli with args; the pid, or -1 with errno's text in error.
pid_t spawnCli(const std::vector<std::string>& args, const posix_spawn_file_actions_t& actions, char* const* envp,
               std::string& error) {
    std::vector<std::string> argStrings{cliPath()};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, cliPath(), &actions, nullptr, argv.data(), envp);
    if (failed == 0) return pid;
    error = std::string("cannot start ") + cliPath() + ": " + std::strerror(failed);
    return -1;
}

}  // namespace

// MERNIX_CLI_UNDER_TEST names another program to run instead of the one
// built beside the tests: the Windows build runs this suite against its .exe
// under wine through a small launcher (tests/windows).
const char* cliPath() {
    static const char* const path = [] {
        const char* other = std::getenv("MERNIX_CLI_UNDER_TEST");
        return other != nullptr && *other != '\0' ? other : MERNIX_CLI_PATH;
    }();
    return path;
}

CliResult runCli(const std::vector<std::string>& args, const CliOptions& options) {
    std::signal(SIGPIPE, SIG_IGN);  // the child may exit before reading all its input
    Pipe in, out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    if (options.stdoutPath.empty())
        posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.stdoutPath.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

    std::vector<std::string> envStrings = environmentWith(options.env);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    CliResult result;
    const pid_t pid = spawnCli(args, actions, envp.data(), result.err);
    posix_spawn_file_actions_destroy(&actions);
    close(in.read);
    close(out.write);
    close(err.write);
    if (pid < 0) {
        close(in.write);
        close(out.read);
        close(err.read);
        return result;
    }

    // Feed the input and drain both outputs together, so that neither side
    // blocks on a full pipe.
    std::size_t written = 0;
    if (options.input.empty()) {
        close(in.write);
        in.write = -1;
    } else {
        fcntl(in.write, F_SETFL, O_NONBLOCK);
    }
    int openOutputs = 2;
    while (openOutputs > 0 || in.write >= 0) {
        pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
        if (poll(fds, 3, 30000) <= 0) break;  // a hang fails the test below through the exit code
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buf[65536];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? result.out : result.err).append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                (i == 0 ? out.read : err.read) = -1;
                --openOutputs;
            }
        }
        if (in.write >= 0 && fds[2].revents != 0) {
            const ssize_t n = write(in.write, options.input.data() + written, options.input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == options.input.size()) {
                close(in.write);
                in.write = -1;
            }
        }
    }
    for (int fd : {in.write, out.read, err.read})
        if (fd >= 0) close(fd);
    if (openOutputs > 0) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

CliSession::CliSession(const std::vector<std::string>& args) {
    std::signal(SIGPIPE, SIG_IGN);
    Pipe in, out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    std::string error;
    pid_ = spawnCli(args, actions, environ, error);
    posix_spawn_file_actions_destroy(&actions);
    close(in.read);
    close(out.write);
    in_ = in.write;
    out_ = out.read;
}

CliSession::~CliSession() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        finish();
    }
    if (out_ >= 0) close(out_);
}

void CliSession::send(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(in_, text.data(), text.size());
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string CliSession::readUntil(std::string_view terminator, int timeoutMs) {
    std::string got;
    while (!std::string_view(got).ends_with(terminator)) {
        pollfd fd{out_, POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) <= 0) break;
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
}

int CliSession::finish() {
    if (in_ >= 0) close(in_);
    in_ = -1;
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace mernix::testing
