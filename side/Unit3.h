// The angular speed window "Угловая скорость".
#pragma once

#include "side/angular_form.h"

class TForm3 : public mernix::AngularForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};
