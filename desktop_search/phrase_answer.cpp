// One Enter in the from-unit's field, as the main window does it, with the
// to-units' texts recorded instead of shown.
#include "desktop_search/phrase_answer.h"

#include <array>

#include "engine/conversion.h"
#include "engine/errors.h"

namespace mernix {

namespace {

class PhraseFields final : public ValueFields {
public:
    void ClearAllValues() override {
        for (std::string& t : text_) t.clear();
    }
    void setValueText(Slot slot, std::string_view text) override { text_[slotIndex(slot)] = text; }
    const std::string& textAt(Slot slot) const { return text_[slotIndex(slot)]; }

private:
    std::array<std::string, kSlotCount> text_;
};

std::string trimmed(std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    return std::string(name);
}

std::string unitLabel(const UnitHit& hit) {
    std::string label = trimmed(hit.unit->name);
    if (hit.unit->slot.column == Column::H1) label += " (старорусская)";
    if (hit.unit->slot.column == Column::H2) label += " (староевропейская)";
    return label;
}

}  // namespace

std::string phraseDescription(const UnitHit& from, const UnitHit& to) {
    return std::string(categoryRecord(from.category).radioCaption) + ": " + unitLabel(from) + " → " + unitLabel(to);
}

PhraseAnswer answerPhrase(std::string_view phrase, const DisplayFormat& format, Definitions definitions) {
    PhraseAnswer answer;
    answer.choice = choosePhraseUnits(phrase);
    const PhraseChoice& choice = answer.choice;
    if (choice.verdict != PhraseVerdict::Conversion) return answer;
    const std::string number = phraseNumberAsTyped(choice.parts);
    answer.asked = number + " " + choice.parts.fromText;

    PhraseFields fields;
    fields.ClearAllValues();
    Conversion conversion;
    try {
        conversion.enter(choice.from.category, choice.from.unit->slot, number, fields, format, definitions);
    } catch (const ConversionError& e) {
        answer.error = withFullStop(e.what());
        return answer;
    } catch (const ArithmeticError& e) {
        answer.error = withFullStop(e.what());
    }
    const std::vector<UnitHit> targets = choice.to ? std::vector<UnitHit>{*choice.to} : usualTargets(choice.from);
    for (const UnitHit& to : targets) {
        const std::string& value = fields.textAt(to.unit->slot);
        if (value.empty()) continue;  // not reached before an overflow
        answer.lines.push_back({choice.from, to, value, answer.asked + " = " + value + " " + trimmed(to.unit->name),
                                phraseDescription(choice.from, to)});
    }
    return answer;
}

std::optional<PhraseAnswerLine> convertOne(const UnitHit& from, const UnitHit& to, std::string_view number,
                                           std::string_view asked, const DisplayFormat& format,
                                           Definitions definitions) {
    if (from.category != to.category) return std::nullopt;
    PhraseFields fields;
    fields.ClearAllValues();
    Conversion conversion;
    try {
        conversion.enter(from.category, from.unit->slot, number, fields, format, definitions);
    } catch (const MernixError&) {
        return std::nullopt;
    }
    const std::string& value = fields.textAt(to.unit->slot);
    if (value.empty()) return std::nullopt;
    return PhraseAnswerLine{from, to, value, std::string(asked) + " = " + value + " " + trimmed(to.unit->name),
                            phraseDescription(from, to)};
}

std::vector<PhraseAnswerLine> otherReadings(const PhraseAnswer& answer, const DisplayFormat& format,
                                            Definitions definitions) {
    std::vector<PhraseAnswerLine> lines;
    const PhraseChoice& choice = answer.choice;
    if (choice.verdict != PhraseVerdict::Conversion || answer.error) return lines;
    const std::string number = phraseNumberAsTyped(choice.parts);
    for (const UnitHit& from : choice.otherFrom) {
        std::optional<UnitHit> to = choice.to;
        if (!to || to->category != from.category) {
            const std::vector<UnitHit> usual = usualTargets(from, 1);
            if (usual.empty()) continue;
            to = usual.front();
        }
        if (auto line = convertOne(from, *to, number, answer.asked, format, definitions))
            lines.push_back(std::move(*line));
    }
    for (const UnitHit& to : choice.otherTo)
        if (auto line = convertOne(choice.from, to, number, answer.asked, format, definitions))
            lines.push_back(std::move(*line));
    return lines;
}

}  // namespace mernix
