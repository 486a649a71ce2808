// The five windows of Мерникс. The main window is made first and shown; the
// four it owns (TForm3, TForm4, TForm2, TForm5, in that order) are made
// right after its first frame, or at once when something reaches one
// earlier, and all are kept until the program ends.
#pragma once

#include <QIcon>
#include <QObject>
#include <array>
#include <memory>
#include <vector>

#include "app/Unit1.h"
#include "settings/Unit5.h"
#include "side/Unit2.h"
#include "side/Unit3.h"
#include "side/Unit4.h"

namespace mernix {

// The windows the main window owns. Each is made when first asked for,
// together with every one before it in the designed order, so that they are
// always made in that order (and destroyed in the reverse one) whatever
// asks first. Each is transient for the owner (on Wayland only the modal
// one: startup.cpp says why) and never keeps the program running.
class OwnedWindows final : public QObject, public CompanionWindows {
public:
    // The designed order of creation.
    enum Index { Form3, Form4, Form2, MoreSide, Form5, Count };

    explicit OwnedWindows(QWidget* owner);
    ~OwnedWindows() override;

    QWidget* side(SideWindow which) override;
    TForm5* settings() override;
    void applyDisplayDefaults() override;
    void setSideDefinitions(Definitions set) override;

    // Makes every window not made yet.
    void makeAll() { makeUpTo(Count - 1); }
    // Makes them right after the owner's first frame has been handed to the
    // window system, in the next round of the event loop. An input handled
    // before that which reaches one of them makes it at once.
    void makeAfterFirstFrame();
    // How many are made, in order (for the tests of the moment and order).
    int madeCount() const { return made_; }

    TForm3* form3() { return made(Form3, form3_); }
    TForm4* form4() { return made(Form4, form4_); }
    TForm2* form2() { return made(Form2, form2_); }
    TForm5* form5() { return made(Form5, form5_); }

private:
    template <class W>
    W* made(Index index, const std::unique_ptr<W>& window) {
        makeUpTo(index);
        return window.get();
    }
    void makeUpTo(int index);
    void make(Index index);
    void own(QWidget* window);

    QWidget* owner_;
    int made_ = 0;
    bool defaultsPending_ = false;
    Definitions sideDefinitions_ = Definitions::Tables;
    // Declared in creation order, so they are destroyed in the reverse one.
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm2> form2_;
    // Side windows added later, each made from its table (none yet).
    std::vector<std::unique_ptr<SideForm>> moreSide_;
    std::unique_ptr<TForm5> form5_;
    std::array<QWidget*, kSideWindowCount> bySideWindow_{};
};

// A handle on one owned window: reaching it through the handle makes it.
template <class W, W* (OwnedWindows::*Get)()>
class OwnedWindow {
public:
    OwnedWindow() = default;
    explicit OwnedWindow(OwnedWindows* windows) : windows_(windows) {}
    W* get() const { return windows_ ? (windows_->*Get)() : nullptr; }
    W* operator->() const { return get(); }
    W& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    OwnedWindows* windows_ = nullptr;
};

struct MernixWindows {
    MernixWindows() = default;
    MernixWindows(MernixWindows&&) = default;
    // The owned windows go before the main window, as at the end.
    MernixWindows& operator=(MernixWindows&& other) noexcept;
    ~MernixWindows() = default;

    // Declared so that the owned windows are destroyed before the main one.
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<OwnedWindows> owned;
    OwnedWindow<TForm3, &OwnedWindows::form3> form3;
    OwnedWindow<TForm4, &OwnedWindows::form4> form4;
    OwnedWindow<TForm2, &OwnedWindows::form2> form2;
    OwnedWindow<TForm5, &OwnedWindows::form5> form5;
};

// Creates the main window, hidden, and attaches the windows it owns, which
// are made right after its first frame (or when first reached). Closing the
// main window ends the program whatever other window is open.
MernixWindows createWindows();

// Shows the main window as the program starts: centred on the desktop, with
// the program's icon, active. The window system has the icon when it maps
// the window, before the first frame.
void showMainWindow(TForm1& form, const QIcon& programIcon);

}  // namespace mernix
