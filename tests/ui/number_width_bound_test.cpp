// The bound a number field trusts instead of laying a text out: never below
// the width the face really gives the text, in any installed face.
#include "ui/number_width_bound.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace mernix::testing {
namespace {

// Texts as the programs print them in every notation, with the pairs a face
// is most likely to kern (1 after 1, 7 after a comma, a sign after E).
const QStringList kNumbers = {
    QStringLiteral("1"),
    QStringLiteral("11111111111111"),
    QStringLiteral("-0,000174532925199433"),
    QStringLiteral("9,31322574615479E-10"),
    QStringLiteral("1,7976931348623E+308"),
    QStringLiteral("4\u00A0186,00465911477"),
    QStringLiteral("1\u202F000\u202F000,5"),
    QStringLiteral("7,7777 77,1 -E+ 1,7"),
};

TEST(NumberWidthBound, IsNeverBelowTheLaidOutWidthInAnyInstalledFace) {
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    for (const QString& family : families) {
        for (int pixels : {9, 11, 16}) {
            for (int stretch : {int(QFont::Unstretched), int(QFont::Condensed)}) {
                QFont font(family);
                font.setPixelSize(pixels);
                font.setStretch(stretch);
                const QFontMetricsF metrics(font);
                const NumberWidthBound& bound = NumberWidthBound::of(font);
                for (const QString& text : kNumbers) {
                    SCOPED_TRACE(family.toStdString() + " " + std::to_string(pixels) + " px, " + text.toStdString());
                    const std::optional<qreal> width = bound.width(text);
                    ASSERT_TRUE(width.has_value());
                    EXPECT_GE(*width, metrics.horizontalAdvance(text));
                }
            }
        }
    }
}

TEST(NumberWidthBound, VouchesForNoTextWithOtherCharacters) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    const NumberWidthBound& bound = NumberWidthBound::of(font);
    for (const QString& text : {QStringLiteral("INF"), QStringLiteral("NAN"), QStringLiteral("12 м"),
                                QStringLiteral("1\u20262E-10"), QStringLiteral("WWWW")})
        EXPECT_EQ(bound.width(text), std::nullopt) << text.toStdString();
    EXPECT_EQ(bound.width(QString()), 0.0);
}

}  // namespace
}  // namespace mernix::testing
