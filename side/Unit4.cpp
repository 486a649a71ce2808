#include "side/Unit4.h"

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Скорость передачи данных"));
    setAttribute(Qt::WA_QuitOnClose, false);
    hide();
}
