// The angular acceleration window "Угловое ускорение".
// Its rows, names, places and buttons are its table in side/side_layouts.cpp.
#pragma once

#include "side/side_form.h"

using TForm2 = mernix::SideWindowForm<mernix::SideWindow::AngularAcceleration>;
