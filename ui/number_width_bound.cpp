// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/number_width_bound.h"

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <algorithm>
#include <memory>

namespace mernix {

namespace {

// The place of c among the known characters, or -1.
int characterIndex(char16_t c) {
    const auto& known = NumberWidthBound::kCharacters;
    const auto* found = std::find(known.begin(), known.end(), c);
    return found == known.end() ? -1 : int(found - known.begin());
}

}  // namespace

NumberWidthBound::NumberWidthBound(const QFont& font) {
    // Each character and each pair laid out as a whole text, as the field
    // lays out its own: the pairs show the kerning the face applies between
    // neighbours, which is all that joins one character's advance to the
    // next in these texts.
    const QFontMetricsF metrics(font);
    for (std::size_t i = 0; i < kCharacters.size(); ++i)
        advances_[i] = metrics.horizontalAdvance(QString(QChar(kCharacters[i])));
    for (std::size_t a = 0; a < kCharacters.size(); ++a) {
        for (std::size_t b = 0; b < kCharacters.size(); ++b) {
            const QChar pairCharacters[] = {QChar(kCharacters[a]), QChar(kCharacters[b])};
            const QString pair(pairCharacters, 2);
            widestPairKerning_ =
                std::max(widestPairKerning_, metrics.horizontalAdvance(pair) - advances_[a] - advances_[b]);
        }
    }
}

const NumberWidthBound& NumberWidthBound::of(const QFont& font) {
    static QHash<QString, std::shared_ptr<const NumberWidthBound>> faces;
    const QString key = font.key();
    auto found = faces.constFind(key);
    if (found == faces.constEnd())
        found = faces.insert(key, std::shared_ptr<const NumberWidthBound>(new NumberWidthBound(font)));
    return **found;
}

std::optional<qreal> NumberWidthBound::width(QStringView text) const {
    qreal sum = 0;
    for (QChar c : text) {
        const int i = characterIndex(c.unicode());
        if (i < 0) return std::nullopt;
        sum += advances_[std::size_t(i)];
    }
    if (text.size() > 1) sum += widestPairKerning_ * qreal(text.size() - 1);
    return sum;
}

}  // namespace mernix
