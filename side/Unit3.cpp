#include "side/Unit3.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Угловая скорость"));
    setAttribute(Qt::WA_QuitOnClose, false);
    hide();
}
