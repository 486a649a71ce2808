#include "app/text_fit.h"

#include <QFontMetrics>
#include <QWidget>

namespace mernix {

QFont mainWindowFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void fitTextWidth(QWidget* widget, const QString& text, int available) {
    QFont font = mainWindowFont();
    for (int stretch : {static_cast<int>(QFont::SemiCondensed), static_cast<int>(QFont::Condensed),
                        static_cast<int>(QFont::ExtraCondensed)}) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= available) break;
    }
    // Resolved against the parent's face, so that the same face is set only once.
    if (font.stretch() == QFont::SemiCondensed)
        widget->setFont(QFont());
    else
        widget->setFont(font);
}

}  // namespace mernix
