// The data transfer rate window "Скорость передачи данных".
// Its rows, names, places and buttons are its table in side/side_layouts.cpp.
#pragma once

#include "side/side_form.h"

class TForm4 : public mernix::SideForm {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};
