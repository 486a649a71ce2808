// mernix-cli's batch on any input: every request line gets exactly one
// answer ending in one empty line, the output is UTF-8, and the batch never
// stops early.
#include <sys/mman.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/output_buffer.h"
#include "cli/utf8_text.h"

namespace {

int memoryFile(const char* name) {
    const int fd = memfd_create(name, 0);
    if (fd < 0) std::abort();
    return fd;
}

std::string readAll(int fd) {
    std::string s;
    char buf[4096];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) s.append(buf, static_cast<std::size_t>(n));
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mernix::cli;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const int in = memoryFile("batch-in");
    const int outFd = memoryFile("batch-out");
    if (write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
    lseek(in, 0, SEEK_SET);

    Invocation inv;
    inv.command = Command::Batch;
    {
        OutputBuffer out(outFd);
        runBatch(inv, out, "\xC2\xA0", in);
    }
    const std::string output = readAll(outFd);
    close(in);
    close(outFd);

    std::size_t requests = 0, start = 0;
    for (std::size_t end; (end = input.find('\n', start)) != std::string::npos; start = end + 1) ++requests;
    if (start < input.size()) ++requests;

    // Answers end in an empty line; rows and ERROR lines are never empty.
    std::size_t answers = 0;
    std::size_t lineStart = 0;
    for (std::size_t end; (end = output.find('\n', lineStart)) != std::string::npos; lineStart = end + 1)
        if (end == lineStart) ++answers;
    if (lineStart != output.size()) std::abort();  // output ends with a line end
    if (answers != requests) std::abort();
    if (validUtf8(output) != output) std::abort();
    return 0;
}
