// The command line of mernix-cli: the command, its options and arguments.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/definitions.h"
#include "catalogue/slot.h"
#include "engine/display_format.h"

namespace mernix::cli {

// A command line that cannot be run; exits 2 with a one-line hint.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command { Help, Version, List, ConvertBySlot, ConvertByName, Batch, Phrase };

struct Invocation {
    Command command = Command::Help;
    std::optional<int> category;                   // --category N
    std::optional<Slot> slot;                      // --slot SLOT
    DisplayFormat format = kDefaultDisplayFormat;  // --format, --precision, --digits
    std::optional<std::string> groupSeparator;     // --group-sep; none: the locale's
    std::string value;                             // VALUE, as typed
    std::string unitName;                          // UNIT
    std::optional<std::string> toUnit;             // --to TO: print only TO's text
    std::optional<std::string> search;             // list --search TEXT
    // --definitions tables|exact, for every command.
    Definitions definitions = Definitions::Tables;
    std::string phrase;                            // "3 аршина в метрах": the only argument
};

// The --format word of a notation.
constexpr std::string_view notationWord(FloatFormat format) {
    switch (format) {
        case FloatFormat::ffGeneral: return "general";
        case FloatFormat::ffExponent: return "exponent";
        case FloatFormat::ffFixed: return "fixed";
        case FloatFormat::ffNumber: return "number";
    }
    return {};
}

// The words --format takes, for messages: "general, exponent, fixed or
// number".
std::string notationWordList();

// Reads argv[1..argc-1]. Throws UsageError for anything that is not a
// complete, valid command.
Invocation parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace mernix::cli
