// SPDX-License-Identifier: GPL-3.0-or-later
// A bound, from above, of the width a printed number takes in a face: the
// advances of its characters plus the widest kerning between any two of
// them, measured once per face. It tells, without laying the text out, that
// a short number fits its field; a number it cannot vouch for is measured.
#pragma once

#include <QFont>
#include <QStringView>
#include <array>
#include <optional>

namespace mernix {

class NumberWidthBound {
public:
    // The bound of the face font resolves to, worked out on the first call
    // for that face and kept until the program ends.
    static const NumberWidthBound& of(const QFont& font);

    // At least the width QFontMetricsF(font).horizontalAdvance(text) gives;
    // nullopt when text holds a character other than those numbers are
    // printed with.
    std::optional<qreal> width(QStringView text) const;

    // The characters the bound knows: digits, signs, the decimal comma, the
    // exponent's E, the space and the no-break spaces of the digit groups.
    static constexpr std::array<char16_t, 17> kCharacters = {
        u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u',', u'-', u'+', u'E', u' ', u'\u00A0', u'\u202F'};

private:
    explicit NumberWidthBound(const QFont& font);

    std::array<qreal, kCharacters.size()> advances_{};
    qreal widestPairKerning_ = 0;  // never below 0
};

}  // namespace mernix
