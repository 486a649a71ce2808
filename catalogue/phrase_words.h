// The words of conversion phrases as data: unit symbols and other names for
// catalogue units, the words between two units and between the parts of a
// quantity, the case endings of Russian
// nouns and adjectives, and the units an answer without a to-unit lists.
// The tables live in phrase_words.cpp; phrase.cpp only reads them.
#pragma once

#include <span>
#include <string_view>

namespace mernix {

// Another name of a catalogue unit: a symbol ("км", "ft"), a short form
// ("л.с.") or a word the catalogue spells otherwise ("световой год" is
// there, "узел" too, but "лет" is not). A form may be listed for several
// units; the first is the one a phrase takes, the others are offered.
// Forms are matched case-sensitively first ("С" Цельсий, "с" Секунда),
// then in lower case, then with Latin look-alike letters as Cyrillic.
struct UnitAlias {
    std::string_view form;
    int category;
    std::string_view unitName;  // as the catalogue writes it, outer blanks ignored
};

// The units an answer shows when the phrase names no to-unit, best known
// first. A category without an entry shows the first units of its fill order.
struct UsualUnits {
    int category;
    std::span<const std::string_view> names;
};

std::span<const UnitAlias> unitAliases();
// "в", "во", "->", "=", ...: a word between the two units.
std::span<const std::string_view> unitSeparators();
// "и", "and", "+", ...: a word between the parts of a quantity or between
// the units of an answer, in lower case.
std::span<const std::string_view> partJoiners();
// Case endings of nouns and adjectives, in lower case; a word and its
// ending-less stem are looked up alike ("метрах", "метр").
std::span<const std::string_view> wordEndings();
std::span<const UsualUnits> usualUnits();

}  // namespace mernix
