#include "side/Unit4.h"

TForm4::TForm4(QWidget* parent) : SideForm(parent, mernix::sideWindowLayout(mernix::SideWindow::TransferRate)) {}
