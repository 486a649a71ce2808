#include "app/slot_grid.h"

#include <QPalette>
#include <algorithm>

#include "access/accessible_texts.h"
#include "ui/colours.h"
#include "ui/text_fit.h"

namespace mernix {

namespace {

struct ColumnPlace {
    int valueX;
    int nameX;
    int nameWidth;
};

// C1, C2, C3, H1, H2.
constexpr ColumnPlace kColumnPlaces[] = {
    {8, 112, 95}, {208, 312, 100}, {416, 520, 130}, {656, 760, 90}, {856, 960, 114},
};

const ColumnPlace& placeOf(Column c) { return kColumnPlaces[static_cast<int>(c)]; }

QString editName(int number) { return QStringLiteral("Edit%1").arg(number); }

}  // namespace

int slotRowY(int row) { return 96 + 24 * (row - 1); }
int valueFieldX(Column column) { return placeOf(column).valueX; }
int nameFieldX(Column column) { return placeOf(column).nameX; }
int nameFieldWidth(Column column) { return placeOf(column).nameWidth; }

bool SlotGrid::hasKeyHandler(Slot slot) { return !(slot.column == Column::H2 && slot.row > 4); }

SlotGrid::SlotGrid(QWidget* parent) {
    FieldPalettes palettes;
    forEachSlot([&](Slot slot) {
        const int y = slotRowY(slot.row);
        QLineEdit* value = hasKeyHandler(slot) ? new ValueField(slot, parent) : new QLineEdit(parent);
        value->setObjectName(editName(valueFieldNumber(slot)));
        value->setGeometry(valueFieldX(slot.column), y, kValueFieldWidth, kFieldHeight);
        palettes.paintValueField(value, Colour::Black);
        value->hide();
        values_[slotIndex(slot)] = value;

        auto* name = new QLineEdit(parent);
        // Exposed before it reports its first change (setReadOnly does), so
        // that a screen reader's view of it is made once, as a label, and
        // never first as an editable text.
        exposeNewAsLabel(name, value);
        name->setObjectName(editName(nameFieldNumber(slot)));
        name->setGeometry(nameFieldX(slot.column), y, nameFieldWidth(slot.column), kFieldHeight);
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
    // A screen reader names a value field by the text beside it.
    valueField(slot)->setAccessibleName(text);
    // The main columns end at the client width 645: what lies beyond is
    // never in view. The field's own style says how much room its margins leave.
    constexpr int kMainClientWidth = 645;
    const int right = field->x() + field->width();
    const int hidden = isMainColumn(slot.column) ? std::max(0, right - kMainClientWidth) : 0;
    fitTextWidth(field, text, lineEditTextRoom(*field) - hidden, kSmallestReadablePixelSize);
    // A name still too wide shows its start, never its end.
    field->setCursorPosition(0);
}

void SlotGrid::clearUsedValues() {
    forEachSlot([&](Slot slot) {
        if (hasKeyHandler(slot)) valueField(slot)->clear();
    });
}

}  // namespace mernix
