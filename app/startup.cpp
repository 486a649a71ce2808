#include "app/startup.h"

#include <QEvent>
#include <QWindow>
#include <vector>

namespace mernix {

namespace {

// Makes a window transient for its owner, so that every window manager and
// compositor keeps it above the owner and places it over it. Set on the
// QWindow just before it is mapped (the show event comes first), rather than
// by making the window the owner's QObject child, which would mix its
// controls into the owner's own.
class TransientForOwner : public QObject {
public:
    TransientForOwner(QWidget* owner, QWidget* window) : QObject(window), owner_(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QWindow* handle = static_cast<QWidget*>(watched)->windowHandle();
            QWindow* ownerHandle = owner_->windowHandle();
            if (handle && ownerHandle && handle->transientParent() != ownerHandle)
                handle->setTransientParent(ownerHandle);
        }
        return false;
    }

private:
    QWidget* owner_;
};

}  // namespace

MernixWindows createWindows() {
    MernixWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    windows.form3 = std::make_unique<TForm3>();
    windows.form4 = std::make_unique<TForm4>();
    windows.form2 = std::make_unique<TForm2>();
    CompanionWindows companions;
    companions[SideWindow::AngularSpeed] = windows.form3.get();
    companions[SideWindow::AngularAcceleration] = windows.form2.get();
    companions[SideWindow::TransferRate] = windows.form4.get();
    // A side window added after these three needs no class of its own: it
    // is made from its table.
    for (int i = 1; i < kSideWindowCount; ++i) {
        const auto which = static_cast<SideWindow>(i);
        if (companions[which] != nullptr) continue;
        windows.moreSideWindows.push_back(std::make_unique<SideForm>(nullptr, sideWindowLayout(which)));
        companions[which] = windows.moreSideWindows.back().get();
    }
    windows.form5 = std::make_unique<TForm5>();
    companions.settings = windows.form5.get();
    std::vector<QWidget*> owned(companions.side.begin(), companions.side.end());
    owned.push_back(windows.form5.get());
    for (QWidget* other : owned) {
        if (other == nullptr) continue;  // SideWindow::None
        other->installEventFilter(new TransientForOwner(windows.form1.get(), other));
        other->setAttribute(Qt::WA_QuitOnClose, false);
    }
    windows.form1->attachWindows(companions);
    return windows;
}

}  // namespace mernix
