#include "ui/text_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <initializer_list>

namespace mernix {
namespace {

bool fits(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

// The first stretch of the list, widest first, at which text fits width; the
// last one when none does. Stretches wider than maxStretch are skipped.
QFont narrowestNeeded(QFont font, const QString& text, int width, std::initializer_list<int> stretches,
                      int maxStretch) {
    for (int stretch : stretches) {
        if (stretch > maxStretch) continue;
        font.setStretch(stretch);
        if (fits(font, text, width)) break;
    }
    return font;
}

}  // namespace

QFont systemPixelFont(int pixelSize) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

QFont mainWindowFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QFont fittingFont(QFont font, const QString& text, int width, bool mayShrink) {
    const int given = font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch();
    font = narrowestNeeded(font, text, width, {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed}, given);
    while (mayShrink && font.pixelSize() > 8 && !fits(font, text, width)) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void fitTextWidth(QWidget* widget, const QString& text, int available) {
    const QFont font =
        narrowestNeeded(mainWindowFont(), text, available,
                        {QFont::SemiCondensed, QFont::Condensed, QFont::ExtraCondensed}, QFont::Unstretched);
    // Resolved against the parent's face, so that the same face is set only once.
    widget->setFont(font.stretch() == QFont::SemiCondensed ? QFont() : font);
}

}  // namespace mernix
