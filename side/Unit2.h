// The angular acceleration window "Угловое ускорение".
#pragma once

#include "side/angular_form.h"

class TForm2 : public mernix::AngularForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
