// The five windows of Мерникс and their one owner. The main window is made
// first and shown; the four it owns (TForm3, TForm4, TForm2, TForm5, in that
// order) are made right after its first frame, or at once when something
// reaches one earlier, and all are kept until the program ends.
#pragma once

#include <QIcon>
#include <QObject>
#include <algorithm>
#include <array>
#include <memory>

#include "app/Unit1.h"
#include "settings/Unit5.h"
#include "side/Unit2.h"
#include "side/Unit3.h"
#include "side/Unit4.h"

namespace mernix {

// The side windows in the order they are made: the three designed ones in
// the designed order, then any added later in the order of SideWindow.
inline constexpr auto kSideWindowsInMakingOrder = [] {
    constexpr SideWindow designed[] = {SideWindow::AngularSpeed, SideWindow::TransferRate,
                                       SideWindow::AngularAcceleration};
    std::array<SideWindow, kSideWindowCount - 1> order{};
    std::size_t n = 0;
    for (SideWindow window : designed) order[n++] = window;
    for (int i = 1; i < kSideWindowCount; ++i)
        if (std::ranges::find(designed, static_cast<SideWindow>(i)) == std::end(designed))
            order[n++] = static_cast<SideWindow>(i);
    return order;
}();

// The windows the main window owns: the side windows in their order, then
// the settings window TForm5.
inline constexpr int kOwnedWindowCount = static_cast<int>(kSideWindowsInMakingOrder.size()) + 1;

// Makes the owned window at position (0 .. kOwnedWindowCount - 1) in that
// order, hidden: transient for owner (on Wayland only the modal one:
// startup.cpp says why), never keeping the program running, polished and
// with its window system's window, not yet mapped.
std::unique_ptr<QWidget> makeOwnedWindow(int position, QWidget& owner);

// The program's windows, their one owner. The owned windows are made in
// their order, each when first reached together with every one before it,
// so that the order, and the reverse order of destruction, always hold.
class MernixWindows final : public QObject, public CompanionWindows {
public:
    // Makes the main window, hidden; the windows it owns follow right after
    // its first frame has been handed to the window system, in the next
    // round of the event loop. Closing the main window ends the program
    // whatever other window is open.
    MernixWindows();
    // The main window lets go of the others, they go in the reverse order of
    // their making, and the main window goes last.
    ~MernixWindows() override;
    MernixWindows(const MernixWindows&) = delete;
    MernixWindows& operator=(const MernixWindows&) = delete;

    TForm1* form1() const { return form1_.get(); }
    // Each is made, with those before it, when first reached here.
    TForm3* form3() { return sideWindow<SideWindow::AngularSpeed>(); }
    TForm4* form4() { return sideWindow<SideWindow::TransferRate>(); }
    TForm2* form2() { return sideWindow<SideWindow::AngularAcceleration>(); }
    TForm5* form5() { return static_cast<TForm5*>(reach(kOwnedWindowCount - 1)); }

    // What the main window reaches them by.
    QWidget* side(SideWindow which) override;
    TForm5* settings() override { return form5(); }
    void applyDisplayDefaults() override;
    void setSideDefinitions(Definitions set) override;

    // Makes every owned window not made yet.
    void makeAll() { reach(kOwnedWindowCount - 1); }
    // How many owned windows are made, in order (for the tests of the moment
    // and order).
    int madeCount() const { return made_; }

private:
    template <SideWindow Which>
    SideWindowForm<Which>* sideWindow() {
        return static_cast<SideWindowForm<Which>*>(side(Which));
    }
    QWidget* reach(int position);

    bool defaultsPending_ = false;
    Definitions sideDefinitions_ = Definitions::Tables;
    int made_ = 0;
    // The main window before the others, which therefore go first, in the
    // reverse order of their making.
    std::unique_ptr<TForm1> form1_;
    std::array<std::unique_ptr<QWidget>, kOwnedWindowCount> owned_;
};

// Shows the main window as the program starts: centred on the desktop, with
// the program's icon, active. The window system has the icon when it maps
// the window, before the first frame.
void showMainWindow(TForm1& form, const QIcon& programIcon);

}  // namespace mernix
