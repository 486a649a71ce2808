#include "ui/text_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>
#include <initializer_list>
#include <optional>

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

// Reaches QLineEdit's own initStyleOption, which is protected.
class StyleOptionOfLineEdit : public QLineEdit {
public:
    using QLineEdit::initStyleOption;
};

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

QFont fittingFont(QFont font, const QString& text, int width, bool mayShrink, int smallestPixelSize) {
    const int given = font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch();
    font = narrowestNeeded(font, text, width, {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed}, given);
    while (mayShrink && font.pixelSize() > smallestPixelSize && !fits(font, text, width))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

int lineEditTextRoom(const QLineEdit& field) {
    // The option the line edit itself hands its style when it paints (its
    // contents rectangle, frame width and state), which some styles read.
    // Styles set their text margins when they polish a field.
    field.ensurePolished();
    QStyleOptionFrame option;
    (field.*(&StyleOptionOfLineEdit::initStyleOption))(&option);
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field).marginsRemoved(field.textMargins());
    constexpr int kLineEditSideMargin = 2;
    constexpr int kCursorWidth = 1;
    return contents.width() - 2 * kLineEditSideMargin - kCursorWidth;
}

int radioButtonTextRoom(const QRadioButton& button) {
    button.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button).width();
}

namespace {

void fitWidth(QWidget* widget, const QString& text, std::optional<int> designedAdvance, int available,
              int smallestPixelSize) {
    const QFont designed = mainWindowFont();
    // The designed face is the first one tried; a known measure saves shaping the text for it.
    if (designedAdvance && widget->font() != designed) designedAdvance.reset();
    if (designedAdvance && *designedAdvance <= available) {
        widget->setFont(QFont());
        return;
    }
    QFont font = designedAdvance ? narrowestNeeded(designed, text, available, {QFont::Condensed, QFont::ExtraCondensed},
                                                   QFont::Unstretched)
                                 : narrowestNeeded(designed, text, available,
                                                   {QFont::SemiCondensed, QFont::Condensed, QFont::ExtraCondensed},
                                                   QFont::Unstretched);
    while (font.pixelSize() > smallestPixelSize && !fits(font, text, available))
        font.setPixelSize(font.pixelSize() - 1);
    // Resolved against the parent's face, so that the same face is set only once.
    const bool asDesigned = font.stretch() == designed.stretch() && font.pixelSize() == designed.pixelSize();
    widget->setFont(asDesigned ? QFont() : font);
}

}  // namespace

void fitTextWidth(QWidget* widget, const QString& text, int available, int smallestPixelSize) {
    fitWidth(widget, text, std::nullopt, available, smallestPixelSize);
}

void fitMeasuredTextWidth(QWidget* widget, const QString& text, int designedAdvance, int available,
                          int smallestPixelSize) {
    fitWidth(widget, text, designedAdvance, available, smallestPixelSize);
}

}  // namespace mernix
