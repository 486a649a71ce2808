#include "side/angular_form.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/event_wiring.h"
#include "ui/text_fit.h"

namespace mernix {

AngularForm::AngularForm(QWidget* parent, const Look& look)
    : SideForm(parent, look.objectName, look.caption, look.clientSize, SaveTable(2, 5), angularConversions()) {
    const QFont valueFont = fittingFont(systemPixelFont(16), kTypicalLongNumber, textRoom(121, true), false);
    // One font for the four names, so that they stay alike.
    QFont nameFont = systemPixelFont(16);
    for (int i = 0; i < 4; ++i)
        nameFont = fittingFont(nameFont, look.unitNames[i], textRoom(look.nameWidths[i], false));
    const int rowTops[4] = {8, 40, 72, 104};
    for (int i = 0; i < 4; ++i) {
        addRow(QStringLiteral("Edit%1").arg(i + 1), QRect(8, rowTops[i], 121, 28), QStringLiteral("Edit%1").arg(i + 5),
               QRect(144, rowTops[i], look.nameWidths[i], 21), look.unitNames[i], valueFont, nameFont);
    }
    const QFont buttonFont = systemPixelFont(13);
    QPushButton* save =
        addButton(QStringLiteral("Button2"), QStringLiteral("Сохранить"), QRect(8, 144, 121, 25), buttonFont);
    QPushButton* exit =
        addButton(QStringLiteral("Button1"), QStringLiteral("Выход"), QRect(168, 144, 105, 25), buttonFont);
    connectHandler(exit, &QPushButton::clicked, this, &AngularForm::Button1Click);
    connectHandler(save, &QPushButton::clicked, this, &AngularForm::Button2Click);

    // The designed order: Edit1, Edit3, Edit4, the name fields, Edit2, the buttons.
    QWidget* order[] = {valueField(1), valueField(3), valueField(4), nameField(1), nameField(2),
                        nameField(3),  nameField(4),  valueField(2), exit,         save};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    hide();
}

void AngularForm::Button1Click() { hide(); }

void AngularForm::Button2Click() { Save(); }

}  // namespace mernix
