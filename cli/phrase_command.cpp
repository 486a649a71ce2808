// mernix-cli "3 аршина в метрах": the phrase's answer, as the desktop's
// search shows it.
#include <string>

#include "catalogue/catalogue.h"
#include "cli/commands.h"
#include "cli/utf8_text.h"
#include "desktop_search/phrase_answer.h"

namespace mernix::cli {

namespace {

std::string unitList(const std::vector<UnitHit>& units) {
    std::string list;
    for (const UnitHit& u : units) {
        if (!list.empty()) list += ", ";
        list += std::string(u.unit->name) + " (" + std::string(categoryRecord(u.category).radioCaption) + ")";
    }
    return list;
}

std::string categoryNames(const std::vector<UnitHit>& units) {
    std::string names;
    for (const UnitHit& u : units) {
        const std::string name(categoryRecord(u.category).radioCaption);
        if (names.find(name) != std::string::npos) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

}  // namespace

int runPhrase(const Invocation& inv, OutputBuffer& out, const std::string& groupSeparator) {
    const PhraseAnswer answer =
        answerPhrase(inv.phrase, withGroupSeparator(inv.format, groupSeparator), inv.definitions);
    const PhraseChoice& choice = answer.choice;
    if (choice.verdict == PhraseVerdict::NotAPhrase) {
        throw UsageError(quoted(validUtf8(inv.phrase)) +
                         " is no command and no phrase this program reads; the commands are list and convert, "
                         "a phrase is such as \"3 аршина в метрах\"");
    }
    if (choice.verdict == PhraseVerdict::TwoCategories) {
        throw UsageError(quoted(choice.parts.fromText) + " is a unit of " + categoryNames(choice.parts.from) + ", " +
                         quoted(choice.parts.toText) + " of " + categoryNames(choice.parts.to) +
                         "; a phrase converts within one category");
    }
    if (choice.verdict == PhraseVerdict::Refused) throw UsageError(choice.refusal);
    for (const PhraseAnswerLine& line : answer.lines) {
        out.put(line.title);
        out.put('\n');
    }
    // Which unit a word was taken for, when it fits several.
    if (!choice.otherFrom.empty())
        reportError(out, "mernix-cli: " + quoted(choice.parts.fromText) + " taken as " + unitList({choice.from}) +
                             "; it may also be " + unitList(choice.otherFrom));
    if (choice.to && !choice.otherTo.empty())
        reportError(out, "mernix-cli: " + quoted(choice.parts.toText) + " taken as " + unitList({*choice.to}) +
                             "; it may also be " + unitList(choice.otherTo));
    if (answer.error) {
        reportError(out, *answer.error);
        return 1;
    }
    return 0;
}

}  // namespace mernix::cli
