#include "app/startup.h"

namespace mernix {

MernixWindows& MernixWindows::operator=(MernixWindows&& other) noexcept {
    if (this == &other) return *this;
    // Moved out first, so that the old set dies in the destructor's order.
    const MernixWindows replaced(std::move(*this));
    form1 = std::move(other.form1);
    form3 = std::move(other.form3);
    form4 = std::move(other.form4);
    form2 = std::move(other.form2);
    form5 = std::move(other.form5);
    return *this;
}

MernixWindows createWindows() {
    MernixWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    // The others are the main window's own windows: transient for it, so every
    // window manager and compositor keeps them above it and places them over
    // it. They are destroyed before it (reverse declaration order), which
    // takes each out of its parent's children first.
    TForm1* owner = windows.form1.get();
    windows.form3 = std::make_unique<TForm3>(owner);
    windows.form4 = std::make_unique<TForm4>(owner);
    windows.form2 = std::make_unique<TForm2>(owner);
    windows.form5 = std::make_unique<TForm5>(owner);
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
