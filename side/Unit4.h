// The data transfer rate window "Скорость передачи данных".
// Its rows, names, places and buttons are its table in side/side_layouts.cpp.
#pragma once

#include "side/side_form.h"

using TForm4 = mernix::SideWindowForm<mernix::SideWindow::TransferRate>;
