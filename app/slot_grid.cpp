#include "app/slot_grid.h"

#include <QPalette>
#include <algorithm>

#include "access/accessible_texts.h"
#include "ui/colours.h"
#include "ui/text_fit.h"

namespace mernix {

namespace {

QRect rectOf(ClientRect p) { return {p.x, p.y, p.width, p.height}; }

QString editName(int number) { return QLatin1String("Edit") + QString::number(number); }

}  // namespace

bool SlotGrid::hasKeyHandler(Slot slot) { return mernix::hasKeyHandler(slot); }

SlotGrid::SlotGrid(QWidget* parent) {
    FieldPalettes palettes;
    forEachSlot([&](Slot slot) {
        QLineEdit* value = hasKeyHandler(slot) ? new ValueField(slot, parent) : new QLineEdit(parent);
        value->setObjectName(editName(valueFieldNumber(slot)));
        value->setGeometry(rectOf(valueFieldPlace(slot)));
        palettes.paintValueField(value, Colour::Black);
        value->hide();
        values_[slotIndex(slot)] = value;

        auto* name = new QLineEdit(parent);
        // Exposed before it reports its first change (setReadOnly does), so
        // that a screen reader's view of it is made once, as a label, and
        // never first as an editable text.
        exposeNewAsLabel(name, value);
        name->setObjectName(editName(nameFieldNumber(slot)));
        name->setGeometry(rectOf(nameFieldPlace(slot)));
        name->setReadOnly(true);
        name->setFrame(false);
        // A name field reads as a label: no border, the window's colours.
        palettes.paintAsLabel(name, Background::ButtonFace, Colour::Black);
        names_[slotIndex(slot)] = name;
    });
}

void SlotGrid::setNameText(Slot slot, const QString& text) {
    QLineEdit* field = nameField(slot);
    field->setText(text);
    // The main columns end at the client width 645: what lies beyond is
    // never in view. The field's own style says how much room its margins leave.
    constexpr int kMainClientWidth = 645;
    const int right = field->x() + field->width();
    const int hidden = isMainColumn(slot.column) ? std::max(0, right - kMainClientWidth) : 0;
    fitTextWidth(field, text, lineEditTextRoom(*field) - hidden, kSmallestReadablePixelSize);
    // A name still too wide shows its start, never its end.
    field->setCursorPosition(0);
}

void SlotGrid::nameValueFieldsByTheirNames() {
    forEachSlot([&](Slot slot) {
        const QString text = nameField(slot)->text();
        QLineEdit* value = valueField(slot);
        // Qt tells the accessibility layer of every name it is given, changed or not.
        if (value->accessibleName() != text) value->setAccessibleName(text);
    });
}

void SlotGrid::clearUsedValues() {
    forEachSlot([&](Slot slot) {
        if (hasKeyHandler(slot)) valueField(slot)->clear();
    });
}

}  // namespace mernix
