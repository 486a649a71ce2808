#include "side/Unit2.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Угловое ускорение"));
    setAttribute(Qt::WA_QuitOnClose, false);
    hide();
}
