// mernix-cli: the conversions of the Мерникс window from the command line,
// with the same catalogue and engine and no GUI library.
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/locale_grouping.h"
#include "cli/output_buffer.h"
#include "cli/process_setup.h"
#include "cli/usage_text.h"
#include "engine/group_separator.h"

namespace mernix::cli {

namespace {

// The grouping character only matters to the number notation; the locale
// is not loaded otherwise.
std::string groupSeparatorFor(const Invocation& inv) {
    if (inv.groupSeparator) return *inv.groupSeparator;
    if (inv.format.format != mernix::FloatFormat::ffNumber) return {};
    return mernix::numberGroupSeparator(localeGroupSeparator());
}

int run(const Invocation& inv, OutputBuffer& out) {
    switch (inv.command) {
        case Command::Help: out.put(kHelpText); return 0;
        case Command::Version: out.put(kVersionText); return 0;
        case Command::List: return runList(inv, out);
        case Command::ConvertBySlot:
        case Command::ConvertByName: return runConvert(inv, out, groupSeparatorFor(inv));
        case Command::Batch: return runBatch(inv, out, groupSeparatorFor(inv), STDIN_FILENO);
        case Command::Phrase: return runPhrase(inv, out, groupSeparatorFor(inv));
    }
    return 0;
}

}  // namespace

}  // namespace mernix::cli

int main(int argc, char** argv) {
    using namespace mernix::cli;
    prepareStandardStreams();
    OutputBuffer out(STDOUT_FILENO);
    int status = 0;
    try {
        const Invocation inv = parseCommandLine(programArguments(argc, argv));
        status = run(inv, out);
    } catch (const UsageError& e) {
        // A "did you mean ...?" question ends its own sentence.
        const std::string_view what = e.what();
        const char* end = what.ends_with('?') ? " " : ". ";
        reportError(out, "mernix-cli: " + std::string(what) + end + std::string(kUsageHint));
        return 2;
    } catch (const std::exception& e) {
        reportError(out, std::string("mernix-cli: ") + e.what());
        return 1;
    }
    out.flush();
    if (out.failed()) {
        std::fprintf(stderr, "mernix-cli: cannot write the output: %s\n", std::strerror(out.errorNumber()));
        return 1;
    }
    return status;
}
