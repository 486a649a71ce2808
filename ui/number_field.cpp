#include "ui/number_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/text_fit.h"

namespace mernix {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

bool fitsRoom(const QFontMetrics& metrics, const QString& text, int room) {
    return metrics.horizontalAdvance(text) <= room;
}

// The longest start of head, followed by the ellipsis and tail, that fits;
// at least minimum characters of head; empty when none does.
QString longestStart(const QString& head, const QString& tail, int minimum, const QFontMetrics& metrics, int room) {
    for (qsizetype n = head.size() - 1; n >= minimum; --n) {
        QString start = head.left(n);
        // A mark right after a group separator would float apart from the digits.
        while (!start.isEmpty() && start.back().isSpace()) start.chop(1);
        if (start.size() < minimum) break;
        const QString candidate = start + kEllipsis + tail;
        if (fitsRoom(metrics, candidate, room)) return candidate;
    }
    return {};
}

}  // namespace

QString elidedNumber(const QString& text, const QFontMetrics& metrics, int room) {
    if (fitsRoom(metrics, text, room)) return text;
    // Digits may go, the magnitude may not: the exponent stays whole.
    const qsizetype exponent = text.indexOf(u'E');
    if (exponent > 0) {
        const int firstDigit = text.startsWith(u'-') ? 2 : 1;
        const QString kept = longestStart(text.left(exponent), text.mid(exponent), firstDigit, metrics, room);
        if (!kept.isEmpty()) return kept;
    }
    const QString kept = longestStart(text, QString(), 1, metrics, room);
    return kept.isEmpty() ? kEllipsis : kept;
}

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        refit();
        // A number the program prints (not one the user is typing) that is
        // too wide to show whole is met at its start, even in the field being
        // edited; one that fits keeps the cursor at its end, where typing goes on.
        if (!isModified() && !elided_.isEmpty()) setCursorPosition(0);
    });
}

void NumberField::setDesignedFont(const QFont& font) {
    designed_ = font;
    designedMetrics_.reset();
    designedBound_ = nullptr;
    refit(true);
}

QFont NumberField::designedFont() const {
    if (designed_) return *designed_;
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

QString NumberField::shownText() const { return elided_.isEmpty() ? text() : elided_; }

int NumberField::room() {
    if (room_ < 0) room_ = lineEditTextRoom(*this);
    return room_;
}

const QFontMetrics& NumberField::designedMetrics() {
    if (!designedMetrics_) designedMetrics_.emplace(designedFont());
    return *designedMetrics_;
}

bool NumberField::fitsDesignedFace(const QString& text, int room) {
    // Every field is refitted empty when it is shown: no face is looked at.
    if (text.isEmpty()) return room >= 0;
    if (designedBound_ == nullptr) designedBound_ = &NumberWidthBound::of(designedFont());
    // The field's own measure rounds the same width the bound is above.
    if (const std::optional<qreal> bound = designedBound_->width(text); bound && qRound(*bound) <= room) return true;
    return fitsRoom(designedMetrics(), text, room);
}

void NumberField::refit(bool force) {
    if (refitting_) return;
    const QString whole = text();
    // An empty field (every field the fill clears) fits in the face it has.
    if (whole.isEmpty() && !narrowed_ && elided_.isEmpty() && !force) return;
    const int room = this->room();
    // Most numbers fit the face the field already shows them in: nothing to
    // change, and the line edit repaints its new text itself.
    if (!force && !narrowed_ && elided_.isEmpty() && fitsDesignedFace(whole, room)) return;
    refitting_ = true;
    const bool fitsDesigned = fitsDesignedFace(whole, room);
    const QFont face =
        fitsDesigned ? designedFont() : fittingFont(designedFont(), whole, room, true, kSmallestNumberPixelSize);
    if (fitsDesigned) {
        // without a designed face, resolved against the parent's
        if (narrowed_ || force) setFont(designed_ ? *designed_ : QFont());
        narrowed_ = false;
    } else {
        setFont(face);
        narrowed_ = true;
    }
    const QString shown = fitsDesigned ? whole : elidedNumber(whole, QFontMetrics(face), room);
    const bool wasElided = !elided_.isEmpty();
    elided_ = shown == whole ? QString() : shown;
    // A number shown cut can still be read whole.
    if (wasElided || !elided_.isEmpty()) setToolTip(elided_.isEmpty() ? QString() : whole);
    refitting_ = false;
    update();
}

void NumberField::paintEvent(QPaintEvent* event) {
    if (elided_.isEmpty() || hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // As QLineEdit paints itself, with the elided text at the start of its
    // text area in place of a scrolled part of the whole.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    painter.setClipRect(contents);
    const QFontMetrics metrics = fontMetrics();
    constexpr int kLineEditSideMargin = 2;
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    painter.setPen(palette().color(group, QPalette::Text));
    painter.setFont(font());
    painter.drawText(contents.x() + kLineEditSideMargin, top + metrics.ascent(), elided_);
}

void NumberField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Tabbing in selects the whole text with the cursor at its end, which
    // scrolls a long number to its last digits; keep the selection, show the start.
    if (hasSelectedText() && selectedText() == text()) setSelection(int(text().size()), -int(text().size()));
}

void NumberField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    room_ = -1;
    refit(true);
}

void NumberField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // A face the field sets itself while refitting changes neither the
    // designed face nor the room.
    if (refitting_) return;
    if (event->type() == QEvent::StyleChange) room_ = -1;
    if (event->type() == QEvent::FontChange) {
        designedMetrics_.reset();
        designedBound_ = nullptr;
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) refit(true);
}

}  // namespace mernix
