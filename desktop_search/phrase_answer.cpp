// One Enter in the from-unit's field, as the main window does it, with the
// to-units' texts recorded instead of shown.
#include "desktop_search/phrase_answer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "catalogue/unit_word_forms.h"
#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/number_parser.h"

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

// The unit of the chosen set in the hit's slot.
const UnitRow& rowIn(const UnitHit& hit, Definitions definitions) {
    const UnitRow* row = unitAt(hit.category, hit.unit->slot, definitions);
    return row != nullptr ? *row : *hit.unit;
}

long double checked(long double v) {
    checkArithmetic(v);
    return v;
}

// The value written so that reading it gives the same long double back:
// the shortest such text, with the decimal comma.
std::string exactText(long double value) {
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), ec == std::errc{} ? end : buffer.data());
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// A quantity of several parts as its sum in the first part's unit. A sign
// before the first number holds for the parts without one of their own:
// "-2 аршина 5 вершков" is 2 аршина and 5 вершков below zero.
std::string sumAsTyped(const PhraseChoice& choice, Definitions definitions) {
    const std::vector<PhraseAmount>& amounts = choice.amounts;
    const UnitRow& first = rowIn(amounts.front().unit, definitions);
    const bool negative = amounts.front().number.starts_with('-');
    long double sum = StrToFloat(amounts.front().number);
    for (std::size_t k = 1; k < amounts.size(); ++k) {
        long double x = StrToFloat(amounts[k].number);
        const char sign = amounts[k].number.empty() ? ' ' : amounts[k].number.front();
        if (negative && sign != '-' && sign != '+') x = -x;
        const long double base = checked(evaluate(rowIn(amounts[k].unit, definitions).toBase, x));
        sum = checked(sum + checked(evaluate(first.fromBase, base)));
    }
    return exactText(sum);
}

// The base value an Enter of number in from's field computes, with its
// errors; an answer in several units needs no other unit's text.
long double baseValueOf(const UnitHit& from, std::string_view number, Definitions definitions) {
    return checked(evaluate(rowIn(from, definitions).toBase, StrToFloat(number)));
}

std::string wholeText(long double whole, const DisplayFormat& format) {
    if (whole < 1e18L) return std::to_string(static_cast<std::uint64_t>(whole));
    return FloatToStrF(whole, format);
}

bool printsZero(const std::string& text) {
    const std::optional<long double> v = parseNumber(text);
    return v && *v == 0;
}

}  // namespace

std::string phraseDescription(const UnitHit& from, const UnitHit& to) {
    return std::string(categoryRecord(from.category).radioCaption) + ": " + unitLabel(from) + " → " + unitLabel(to);
}

std::string phraseDescription(const UnitHit& from, const std::vector<UnitHit>& to) {
    std::string description = std::string(categoryRecord(from.category).radioCaption) + ": " + unitLabel(from) + " →";
    for (std::size_t k = 0; k < to.size(); ++k) description += (k == 0 ? " " : ", ") + unitLabel(to[k]);
    return description;
}

std::string mixedUnitsText(long double baseValue, const std::vector<UnitHit>& units, const DisplayFormat& format,
                           Definitions definitions) {
    const std::size_t count = units.size();
    std::vector<const UnitRow*> rows;
    for (const UnitHit& u : units) rows.push_back(&rowIn(u, definitions));
    // The whole larger units, then the rest in the last; the noise of the
    // last bits does not make 3 аршина into 2 аршина 16 вершков.
    long double rest = std::fabs(baseValue);
    std::vector<long double> wholes(count, 0);
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const long double inUnit = checked(evaluate(rows[k]->fromBase, rest));
        wholes[k] = std::floor(inUnit + inUnit * 1e-15L);
        rest = std::max(0.0L, rest - checked(evaluate(rows[k]->toBase, wholes[k])));
    }
    long double last = checked(evaluate(rows[count - 1]->fromBase, rest));
    std::string lastText = FloatToStrF(last, format);
    // A rest that prints as a whole larger unit carries over, up the line.
    if (count > 1) {
        const long double ratio = evaluate(rows[count - 1]->fromBase, evaluate(rows[count - 2]->toBase, 1));
        const std::optional<long double> shown = parseNumber(lastText);
        const std::optional<long double> shownRatio = parseNumber(FloatToStrF(ratio, format));
        if (shown && shownRatio && *shown >= *shownRatio) {
            wholes[count - 2] += 1;
            last = std::max(0.0L, last - ratio);
            lastText = FloatToStrF(last, format);
        }
        for (std::size_t k = count - 2; k > 0; --k) {
            const long double per = evaluate(rows[k]->fromBase, evaluate(rows[k - 1]->toBase, 1));
            const long double whole = std::round(per);
            if (std::fabs(per - whole) > per * 1e-12L || wholes[k] < whole) break;
            wholes[k] -= whole;
            wholes[k - 1] += 1;
        }
    }
    std::string text;
    auto add = [&](const std::string& number, const UnitHit& unit) {
        if (!text.empty()) text += ' ';
        text += number + " " + unitWordsAfter(number, *unit.unit);
    };
    for (std::size_t k = 0; k + 1 < count; ++k)
        if (wholes[k] != 0) add(wholeText(wholes[k], format), units[k]);
    if (text.empty() || !printsZero(lastText)) add(lastText, units[count - 1]);
    if (baseValue < 0 && !(text.starts_with('-'))) {
        const bool allZero =
            printsZero(lastText) && std::all_of(wholes.begin(), wholes.end(), [](long double w) { return w == 0; });
        if (!allZero) text.insert(0, "-");
    }
    return text;
}

std::string lineTitle(const PhraseAnswerLine& line) {
    if (!line.mixed.empty()) return line.asked + " = " + line.value;
    std::string title = line.asked + " = " + line.value + " " + unitWordsAfter(line.value, *line.to.unit);
    if (line.namesToVariant && !unitVariant(*line.to.unit).empty())
        title += " " + std::string(unitVariant(*line.to.unit));
    return title;
}

PhraseAnswer answerPhrase(std::string_view phrase, const DisplayFormat& format, Definitions definitions) {
    PhraseAnswer answer;
    answer.choice = choosePhraseUnits(phrase);
    const PhraseChoice& choice = answer.choice;
    if (choice.verdict != PhraseVerdict::Conversion) return answer;
    for (const PhraseAmount& amount : choice.amounts) answer.asked += (answer.asked.empty() ? "" : " ") + amount.text;
    if (choice.parts.number.empty()) answer.asked = "1 " + answer.asked;

    if (choice.targets.size() > 1) {
        try {
            answer.number = choice.amounts.size() > 1 ? sumAsTyped(choice, definitions) : choice.amounts.front().number;
            const long double base = baseValueOf(choice.from, answer.number, definitions);
            PhraseAnswerLine line{choice.from,
                                  choice.targets.front(),
                                  choice.targets,
                                  false,
                                  answer.number,
                                  answer.asked,
                                  mixedUnitsText(base, choice.targets, format, definitions),
                                  {},
                                  phraseDescription(choice.from, choice.targets)};
            line.title = lineTitle(line);
            answer.lines.push_back(std::move(line));
        } catch (const MernixError& e) {
            answer.error = withFullStop(e.what());
        }
        return answer;
    }
    PhraseFields fields;
    fields.ClearAllValues();
    Conversion conversion;
    try {
        answer.number = choice.amounts.size() > 1 ? sumAsTyped(choice, definitions) : choice.amounts.front().number;
        conversion.enter(choice.from.category, choice.from.unit->slot, answer.number, fields, format, definitions);
    } catch (const ConversionError& e) {
        answer.error = withFullStop(e.what());
        return answer;
    } catch (const ArithmeticError& e) {
        answer.error = withFullStop(e.what());
        if (answer.number.empty()) return answer;
    }
    const std::vector<UnitHit> targets = choice.to ? std::vector<UnitHit>{*choice.to} : usualTargets(choice.from);
    for (const UnitHit& to : targets) {
        const std::string& value = fields.textAt(to.unit->slot);
        if (value.empty()) continue;  // not reached before an overflow
        PhraseAnswerLine line{
            choice.from, to, {}, false, answer.number, answer.asked, value, {}, phraseDescription(choice.from, to)};
        line.title = lineTitle(line);
        answer.lines.push_back(std::move(line));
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
    PhraseAnswerLine line{
        from, to, {}, false, std::string(number), std::string(asked), value, {}, phraseDescription(from, to)};
    line.title = lineTitle(line);
    return line;
}

std::optional<PhraseAnswerLine> convertMixed(const UnitHit& from, const std::vector<UnitHit>& to,
                                             std::string_view number, std::string_view asked,
                                             const DisplayFormat& format, Definitions definitions) {
    if (to.size() < 2)
        return to.empty() ? std::nullopt : convertOne(from, to.front(), number, asked, format, definitions);
    for (const UnitHit& t : to)
        if (t.category != from.category || !oneUnitInBase(t.unit->toBase)) return std::nullopt;
    try {
        PhraseAnswerLine line{from,
                              to.front(),
                              to,
                              false,
                              std::string(number),
                              std::string(asked),
                              mixedUnitsText(baseValueOf(from, number, definitions), to, format, definitions),
                              {},
                              phraseDescription(from, to)};
        line.title = lineTitle(line);
        return line;
    } catch (const MernixError&) {
        return std::nullopt;
    }
}

std::vector<PhraseAnswerLine> otherReadings(const PhraseAnswer& answer, const DisplayFormat& format,
                                            Definitions definitions) {
    std::vector<PhraseAnswerLine> lines;
    const PhraseChoice& choice = answer.choice;
    if (choice.verdict != PhraseVerdict::Conversion || answer.error || choice.targets.size() > 1) return lines;
    for (const UnitHit& from : choice.otherFrom) {
        std::optional<UnitHit> to = choice.to;
        if (!to || to->category != from.category) {
            const std::vector<UnitHit> usual = usualTargets(from, 1);
            if (usual.empty()) continue;
            to = usual.front();
        }
        if (auto line = convertOne(from, *to, answer.number, answer.asked, format, definitions))
            lines.push_back(std::move(*line));
    }
    for (const UnitHit& to : choice.otherTo)
        if (auto line = convertOne(choice.from, to, answer.number, answer.asked, format, definitions))
            lines.push_back(std::move(*line));
    return lines;
}

std::vector<PhraseAnswerLine> answerRows(const PhraseAnswer& answer, const DisplayFormat& format,
                                         Definitions definitions, std::size_t most) {
    std::vector<PhraseAnswerLine> rows = answer.lines;
    for (PhraseAnswerLine& line : otherReadings(answer, format, definitions)) rows.push_back(std::move(line));
    if (rows.size() > most) rows.resize(most);
    auto sameWordOtherUnit = [](const UnitHit& a, const UnitHit& b) {
        return a.unit->name != b.unit->name && unitWord(*a.unit) == unitWord(*b.unit);
    };
    std::vector<bool> fromShared(rows.size(), false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (i == j) continue;
            fromShared[i] = fromShared[i] || sameWordOtherUnit(rows[i].from, rows[j].from);
            if (rows[i].mixed.empty() && rows[j].mixed.empty() && sameWordOtherUnit(rows[i].to, rows[j].to))
                rows[i].namesToVariant = true;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view variant = unitVariant(*rows[i].from.unit);
        if (fromShared[i] && !variant.empty()) rows[i].asked += " " + std::string(variant);
        rows[i].title = lineTitle(rows[i]);
    }
    return rows;
}

}  // namespace mernix
