#include "side/Unit4.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/colours.h"
#include "ui/event_wiring.h"
#include "ui/text_fit.h"

using namespace mernix;

TForm4::TForm4(QWidget* parent)
    : SideForm(parent, QStringLiteral("Form4"), QStringLiteral("Скорость передачи данных"), QSize(242, 317),
               SaveTable(3, 9), transferRateConversions()) {
    const QFont font = systemPixelFont(11);
    const QString units[8] = {QStringLiteral("бит/с"),  QStringLiteral("Кбит/с"), QStringLiteral("Мбит/с"),
                              QStringLiteral("Гбит/с"), QStringLiteral("Б/с"),    QStringLiteral("КБ/с"),
                              QStringLiteral("МБ/с"),   QStringLiteral("ГБ/с")};
    const QFont valueFont = fittingFont(font, kTypicalLongNumber, textRoom(121, true), false);
    for (int i = 0; i < 8; ++i) {
        const int top = 8 + 32 * i;
        addRow(QStringLiteral("Edit%1").arg(i + 1), QRect(8, top, 121, 21), QStringLiteral("Edit%1").arg(i + 9),
               QRect(144, top, 121, 21), units[i], valueFont, font);
    }
    auto* label = new QLabel(QStringLiteral("Для справки: 1 Байт(Б)= 8 бит"), this);
    label->setObjectName(QStringLiteral("Label1"));
    // Centred where it was designed (48, 256, 153 × 13), as wide as its text
    // needs within the window.
    const QString note = label->text();
    const QFont labelFont = fittingFont(font, note, width() - 16);
    const int labelWidth = std::max(153, QFontMetrics(labelFont).horizontalAdvance(note) + 2);
    label->setGeometry(48 + 153 / 2 - labelWidth / 2, 256, labelWidth, 13);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(labelFont);
    setTextColour(label, QPalette::WindowText, Colour::Navy);

    QPushButton* save = addButton(QStringLiteral("Button1"), QStringLiteral("Сохранить"), QRect(8, 272, 75, 25), font);
    QPushButton* exit = addButton(QStringLiteral("Button2"), QStringLiteral("Выход"), QRect(160, 272, 75, 25), font);
    connectHandler(save, &QPushButton::clicked, this, &TForm4::Button1Click);
    connectHandler(exit, &QPushButton::clicked, this, &TForm4::Button2Click);

    QWidget* previous = valueField(1);
    for (int row = 2; row <= 8; ++row) setTabOrder(previous, valueField(row)), previous = valueField(row);
    for (int row = 1; row <= 8; ++row) setTabOrder(previous, nameField(row)), previous = nameField(row);
    setTabOrder(previous, save);
    setTabOrder(save, exit);
    hide();
}

void TForm4::Button1Click() { Save(); }

void TForm4::Button2Click() { hide(); }
