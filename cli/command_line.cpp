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

// The commands an option goes with.
enum Takes : unsigned { kList = 1, kConvert = 2, kPhrase = 4, kEveryCommand = kList | kConvert | kPhrase };

// Which commands take which option. The display options and the set of
// definitions go with every command, so that a fixed set of them can stand
// before any command word (list prints the same units whatever they say).
unsigned commandsTaking(std::string_view option) {
    if (option == "--category") return kList | kConvert;
    if (option == "--search") return kList;
    if (option == "--slot" || option == "--to" || option == "--batch") return kConvert;
    return kEveryCommand;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    Invocation run() {
        if (args_.empty()) throw UsageError("no command given");
        const std::string& first = args_[0];
        if (first == "--help" || first == "-h") return only(Command::Help);
        if (first == "--version") return only(Command::Version);
        readArguments();
        if (help_) return helpOnly();
        if (!command_) {
            command_ = kPhrase;
            checkEarlierOptions();
        }
        if (command_ == kList) return list();
        if (command_ == kConvert) return convert();
        return phrase();
    }

private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    Invocation inv_;
    bool batch_ = false;
    bool help_ = false;
    bool optionsEnded_ = false;  // by "--"
    // kList or kConvert once the command word is read; kPhrase when the
    // arguments had none.
    std::optional<Takes> command_;
    std::vector<std::string> optionsBeforeCommand_;  // as typed, checked once the command is known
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

    std::string_view commandWord() const { return command_ == kList ? "list" : "convert"; }

    // An option the command does not take; typed is the argument as given.
    void checkTaken(std::string_view name, const std::string& typed) const {
        if (commandsTaking(name) & *command_) return;
        if (command_ == kPhrase)
            throw UsageError("a phrase takes only --format, --precision, --digits, --group-sep and --definitions");
        throw UsageError("unknown option " + quoted(typed) + " for " + std::string(commandWord()));
    }

    void checkEarlierOptions() const {
        for (const std::string& typed : optionsBeforeCommand_)
            checkTaken(std::string_view(typed).substr(0, typed.find('=')), typed);
    }

    // Options may come before, between or after the arguments, as in
    // "convert 1 аршин --to метр" or "--definitions exact convert ...";
    // "--" ends them. The command word is the first argument that is not
    // an option.
    void readArguments() {
        while (next_ < args_.size()) {
            const std::string& arg = args_[next_++];
            // Without a command word the arguments are a phrase, which may
            // start with a negative number ("-40 °C в °F").
            const bool negativeNumber = !command_ && arg.size() > 1 && arg[1] >= '0' && arg[1] <= '9';
            if (optionsEnded_ || arg.size() < 2 || arg[0] != '-' || negativeNumber) {
                if (!command_ && positional_.empty() && (arg == "list" || arg == "convert")) {
                    command_ = arg == "list" ? kList : kConvert;
                    checkEarlierOptions();
                } else {
                    positional_.push_back(arg);
                }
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
                continue;
            }
            if (!readOption(name, attached)) {
                if (parseNumber(arg))
                    throw UsageError("unknown option " + quoted(arg) + " (a negative VALUE goes after '--')");
                throw UsageError("unknown option " + quoted(arg) +
                                 (command_ && command_ != kPhrase ? " for " + std::string(commandWord()) : ""));
            }
        }
    }

    // Reads a known option and its value; false for an unknown one.
    bool readOption(std::string_view name, std::optional<std::string_view> attached) {
        const std::string& typed = args_[next_ - 1];
        if (name == "--batch" && attached) return false;
        if (command_)
            checkTaken(name, typed);
        if (name == "--definitions") {
            inv_.definitions = definitionsOf(valueOf(name, attached));
        } else if (name == "--category") {
            inv_.category = categoryNumberOf(valueOf(name, attached));
        } else if (name == "--slot") {
            inv_.slot = slotOf(valueOf(name, attached));
        } else if (name == "--format") {
            inv_.format.format = notationNamed(valueOf(name, attached));
        } else if (name == "--precision") {
            const std::string v = valueOf(name, attached);
            // The precisions and digits counts the settings window offers.
            const auto p = wholeNumberIn(v, kLowestListedPrecision, kHighestListedPrecision);
            if (!p) throw UsageError("--precision takes a number from 2 to 16, not " + quoted(v));
            inv_.format.precision = static_cast<std::int16_t>(*p);
        } else if (name == "--digits") {
            const std::string v = valueOf(name, attached);
            const auto d = wholeNumberIn(v, 0, kHighestListedDigits);
            if (!d) throw UsageError("--digits takes a number from 0 to 15, not " + quoted(v));
            inv_.format.digits = static_cast<std::int16_t>(*d);
        } else if (name == "--group-sep") {
            const std::string v = valueOf(name, attached);
            if (!v.empty() && !isSingleUtf8Character(v))
                throw UsageError("--group-sep takes one character (or an empty text), not " + quoted(v));
            inv_.groupSeparator = v;
        } else if (name == "--to") {
            inv_.toUnit = valueOf(name, attached);
        } else if (name == "--search") {
            inv_.search = valueOf(name, attached);
        } else if (name == "--batch") {
            batch_ = true;
        } else {
            return false;
        }
        if (!command_) optionsBeforeCommand_.push_back(typed);
        return true;
    }

    void expectArguments(std::size_t count, const char* what) {
        if (positional_.size() < count) throw UsageError(std::string("missing ") + what);
        if (positional_.size() > count)
            throw UsageError("unexpected argument " + quoted(positional_[count]) +
                             (count == 2 ? " (quote a unit name that has blanks)" : ""));
    }

    Invocation list() {
        expectArguments(0, "");
        inv_.command = Command::List;
        return inv_;
    }

    Invocation convert() {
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

    // mernix-cli [options] "3 аршина в метрах": the display options and
    // the phrase as the only argument.
    Invocation phrase() {
        if (positional_.empty()) throw UsageError("no command given");
        if (positional_.size() > 1)
            throw UsageError("unknown command " + quoted(positional_[0]) +
                             "; the commands are list and convert, or one quoted phrase such as "
                             "\"3 аршина в метрах\"");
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
