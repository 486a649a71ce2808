// The angular speed window "Угловая скорость".
// Its rows, names, places and buttons are its table in side/side_layouts.cpp.
#pragma once

#include "side/side_form.h"

using TForm3 = mernix::SideWindowForm<mernix::SideWindow::AngularSpeed>;
