// The data transfer rate window "Скорость передачи данных".
#pragma once

#include "side/side_form.h"

class QLabel;

class TForm4 : public mernix::SideForm {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // "Сохранить": the eight rows to a text file, then eight empty lines.
    void Button1Click();
    // "Выход": hides the window; its fields keep their texts.
    void Button2Click();
};
