// The commands of mernix-cli. Each writes its normal output to out, its
// messages to standard error, and returns the exit status: 0 done, 1 a
// conversion or arithmetic error. Usage errors are thrown as UsageError.
#pragma once

#include <string>

#include "cli/command_line.h"
#include "cli/output_buffer.h"

namespace mernix::cli {

// "N<TAB>SLOT<TAB>NAME" for every unit, categories in number order, units
// in fill order.
int runList(const Invocation& inv, OutputBuffer& out);

// One conversion, the unit given by slot or by name.
int runConvert(const Invocation& inv, OutputBuffer& out, const std::string& groupSeparator);

// Requests "N<TAB>SLOT<TAB>VALUE" read from standard input, one per line.
int runBatch(const Invocation& inv, OutputBuffer& out, const std::string& groupSeparator, int inputFd);

// "3 аршина в метрах": one line "3 аршина = 2,1336 метра", or one for each
// usual unit when the phrase names no to-unit.
int runPhrase(const Invocation& inv, OutputBuffer& out, const std::string& groupSeparator);

// format with the grouping character the command line settled on.
DisplayFormat withGroupSeparator(DisplayFormat format, const std::string& groupSeparator);

// Writes "message\n" to standard error after flushing out, so that the two
// streams keep their order on a terminal.
void reportError(OutputBuffer& out, std::string_view message);

}  // namespace mernix::cli
