// A phrase is read as code points. Its words are looked up in four ways, the
// first that finds anything wins: the aliases as written ("С" Цельсий, "с"
// Секунда); the aliases in lower case and the catalogue names as the unit
// search keys them; every word without its case ending ("метрах" as "метр",
// "вершка" and "вершок" both as "вершк"); the aliases with Latin look-alike
// letters as Cyrillic. The from-unit is the longest run of words that names
// a unit; the words after it (past a separator) must name the to-unit whole.
// The indexes are built once, on first use.
#include "catalogue/phrase.h"

#include <algorithm>
#include <unordered_map>

#include "catalogue/definitions.h"
#include "catalogue/phrase_words.h"
#include "catalogue/utf8_code_points.h"

namespace mernix {

namespace {

using Word = std::u32string;

constexpr std::size_t kLongestUnitRun = 4;  // words: "мм рт. ст." is three

Word decode(std::string_view text) { return decodeUtf8(text); }

std::string encode(const Word& word) { return encodeUtf8(word); }

bool isBlank(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == U'\r' || cp == U'\n' || cp == 0xA0 || cp == 0x2009 || cp == 0x202F;
}

// Lower case with "ё" as "е"; Latin letters stay Latin.
Word lowerKey(const Word& word) {
    Word out = word;
    for (char32_t& cp : out) {
        if (cp >= U'A' && cp <= U'Z') cp += U'a' - U'A';
        if (cp >= U'А' && cp <= U'Я') cp += U'а' - U'А';
        if (cp >= U'Ѐ' && cp <= U'Џ') cp += U'ѐ' - U'Ѐ';
        if (cp == U'ё') cp = U'е';
    }
    return out;
}

// The unit search's key: lower case, "е" for "ё", look-alikes as Cyrillic.
Word searchKey(const Word& words) { return decode(unitSearchKey(encode(words))); }

bool isLetter(char32_t cp) { return (cp >= U'а' && cp <= U'я') || (cp >= U'a' && cp <= U'z'); }

bool isVowel(char32_t cp) {
    static constexpr std::u32string_view kVowels = U"аеиоуыэюяйь";
    return kVowels.find(cp) != std::u32string_view::npos;
}

// "вершок" and "вершк(а)", "узел" and "узл(ах)", "сажен(ь)" and "сажн":
// the vowel that comes and goes before a stem's last consonant is dropped.
Word withoutFleetingVowel(Word stem) {
    const std::size_t n = stem.size();
    if (n >= 4 && !isVowel(stem[n - 1]) && (stem[n - 2] == U'о' || stem[n - 2] == U'е') && !isVowel(stem[n - 3]))
        stem.erase(n - 2, 1);
    return stem;
}

// A folded word and its stems without each case ending it has.
std::vector<Word> stemsOf(const Word& word) {
    if (word.empty() || !std::all_of(word.begin(), word.end(), isLetter)) return {word};
    std::vector<Word> stems{withoutFleetingVowel(word)};
    for (std::string_view ending : wordEndings()) {
        const Word e = decode(ending);
        if (word.size() >= e.size() + 2 && word.ends_with(e)) {
            Word stem = withoutFleetingVowel(word.substr(0, word.size() - e.size()));
            if (std::find(stems.begin(), stems.end(), stem) == stems.end()) stems.push_back(std::move(stem));
        }
    }
    return stems;
}

std::vector<Word> splitWords(const Word& text) {
    std::vector<Word> words;
    Word current;
    for (char32_t cp : text) {
        if (isBlank(cp)) {
            if (!current.empty()) words.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(cp);
        }
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

Word joined(const std::vector<Word>& words, std::size_t first, std::size_t count) {
    Word out;
    for (std::size_t i = first; i < first + count; ++i) {
        if (i > first) out.push_back(U' ');
        out += words[i];
    }
    return out;
}

// Every way of writing a run of words with its words' stems, joined by blanks.
void forEachStemming(const std::vector<Word>& words, const auto& visit) {
    std::vector<std::vector<Word>> stems;
    for (const Word& w : words) stems.push_back(stemsOf(w));
    std::vector<std::size_t> pick(words.size(), 0);
    while (true) {
        Word key;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) key.push_back(U' ');
            key += stems[i][pick[i]];
        }
        visit(key);
        std::size_t i = 0;
        while (i < pick.size() && ++pick[i] == stems[i].size()) pick[i++] = 0;
        if (i == pick.size()) return;
    }
}

struct RankedHit {
    std::size_t rank;  // aliases in table order, then units in catalogue order
    UnitHit hit;
};
using HitMap = std::unordered_map<Word, std::vector<RankedHit>>;

void addHit(HitMap& map, const Word& key, RankedHit hit) {
    auto& hits = map[key];
    for (const RankedHit& h : hits)
        if (h.hit.unit == hit.hit.unit) return;
    hits.push_back(hit);
}

struct PhraseIndex {
    HitMap exactAlias;
    HitMap lowerAlias;
    HitMap name;
    HitMap stem;
    HitMap foldedAlias;
    std::vector<Word> separators;
    std::vector<Word> joiners;
};

// The first unit of category whose name, outer blanks ignored, is name.
std::optional<UnitHit> unitNamed(int category, std::string_view name) {
    for (const UnitRow* unit : unitsInFillOrder(category)) {
        std::string_view n = unit->name;
        while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
        while (!n.empty() && n.front() == ' ') n.remove_prefix(1);
        if (n == name) return UnitHit{category, unit};
    }
    return std::nullopt;
}

void addStems(HitMap& stem, const Word& folded, RankedHit hit) {
    const std::vector<Word> words = splitWords(folded);
    if (words.empty() || words.size() > kLongestUnitRun) return;
    forEachStemming(words, [&](const Word& key) { addHit(stem, key, hit); });
}

const PhraseIndex& phraseIndex() {
    static const PhraseIndex index = [] {
        PhraseIndex ix;
        std::size_t rank = 0;
        for (const UnitAlias& alias : unitAliases()) {
            const std::optional<UnitHit> hit = unitNamed(alias.category, alias.unitName);
            if (!hit) continue;  // the test of the table reports it
            const RankedHit ranked{rank++, *hit};
            const Word form = decode(alias.form);
            addHit(ix.exactAlias, form, ranked);
            addHit(ix.lowerAlias, lowerKey(form), ranked);
            // Only forms with Cyrillic letters are folded: Latin "KB" folded
            // would take the Cyrillic "кВ" for a kilobyte.
            if (std::any_of(form.begin(), form.end(), [](char32_t c) { return c >= 0x400 && c <= 0x4FF; })) {
                addHit(ix.foldedAlias, searchKey(form), ranked);
                addStems(ix.stem, searchKey(form), ranked);
            }
        }
        for (int n = 1; n <= kCategoryCount; ++n) {
            for (const UnitRow* unit : unitsInFillOrder(n)) {
                const RankedHit ranked{rank++, {n, unit}};
                const Word key = decode(unitSearchKey(unit->name));
                addHit(ix.name, key, ranked);
                addStems(ix.stem, key, ranked);
            }
        }
        for (std::string_view s : unitSeparators()) ix.separators.push_back(decode(s));
        for (std::string_view s : partJoiners()) ix.joiners.push_back(decode(s));
        return ix;
    }();
    return index;
}

std::vector<UnitHit> inRankOrder(std::vector<RankedHit> hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RankedHit& a, const RankedHit& b) { return a.rank < b.rank; });
    std::vector<UnitHit> out;
    for (const RankedHit& h : hits)
        if (std::none_of(out.begin(), out.end(), [&](const UnitHit& o) { return o.unit == h.hit.unit; }))
            out.push_back(h.hit);
    return out;
}

void collect(const HitMap& map, const Word& key, std::vector<RankedHit>& into) {
    if (const auto it = map.find(key); it != map.end()) into.insert(into.end(), it->second.begin(), it->second.end());
}

// The units a run of words names, most likely first; empty: none.
std::vector<UnitHit> unitsNamedBy(const std::vector<Word>& words) {
    const PhraseIndex& ix = phraseIndex();
    const Word text = joined(words, 0, words.size());
    std::vector<RankedHit> hits;
    collect(ix.exactAlias, text, hits);
    if (!hits.empty()) return inRankOrder(std::move(hits));
    collect(ix.lowerAlias, lowerKey(text), hits);
    const Word folded = searchKey(text);
    collect(ix.name, folded, hits);
    if (!hits.empty()) return inRankOrder(std::move(hits));
    std::vector<Word> foldedWords;
    for (const Word& w : words) foldedWords.push_back(searchKey(w));
    forEachStemming(foldedWords, [&](const Word& key) { collect(ix.stem, key, hits); });
    if (!hits.empty()) return inRankOrder(std::move(hits));
    collect(ix.foldedAlias, folded, hits);
    return inRankOrder(std::move(hits));
}

bool isSeparator(const Word& word) {
    const Word key = lowerKey(word);
    const auto& separators = phraseIndex().separators;
    return std::find(separators.begin(), separators.end(), key) != separators.end();
}

bool isDigit(char32_t cp) { return cp >= U'0' && cp <= U'9'; }

// The length of the number a word starts with: digits with a decimal comma
// or full stop, a sign, an exponent. Zero when it starts with none.
std::size_t numberLength(const Word& w) {
    std::size_t i = 0;
    if (i < w.size() && (w[i] == U'+' || w[i] == U'-')) ++i;
    const std::size_t mantissa = i;
    bool digits = false;
    for (; i < w.size() && (isDigit(w[i]) || w[i] == U',' || w[i] == U'.'); ++i) digits = digits || isDigit(w[i]);
    if (!digits) return 0;
    // An exponent only where digits follow: "2e5", "1E-3"; "5e" is no number.
    if (i < w.size() && (w[i] == U'e' || w[i] == U'E')) {
        std::size_t j = i + 1;
        if (j < w.size() && (w[j] == U'+' || w[j] == U'-')) ++j;
        if (j < w.size() && isDigit(w[j])) {
            while (j < w.size() && isDigit(w[j])) ++j;
            i = j;
        }
    }
    return i == mantissa ? 0 : i;
}

bool isJoinerMark(char32_t cp) { return cp == U',' || cp == U'+'; }

// The words of a phrase: "->", "→" and "=" stand alone even when written
// against a unit ("5м->см"); the feet and inches marks after a number are
// the words "ft" and "in" ("5'3\""); a number written against its unit is a
// word of its own ("5ft", "100°C"); a comma or "+" after a word that is no
// number stands alone ("в саженях, аршинах и вершках").
std::vector<Word> phraseWords(const Word& text) {
    Word spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool afterDigit = i > 0 && isDigit(text[i - 1]);
        if (text[i] == U'-' && i + 1 < text.size() && text[i + 1] == U'>') {
            spaced += U" -> ";
            ++i;
        } else if (text[i] == U'→' || text[i] == U'=') {
            spaced += U' ';
            spaced.push_back(text[i]);
            spaced += U' ';
        } else if (afterDigit && (text[i] == U'\'' || text[i] == U'′' || text[i] == U'’')) {
            spaced += U" ft ";
        } else if (afterDigit && (text[i] == U'"' || text[i] == U'″' || text[i] == U'”')) {
            spaced += U" in ";
        } else {
            spaced.push_back(text[i]);
        }
    }
    std::vector<Word> words;
    for (Word& w : splitWords(spaced)) {
        const std::size_t n = numberLength(w);
        if (n > 0 && n < w.size()) {
            words.push_back(w.substr(0, n));
            w.erase(0, n);
        }
        if (n < w.size() && w.size() > 1 && isJoinerMark(w.back())) {
            const char32_t mark = w.back();
            w.pop_back();
            words.push_back(std::move(w));
            words.push_back(Word(1, mark));
        } else {
            words.push_back(std::move(w));
        }
    }
    return words;
}

bool isNumberWord(const Word& w) { return !w.empty() && numberLength(w) == w.size(); }

// "и", "and", "+", ",": between the parts of a quantity or the units of an answer.
bool isJoiner(const Word& w) {
    const Word key = lowerKey(w);
    const auto& joiners = phraseIndex().joiners;
    return std::find(joiners.begin(), joiners.end(), key) != joiners.end();
}

std::string wordsText(const std::vector<Word>& words, std::size_t first, std::size_t count) {
    return encode(joined(words, first, count));
}

// One per name and category, the chosen unit left out: "Фут" in C3 and in
// H1 of length are one offer.
std::vector<UnitHit> othersThan(const UnitHit& chosen, const std::vector<UnitHit>& all) {
    std::vector<UnitHit> out;
    auto same = [](const UnitHit& a, const UnitHit& b) {
        return a.category == b.category && a.unit->name == b.unit->name;
    };
    for (const UnitHit& h : all) {
        if (same(h, chosen)) continue;
        if (std::none_of(out.begin(), out.end(), [&](const UnitHit& o) { return same(o, h); })) out.push_back(h);
    }
    return out;
}

}  // namespace

namespace {

// The longest run of words from `first` that names a unit: its length (0:
// none) and the units.
std::size_t unitRunAt(const std::vector<Word>& words, std::size_t first, std::vector<UnitHit>& units) {
    std::size_t count = std::min(kLongestUnitRun, words.size() - first);
    // No unit's name holds a number of its own: a run ends before one.
    for (std::size_t k = 1; k < count; ++k)
        if (isNumberWord(words[first + k])) count = k;
    for (; count > 0; --count) {
        const auto begin = words.begin() + static_cast<std::ptrdiff_t>(first);
        units = unitsNamedBy({begin, begin + static_cast<std::ptrdiff_t>(count)});
        if (!units.empty()) return count;
    }
    return 0;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }
std::string inGuillemets(const std::string& text) { return "«" + text + "»"; }

}  // namespace

std::optional<PhraseParts> splitPhrase(std::string_view utf8) {
    if (utf8.size() > kLongestPhrase) return std::nullopt;
    const std::vector<Word> words = phraseWords(decode(utf8));
    const std::size_t n = words.size();
    if (n == 0) return std::nullopt;
    PhraseParts parts;
    std::size_t i = 0;
    // The parts of the quantity: a number and its unit's words, each after
    // the first with its number, joined by "и", "+", "," or nothing.
    while (i < n) {
        PhraseTerm term;
        std::size_t at = i;
        if (isNumberWord(words[at]))
            term.number = encode(words[at++]);
        else if (!parts.amounts.empty())
            break;
        std::size_t run = at < n ? unitRunAt(words, at, term.units) : 0;
        if (run == 0) {
            if (parts.amounts.empty() || term.number.empty()) return std::nullopt;
            parts.refusal = quoted(term.number) + " has no unit";
            parts.refusalInRussian = "У числа " + inGuillemets(term.number) + " нет единицы";
            return parts;
        }
        term.text = wordsText(words, at, run);
        parts.amounts.push_back(std::move(term));
        i = at + run;
        if (i + 1 < n && isJoiner(words[i]) && isNumberWord(words[i + 1])) ++i;
    }
    if (parts.amounts.size() > 1 && parts.amounts.front().number.empty()) {
        parts.refusal = quoted(parts.amounts.front().text) + " has no number";
        parts.refusalInRussian = "У " + inGuillemets(parts.amounts.front().text) + " нет числа";
        return parts;
    }
    // A unit after the parts with no number of its own, then more words:
    // "2 аршина и вершок", "2 аршина вершков в см".
    auto numberless = [&](std::size_t at) {
        std::vector<UnitHit> units;
        const std::size_t run = at < n ? unitRunAt(words, at, units) : 0;
        if (run == 0) return false;
        parts.refusal = quoted(wordsText(words, at, run)) + " has no number";
        parts.refusalInRussian = "У " + inGuillemets(wordsText(words, at, run)) + " нет числа";
        return true;
    };
    if (i < n && isJoiner(words[i])) {
        if (numberless(i + 1)) return parts;
        return std::nullopt;
    }
    const bool separated = i + 1 < n && isSeparator(words[i]);
    if (separated) ++i;
    // The units of the answer: one, or several joined ("в аршинах и вершках").
    const std::size_t targetsStart = i;
    while (i < n) {
        PhraseTerm term;
        const std::size_t run = unitRunAt(words, i, term.units);
        if (run == 0) {
            parts.targets.clear();
            return std::nullopt;
        }
        term.text = wordsText(words, i, run);
        parts.targets.push_back(std::move(term));
        i += run;
        if (i == n) break;
        if (i + 1 < n && isJoiner(words[i])) {
            ++i;
            continue;
        }
        // "2 аршина вершков в см": the unit after the parts was meant as one.
        if (!separated && parts.targets.size() == 1 && isSeparator(words[i]) && numberless(targetsStart)) return parts;
        return std::nullopt;
    }
    const PhraseTerm& first = parts.amounts.front();
    parts.number = first.number;
    parts.fromText = first.text;
    parts.from = first.units;
    if (!parts.targets.empty()) {
        parts.to = parts.targets.front().units;
        parts.toText = wordsText(words, targetsStart, n - targetsStart);
    }
    return parts;
}

std::vector<UnitHit> unitsNamedByWords(std::string_view utf8) {
    if (utf8.size() > kLongestPhrase) return {};
    const std::vector<Word> words = splitWords(decode(utf8));
    if (words.empty() || words.size() > kLongestUnitRun) return {};
    return unitsNamedBy(words);
}

MeasureSystem measureSystem(const UnitHit& unit) {
    switch (unit.unit->slot.column) {
        case Column::H1: return MeasureSystem::OldRussian;
        case Column::H2: return MeasureSystem::OldEuropean;
        default: return MeasureSystem::Main;
    }
}

namespace {

// The unit of each term in one category. A word that fits units of several
// systems takes the old measures' unit when another word of the phrase names
// only old measures ("1 пуд в фунтах": the пуд is old Russian, so the фунт
// is too), else its most likely unit. Every term has a unit in the category.
std::vector<UnitHit> unitsInCategory(const std::vector<const PhraseTerm*>& terms, int category) {
    auto systemsOf = [&](const PhraseTerm& term) {
        std::vector<MeasureSystem> systems;
        for (const UnitHit& h : term.units)
            if (h.category == category && std::find(systems.begin(), systems.end(), measureSystem(h)) == systems.end())
                systems.push_back(measureSystem(h));
        return systems;
    };
    std::optional<MeasureSystem> context;
    for (const PhraseTerm* term : terms) {
        const std::vector<MeasureSystem> systems = systemsOf(*term);
        if (systems.size() == 1 && systems.front() != MeasureSystem::Main) {
            context = systems.front();
            break;
        }
    }
    std::vector<UnitHit> picks;
    for (const PhraseTerm* term : terms) {
        std::optional<UnitHit> pick;
        for (const UnitHit& h : term->units) {
            if (h.category != category) continue;
            if (!pick) pick = h;
            if (context && measureSystem(h) == *context) {
                pick = h;
                break;
            }
        }
        picks.push_back(*pick);
    }
    return picks;
}

bool hasCategory(const PhraseTerm& term, int category) {
    return std::any_of(term.units.begin(), term.units.end(), [&](const UnitHit& h) { return h.category == category; });
}

std::string termText(const PhraseTerm& term) { return term.number.empty() ? term.text : term.number + " " + term.text; }

std::string categoryName(int category) { return std::string(categoryRecord(category).radioCaption); }

// Which term of a quantity of several parts leaves the category of the
// first: "'5 кг' is a unit of Масса, '2 аршина' of Длина".
void refuseCategories(const std::vector<const PhraseTerm*>& terms, PhraseChoice& choice) {
    const PhraseTerm& first = *terms.front();
    for (const UnitHit& f : first.units) {
        for (std::size_t k = 1; k < terms.size(); ++k) {
            if (hasCategory(*terms[k], f.category)) continue;
            const std::string other = categoryName(terms[k]->units.front().category);
            choice.refusal = quoted(termText(*terms[k])) + " is a unit of " + other + ", " + quoted(termText(first)) +
                             " of " + categoryName(f.category) + "; the parts of a phrase are of one category";
            choice.refusalInRussian = inGuillemets(termText(*terms[k])) + " — величина «" + other + "», а " +
                                      inGuillemets(termText(first)) + " — «" + categoryName(f.category) +
                                      "»: части фразы должны быть одной величины";
            return;
        }
    }
}

bool sameUnit(const UnitHit& a, const UnitHit& b) { return a.category == b.category && a.unit->name == b.unit->name; }

// What one unit is worth in the category's base unit; nullopt where units
// do not add (temperatures).
std::optional<long double> unitSize(const UnitHit& unit) { return oneUnitInBase(unit.unit->toBase); }

}  // namespace

PhraseChoice choosePhraseUnits(std::string_view utf8) {
    PhraseChoice choice;
    std::optional<PhraseParts> parts = splitPhrase(utf8);
    if (!parts) return choice;
    choice.parts = std::move(*parts);
    const PhraseParts& p = choice.parts;
    if (!p.refusal.empty()) {
        choice.verdict = PhraseVerdict::Refused;
        choice.refusal = p.refusal;
        choice.refusalInRussian = p.refusalInRussian;
        return choice;
    }
    std::vector<const PhraseTerm*> terms;
    for (const PhraseTerm& t : p.amounts) terms.push_back(&t);
    for (const PhraseTerm& t : p.targets) terms.push_back(&t);
    const bool compound = p.amounts.size() > 1 || p.targets.size() > 1;
    // The first category, in the order of the first part's units, that
    // every term has a unit in.
    std::optional<int> category;
    for (const UnitHit& f : p.amounts.front().units) {
        if (std::all_of(terms.begin(), terms.end(), [&](const PhraseTerm* t) { return hasCategory(*t, f.category); })) {
            category = f.category;
            break;
        }
    }
    if (!category) {
        choice.verdict = compound ? PhraseVerdict::Refused : PhraseVerdict::TwoCategories;
        if (compound) refuseCategories(terms, choice);
        return choice;
    }
    const std::vector<UnitHit> units = unitsInCategory(terms, *category);
    for (std::size_t k = 0; k < p.amounts.size(); ++k) {
        const PhraseTerm& t = p.amounts[k];
        std::string number = t.number.empty() ? std::string("1") : t.number;
        std::replace(number.begin(), number.end(), '.', ',');
        std::string text = t.number.empty() ? t.text : number + " " + t.text;
        choice.amounts.push_back({std::move(number), std::move(text), units[k]});
    }
    choice.targets.assign(units.begin() + static_cast<std::ptrdiff_t>(p.amounts.size()), units.end());
    // A quantity of several parts names each unit once and adds up.
    if (compound) {
        auto refuse = [&](std::string why, std::string inRussian) {
            choice.verdict = PhraseVerdict::Refused;
            choice.refusal = std::move(why);
            choice.refusalInRussian = std::move(inRussian);
            return choice;
        };
        for (std::size_t k = 0; k < terms.size(); ++k) {
            const std::string part = termText(*terms[k]);
            if (!unitSize(units[k]))
                return refuse(quoted(part) + ": units of " + categoryName(*category) + " do not add up in parts",
                              inGuillemets(part) + ": единицы величины «" + categoryName(*category) +
                                  "» не складываются по частям");
            for (std::size_t j = 0; j < k; ++j)
                if (sameUnit(units[j], units[k]) && (j < p.amounts.size()) == (k < p.amounts.size()))
                    return refuse(quoted(part) + " repeats the unit of " + quoted(termText(*terms[j])),
                                  inGuillemets(part) + " повторяет единицу " + inGuillemets(termText(*terms[j])));
        }
        std::stable_sort(choice.targets.begin(), choice.targets.end(),
                         [](const UnitHit& a, const UnitHit& b) { return *unitSize(a) > *unitSize(b); });
    }
    choice.verdict = PhraseVerdict::Conversion;
    choice.from = choice.amounts.front().unit;
    if (!choice.targets.empty()) choice.to = choice.targets.front();
    choice.otherFrom = othersThan(choice.from, p.from);
    if (choice.to && p.targets.size() == 1) choice.otherTo = othersThan(*choice.to, p.to);
    if (p.amounts.size() > 1) choice.otherFrom.clear();
    return choice;
}

std::vector<UnitHit> usualTargets(const UnitHit& from, std::size_t limit) {
    std::vector<UnitHit> out;
    auto add = [&](const UnitHit& hit) {
        if (out.size() >= limit || hit.unit->name == from.unit->name) return;
        if (std::none_of(out.begin(), out.end(), [&](const UnitHit& o) { return o.unit->name == hit.unit->name; }))
            out.push_back(hit);
    };
    for (const UsualUnits& usual : usualUnits()) {
        if (usual.category != from.category) continue;
        for (std::string_view name : usual.names)
            if (const std::optional<UnitHit> hit = unitNamed(from.category, name)) add(*hit);
    }
    for (const UnitRow* unit : unitsInFillOrder(from.category)) add({from.category, unit});
    return out;
}

std::string phraseNumberAsTyped(const PhraseParts& parts) {
    if (parts.number.empty()) return "1";
    std::string typed = parts.number;
    std::replace(typed.begin(), typed.end(), '.', ',');
    return typed;
}

}  // namespace mernix
