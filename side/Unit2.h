// The angular acceleration window "Угловое ускорение".
// Its rows, names, places and buttons are its table in side/side_layouts.cpp.
#pragma once

#include "side/side_form.h"

class TForm2 : public mernix::SideForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
