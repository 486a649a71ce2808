#include "side/Unit3.h"

TForm3::TForm3(QWidget* parent)
    : AngularForm(parent, {QStringLiteral("Form3"),
                           QStringLiteral("Угловая скорость"),
                           QSize(318, 186),
                           {QStringLiteral("Радиан в секунду"), QStringLiteral("Оборотов в секунду"),
                            QStringLiteral("Градусов в секунду"), QStringLiteral("Град в секунду")},
                           {145, 153, 153, 145}}) {}
