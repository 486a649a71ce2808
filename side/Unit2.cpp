#include "side/Unit2.h"

TForm2::TForm2(QWidget* parent)
    : AngularForm(parent, {QStringLiteral("Form2"),
                           QStringLiteral("Угловое ускорение"),
                           QSize(319, 180),
                           {QStringLiteral("Радиан в секунду^2"), QStringLiteral("Оборотов в секунду^2"),
                            QStringLiteral("Градусов в секунду^2"), QStringLiteral("Град в секунду^2")},
                           {161, 169, 169, 145}}) {}
