#include "cli/command_line.h"

#include <string_view>
#include <utility>

#include "catalogue/catalogue.h"
#include "cli/utf8_text.h"
#include "cli/whole_number.h"
#include "engine/display_choice.h"
#include "engine/number_parser.h"

namespace mernix::cli {

namespace {

FloatFormat notationNamed(std::string_view name) {
    for (FloatFormat notation : kFloatFormats)
        if (name == notationWord(notation)) return notation;
    throw UsageError("--format takes " + notationWordList() + ", not " + quoted(name));
}

int categoryNumberOf(std::string_view text) {
    if (const auto n = wholeNumberIn(text, 1, kCategoryCount)) return *n;
    throw UsageError("--category takes a number from 1 to 30, not " + quoted(text));
}

Definitions definitionsOf(std::string_view text) {
    if (const auto set = definitionsFromName(text)) return *set;
    throw UsageError("--definitions takes tables or exact, not " + quoted(text));
}

Slot slotOf(std::string_view text) {
    if (const auto s = slotFromString(text)) return *s;
    throw UsageError("--slot takes a slot such as C1:4 or H2:1, not " + quoted(text));
}

// The options each command accepts.
struct Accepted {
    bool category = false;
    bool conversion = false;  // --slot, --format, --precision, --digits, --group-sep, --batch, --to
    bool search = false;      // --search
    bool phrase = false;      // a word starting "-" and a digit is an argument ("-40 °C в °F")
};

class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    Invocation run() {
        if (args_.empty()) throw UsageError("no command given");
        const std::string& first = args_[0];
        if (first == "--help" || first == "-h") return only(Command::Help);
        if (first == "--version") return only(Command::Version);
        if (first == "list") return list();
        if (first == "convert") return convert();
        return phrase();
    }

private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 1;
    Invocation inv_;
    bool batch_ = false;
    bool help_ = false;
    bool optionsEnded_ = false;  // by "--"
    std::vector<std::string> positional_;

    Invocation only(Command c) {
        if (args_.size() > 1) throw UsageError("unexpected argument " + quoted(args_[1]));
        inv_.command = c;
        return inv_;
    }

    // The option's value: the text after "=" or the next argument.
    std::string valueOf(std::string_view name, std::optional<std::string_view> attached) {
        if (attached) return std::string(*attached);
        if (next_ >= args_.size()) throw UsageError(std::string(name) + " needs a value");
        return args_[next_++];
    }

    // Options may come before, between or after the arguments, as in
    // "convert 1 аршин --to метр"; "--" ends them.
    void readOptions(Accepted accepted) {
        while (next_ < args_.size()) {
            const std::string& arg = args_[next_++];
            const bool negativeNumber = accepted.phrase && arg.size() > 1 && arg[1] >= '0' && arg[1] <= '9';
            if (optionsEnded_ || arg.size() < 2 || arg[0] != '-' || negativeNumber) {
                positional_.push_back(arg);
                continue;
            }
            if (arg == "--") {
                optionsEnded_ = true;
                continue;
            }
            std::string_view name = arg;
            std::optional<std::string_view> attached;
            if (const auto eq = name.find('='); eq != std::string_view::npos && name.starts_with("--")) {
                attached = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
            if (name == "--help" || name == "-h") {
                help_ = true;
            } else if (name == "--definitions") {
                inv_.definitions = definitionsOf(valueOf(name, attached));
            } else if (name == "--category" && accepted.category) {
                inv_.category = categoryNumberOf(valueOf(name, attached));
            } else if (name == "--slot" && accepted.conversion) {
                inv_.slot = slotOf(valueOf(name, attached));
            } else if (name == "--format" && accepted.conversion) {
                inv_.format.format = notationNamed(valueOf(name, attached));
            } else if (name == "--precision" && accepted.conversion) {
                const std::string v = valueOf(name, attached);
                // The precisions and digits counts the settings window offers.
                const auto p = wholeNumberIn(v, kLowestListedPrecision, kHighestListedPrecision);
                if (!p) throw UsageError("--precision takes a number from 2 to 16, not " + quoted(v));
                inv_.format.precision = static_cast<std::int16_t>(*p);
            } else if (name == "--digits" && accepted.conversion) {
                const std::string v = valueOf(name, attached);
                const auto d = wholeNumberIn(v, 0, kHighestListedDigits);
                if (!d) throw UsageError("--digits takes a number from 0 to 15, not " + quoted(v));
                inv_.format.digits = static_cast<std::int16_t>(*d);
            } else if (name == "--group-sep" && accepted.conversion) {
                const std::string v = valueOf(name, attached);
                if (!v.empty() && !isSingleUtf8Character(v))
                    throw UsageError("--group-sep takes one character (or an empty text), not " + quoted(v));
                inv_.groupSeparator = v;
            } else if (name == "--to" && accepted.conversion) {
                inv_.toUnit = valueOf(name, attached);
            } else if (name == "--search" && accepted.search) {
                inv_.search = valueOf(name, attached);
            } else if (name == "--batch" && accepted.conversion && !attached) {
                batch_ = true;
            } else if (parseNumber(arg)) {
                throw UsageError("unknown option " + quoted(arg) + " (a negative VALUE goes after '--')");
            } else {
                throw UsageError("unknown option " + quoted(arg) + (accepted.phrase ? "" : " for " + args_[0]));
            }
        }
    }

    void expectArguments(std::size_t count, const char* what) {
        if (positional_.size() < count) throw UsageError(std::string("missing ") + what);
        if (positional_.size() > count)
            throw UsageError("unexpected argument " + quoted(positional_[count]) +
                             (count == 2 ? " (quote a unit name that has blanks)" : ""));
    }

    Invocation list() {
        readOptions({.category = true, .conversion = false, .search = true});
        if (help_) return helpOnly();
        expectArguments(0, "");
        inv_.command = Command::List;
        return inv_;
    }

    Invocation convert() {
        readOptions({.category = true, .conversion = true});
        if (help_) return helpOnly();
        if (batch_) {
            if (inv_.toUnit) throw UsageError("--to does not go with --batch");
            if (inv_.category || inv_.slot)
                throw UsageError("--batch reads the category and slot from each input line");
            expectArguments(0, "");
            inv_.command = Command::Batch;
        } else if (inv_.slot) {
            if (!inv_.category) throw UsageError("--slot needs --category N");
            expectArguments(1, "VALUE");
            inv_.value = positional_[0];
            inv_.command = Command::ConvertBySlot;
        } else {
            if (positional_.size() == 1 && inv_.category) throw UsageError("missing UNIT (or give --slot SLOT)");
            expectArguments(2, positional_.empty() ? "VALUE and UNIT" : "UNIT");
            inv_.value = positional_[0];
            inv_.unitName = positional_[1];
            inv_.command = Command::ConvertByName;
        }
        return inv_;
    }

    // mernix-cli [options] "3 аршина в метрах": the display options, then
    // the phrase as the only argument.
    Invocation phrase() {
        next_ = 0;
        readOptions({.category = false, .conversion = true, .search = false, .phrase = true});
        if (help_) return helpOnly();
        if (batch_ || inv_.slot || inv_.toUnit)
            throw UsageError("a phrase takes only --format, --precision, --digits, --group-sep and --definitions");
        if (positional_.empty()) throw UsageError("no command given");
        if (positional_.size() > 1) {
            const std::string& first = positional_[0];
            if (first == "list" || first == "convert")
                throw UsageError("the options of " + first + " go after it: mernix-cli " + first + " [options] ...");
            throw UsageError("unknown command " + quoted(first) +
                             "; the commands are list and convert, or one quoted phrase such as "
                             "\"3 аршина в метрах\"");
        }
        inv_.phrase = positional_[0];
        inv_.command = Command::Phrase;
        return inv_;
    }

    Invocation helpOnly() {
        inv_.command = Command::Help;
        return inv_;
    }
};

}  // namespace

std::string notationWordList() {
    std::string list;
    for (int i = 0; i < kFloatFormatCount; ++i) {
        if (i > 0) list += i + 1 == kFloatFormatCount ? " or " : ", ";
        list += notationWord(kFloatFormats[i]);
    }
    return list;
}

Invocation parseCommandLine(const std::vector<std::string>& arguments) { return Parser(arguments).run(); }

}  // namespace mernix::cli
