// The pixels the running style leaves for a control's caption, as the style
// itself lays the control out: the contents rectangle of a push button, the
// text part of a radio button beside its indicator, the label of a group
// box's frame. Styles differ widely here (Adwaita's buttons keep far wider
// margins than Fusion's), so a fitting test asks the style, never a fixed
// margin.
#pragma once

#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <string>

namespace mernix::testing {

struct CaptionFit {
    int advance;  // the caption's width in the control's own face
    int room;     // the width the style leaves for it
};

inline CaptionFit captionFit(const QPushButton& button) {
    button.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.features = button.isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    // The label is drawn centred in the contents and cut at their edges.
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {button.fontMetrics().horizontalAdvance(button.text()), contents.width()};
}

inline CaptionFit captionFit(const QRadioButton& item) {
    item.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&item);
    option.text = item.text();
    const QRect contents = item.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &item);
    return {item.fontMetrics().horizontalAdvance(item.text()), contents.intersected(item.rect()).width()};
}

// The title is laid out from its own width; what counts is whether the
// style's label rectangle stays inside the box.
inline CaptionFit captionFit(const QGroupBox& group) {
    group.ensurePolished();
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = group.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    const QRect shown = label.intersected(group.rect());
    return {label.width(), shown.width()};
}

inline std::string captionFitReport(const QAbstractButton& control, const CaptionFit& fit) {
    return control.objectName().toStdString() + " \"" + control.text().toStdString() +
           "\": " + std::to_string(fit.advance) + " px in " + std::to_string(fit.room);
}

inline std::string captionFitReport(const QGroupBox& group, const CaptionFit& fit) {
    return group.objectName().toStdString() + " \"" + group.title().toStdString() +
           "\": " + std::to_string(fit.advance) + " px in " + std::to_string(fit.room);
}

}  // namespace mernix::testing
