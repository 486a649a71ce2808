#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "cli/commands.h"
#include "cli/conversion_block.h"
#include "cli/utf8_text.h"
#include "cli/whole_number.h"

namespace mernix::cli {

namespace {

class BatchRun {
public:
    BatchRun(OutputBuffer& out, const Invocation& inv, const std::string& groupSeparator)
        : out_(out), block_(out, withGroupSeparator(inv.format, groupSeparator), inv.definitions) {}

    // Answers one request line (without its line end).
    void answer(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CR LF input
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) return fail("expected N<TAB>SLOT<TAB>VALUE");

        const std::string_view categoryText = line.substr(0, tab1);
        const std::string_view slotText = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string_view value = line.substr(tab2 + 1);
        const auto category = wholeNumberIn(categoryText, 1, kCategoryCount);
        if (!category) return fail("no category '" + validUtf8(categoryText) + "'; categories are 1 to 30");
        const auto slot = slotFromString(slotText);
        if (!slot) return fail("no slot '" + validUtf8(slotText) + "'; slots are written C1:4 or H2:1");
        if (unitAt(*category, *slot) == nullptr)
            return fail("category " + std::to_string(*category) + " has no unit in slot " + slotToString(*slot));

        if (const auto error = block_.write(*category, *slot, value)) return fail(*error);
        out_.put('\n');
    }

    bool anyFailed() const { return anyFailed_; }

private:
    void fail(const std::string& message) {
        out_.put("ERROR\t");
        out_.put(message);
        out_.put("\n\n");
        anyFailed_ = true;
    }

    OutputBuffer& out_;
    ConversionBlock block_;
    bool anyFailed_ = false;
};

}  // namespace

int runBatch(const Invocation& inv, OutputBuffer& out, const std::string& groupSeparator, int inputFd) {
    BatchRun batch(out, inv, groupSeparator);
    std::string pending;
    char chunk[1 << 16];
    for (;;) {
        // Whoever feeds the batch one request at a time waits for its
        // answer before writing the next: send what is ready before waiting.
        out.flush();
        const ssize_t n = ::read(inputFd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            reportError(out, std::string("mernix-cli: cannot read standard input: ") + std::strerror(errno));
            return 1;
        }
        if (n == 0) break;
        pending.append(chunk, static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
            batch.answer(std::string_view(pending).substr(start, end - start));
        pending.erase(0, start);
    }
    if (!pending.empty()) batch.answer(pending);  // a last line without its line end
    return batch.anyFailed() ? 1 : 0;
}

}  // namespace mernix::cli
