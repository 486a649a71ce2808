// The angular speed window "Угловая скорость".
// Its rows, names, places and buttons are its table in side/side_layouts.cpp.
#pragma once

#include "side/side_form.h"

class TForm3 : public mernix::SideForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};
