#include "side/Unit3.h"

TForm3::TForm3(QWidget* parent) : SideForm(parent, mernix::sideWindowLayout(mernix::SideWindow::AngularSpeed)) {}
