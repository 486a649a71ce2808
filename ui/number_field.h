// A line edit that shows a printed number. Its text() is always the whole
// number (copying, saving, the screen reader and the tooltip read it); what it
// shows must never read as another number. A text that fits keeps the
// field's designed face; one that does not gets a narrower face, down to a
// readable minimum; one that still does not fit is shown, while the field is
// not being edited, as its start with an ellipsis where digits are left out,
// its exponent kept. Being edited, the field shows the real text as any line
// edit does.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QString>
#include <optional>

#include "ui/number_width_bound.h"
#include "ui/text_fit.h"

namespace mernix {

// The smallest face a number is made smaller to, in pixels.
inline constexpr int kSmallestNumberPixelSize = kSmallestReadablePixelSize;

// text as it fits room pixels in metrics: text itself when it fits, else the
// longest start of its digits, an ellipsis and its exponent ("E-10") if it
// has one; if not even one digit fits with the exponent, the longest start of
// the whole text with an ellipsis.
QString elidedNumber(const QString& text, const QFontMetrics& metrics, int room);

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent);

    // The face of texts that fit; without one, the parent's.
    void setDesignedFont(const QFont& font);

    // What the field shows while it is not being edited: text() or its
    // elided form.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont designedFont() const;
    // Chooses the face and the shown text for the current text and room;
    // force sets the face even where it seems unchanged (a new designed face).
    void refit(bool force = false);
    // The text room and the designed face's metrics, worked out once and
    // again only when the size, style or designed face changes: a value
    // field is refitted at every text the program prints into it.
    int room();
    const QFontMetrics& designedMetrics();
    // Whether text fits room in the designed face: a short number by the
    // face's bound, without laying it out; any other by its measured width.
    bool fitsDesignedFace(const QString& text, int room);

    std::optional<QFont> designed_;
    QString elided_;  // empty while the whole text fits
    bool refitting_ = false;
    bool narrowed_ = false;  // shown in a face other than the designed one
    int room_ = -1;
    std::optional<QFontMetrics> designedMetrics_;
    const NumberWidthBound* designedBound_ = nullptr;
};

}  // namespace mernix
