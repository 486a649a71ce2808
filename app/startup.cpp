#include "app/startup.h"

namespace mernix {

MernixWindows createWindows() {
    MernixWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    windows.form3 = std::make_unique<TForm3>();
    windows.form4 = std::make_unique<TForm4>();
    windows.form2 = std::make_unique<TForm2>();
    windows.form5 = std::make_unique<TForm5>();
    CompanionWindows companions;
    companions[SideWindow::AngularSpeed] = windows.form3.get();
    companions[SideWindow::AngularAcceleration] = windows.form2.get();
    companions[SideWindow::TransferRate] = windows.form4.get();
    companions.settings = windows.form5.get();
    windows.form1->attachWindows(companions);
    for (QWidget* other : {static_cast<QWidget*>(windows.form3.get()), static_cast<QWidget*>(windows.form4.get()),
                           static_cast<QWidget*>(windows.form2.get()), static_cast<QWidget*>(windows.form5.get())})
        other->setAttribute(Qt::WA_QuitOnClose, false);
    return windows;
}

}  // namespace mernix
