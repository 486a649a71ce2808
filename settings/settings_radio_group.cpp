#include "settings/settings_radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <algorithm>

#include "ui/text_fit.h"

namespace mernix {

SettingsRadioGroup::SettingsRadioGroup(const QString& caption, const QStringList& items, int columns,
                                       const QRect& place, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)), columns_(std::max(1, columns)) {
    setAccessibleName(caption);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setAccessibleName(items[i]);
        buttons_->addButton(button, i);
    }
    // Placed now: a hidden widget hears of its size only when first shown.
    setGeometry(place);
    arrangeItems();
}

int SettingsRadioGroup::itemIndex() const { return buttons_->checkedId(); }

void SettingsRadioGroup::setItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last button: lift that briefly.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

int SettingsRadioGroup::count() const { return static_cast<int>(buttons_->buttons().size()); }

QRadioButton* SettingsRadioGroup::item(int index) const { return qobject_cast<QRadioButton*>(buttons_->button(index)); }

void SettingsRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void SettingsRadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) arrangeItems();
}

// The area inside the frame is cut into equal cells, one per item, the
// leftover pixels shared out above the first row.
void SettingsRadioGroup::arrangeItems() {
    const int total = count();
    if (total == 0) return;
    const int perColumn = (total + columns_ - 1) / columns_;
    const QRect area = contentsRect();
    const int left = area.left() + 6;
    const int cellWidth = (area.right() + 1 - left) / columns_;
    const int cellHeight = std::max(1, area.height() / perColumn);
    const int top = area.top() + (area.height() % perColumn) / 2;
    for (int i = 0; i < total; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        item(i)->setGeometry(left + column * cellWidth, top + row * cellHeight, cellWidth, cellHeight);
    }
    fitItemTexts();
}

// The cells were drawn for Fusion's small indicator; a style with a larger
// one (Adwaita) leaves less room beside it. Items whose text would be cut
// get the group's face narrowed (made smaller only as a last resort), one
// face for all items of the group so that they stay alike; where every text
// fits, the items keep the group's own face.
void SettingsRadioGroup::fitItemTexts() {
    const QFont own = font();
    QFont fitted = own;
    for (int i = 0; i < count(); ++i) fitted = fittingFont(fitted, item(i)->text(), radioButtonTextRoom(*item(i)));
    for (int i = 0; i < count(); ++i) {
        QRadioButton* button = item(i);
        if (fitted == own) {
            if (button->testAttribute(Qt::WA_SetFont)) button->setFont(QFont());
        } else if (button->font() != fitted) {
            button->setFont(fitted);
        }
    }
}

}  // namespace mernix
