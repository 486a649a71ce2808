#include "side/Unit2.h"

TForm2::TForm2(QWidget* parent) : SideForm(parent, mernix::sideWindowLayout(mernix::SideWindow::AngularAcceleration)) {}
