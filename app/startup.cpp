#include "app/startup.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "app/window_system.h"
#include "ui/after_first_frame.h"

namespace mernix {

namespace {

// Makes a window transient for its owner, so that the window manager keeps
// it above the owner and places it over it. Set on the QWindow at each show
// event, which comes before the window is mapped, so that a handle Qt has
// made anew since is covered too, and so that the window's modality at that
// showing decides; rather than by making the window the owner's QObject
// child, which would mix its controls into the owner's own.
//
// On Wayland only a modal window gets the owner: there the link is the
// xdg-shell parent, and weston gives the keyboard of a click on a window to
// its last mapped child (its desktop shell treats every child as modal).
// With a side window open the keys of a click on the main window's field
// would land in the side window, which may be far away. A side window is
// therefore a window of its own there, stacked by the compositor's clicks
// like any other. The modal settings window keeps its owner: while it is
// open, a click on the main window rightly gives it the keys.
class TransientForOwner : public QObject {
public:
    TransientForOwner(QWidget* owner, QWidget* window) : QObject(window), owner_(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            QWindow* handle = window->windowHandle();
            QWindow* ownerHandle = owner_->windowHandle();
            if (handle == nullptr || ownerHandle == nullptr) return false;
            QWindow* parent = window->isModal() || !onWayland() ? ownerHandle : nullptr;
            if (handle->transientParent() != parent) handle->setTransientParent(parent);
        }
        return false;
    }

private:
    QWidget* owner_;
};

}  // namespace

OwnedWindows::OwnedWindows(QWidget* owner) : owner_(owner) {}

// Members go in the reverse order of their declaration, which is the
// designed order of creation.
OwnedWindows::~OwnedWindows() = default;

QWidget* OwnedWindows::side(SideWindow which) {
    switch (which) {
        case SideWindow::None: return nullptr;
        case SideWindow::AngularSpeed: return form3();
        case SideWindow::TransferRate: return form4();
        case SideWindow::AngularAcceleration: return form2();
        default:  // made from its table, after TForm2
            makeUpTo(MoreSide);
            return bySideWindow_[static_cast<std::size_t>(which)];
    }
}

TForm5* OwnedWindows::settings() { return form5(); }

void OwnedWindows::applyDisplayDefaults() {
    if (form5_)
        form5_->ApplyDisplayDefaults();
    else
        defaultsPending_ = true;
}

void OwnedWindows::setSideDefinitions(Definitions set) {
    sideDefinitions_ = set;
    for (QWidget* window : bySideWindow_)
        if (auto* side = qobject_cast<SideForm*>(window)) side->setDefinitions(set);
}

void OwnedWindows::makeAfterFirstFrame() {
    runAfterFirstFrame(owner_, this, [this] { makeAll(); });
}

void OwnedWindows::makeUpTo(int index) {
    for (; made_ <= index && made_ < Count; ++made_) make(static_cast<Index>(made_));
}

void OwnedWindows::make(Index index) {
    switch (index) {
        case Form3:
            form3_ = std::make_unique<TForm3>();
            bySideWindow_[static_cast<std::size_t>(SideWindow::AngularSpeed)] = form3_.get();
            own(form3_.get());
            break;
        case Form4:
            form4_ = std::make_unique<TForm4>();
            bySideWindow_[static_cast<std::size_t>(SideWindow::TransferRate)] = form4_.get();
            own(form4_.get());
            break;
        case Form2:
            form2_ = std::make_unique<TForm2>();
            bySideWindow_[static_cast<std::size_t>(SideWindow::AngularAcceleration)] = form2_.get();
            own(form2_.get());
            break;
        case MoreSide:
            // A side window added after these three needs no class of its own:
            // it is made from its table.
            for (std::size_t i = 1; i < bySideWindow_.size(); ++i) {
                if (bySideWindow_[i] != nullptr) continue;
                moreSide_.push_back(std::make_unique<SideForm>(nullptr, sideWindowLayout(static_cast<SideWindow>(i))));
                bySideWindow_[i] = moreSide_.back().get();
                own(moreSide_.back().get());
            }
            break;
        case Form5:
            form5_ = std::make_unique<TForm5>();
            own(form5_.get());
            // The owner's first activation, if it came first, chose the defaults.
            if (defaultsPending_) form5_->ApplyDisplayDefaults();
            break;
        case Count: break;
    }
}

void OwnedWindows::own(QWidget* window) {
    if (auto* side = qobject_cast<SideForm*>(window)) side->setDefinitions(sideDefinitions_);
    // On X11 Qt writes WM_TRANSIENT_FOR, which window managers keep a window
    // above its owner by, only for windows of the dialog type, and removes
    // it from any other at each mapping. The type changes nothing else here:
    // the title bar's buttons are chosen by the hints the window keeps.
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->installEventFilter(new TransientForOwner(owner_, window));
    window->setAttribute(Qt::WA_QuitOnClose, false);
    // What the first opening would otherwise do first: the style's polish
    // of every control and the window system's window, not yet mapped.
    window->ensurePolished();
    window->winId();
}

MernixWindows& MernixWindows::operator=(MernixWindows&& other) noexcept {
    if (this != &other) {
        owned.reset();
        form1 = std::move(other.form1);
        owned = std::move(other.owned);
        form3 = other.form3;
        form4 = other.form4;
        form2 = other.form2;
        form5 = other.form5;
    }
    return *this;
}

MernixWindows createWindows() {
    MernixWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    windows.owned = std::make_unique<OwnedWindows>(windows.form1.get());
    OwnedWindows* owned = windows.owned.get();
    windows.form3 = decltype(windows.form3)(owned);
    windows.form4 = decltype(windows.form4)(owned);
    windows.form2 = decltype(windows.form2)(owned);
    windows.form5 = decltype(windows.form5)(owned);
    windows.form1->attachWindows(owned);
    owned->makeAfterFirstFrame();
    return windows;
}

void showMainWindow(TForm1& form, const QIcon& programIcon) {
    form.centreOnDesktop();
    form.show();
    // Given after show(), which made the native window. Qt hands a window
    // the program's icon when it makes the window and once more from the
    // widget, each time copying all its pixels and sending them to the
    // window system (a third of a megabyte, in fresh pages); a change reaches
    // the window once. The window system still gets it with the map request.
    QApplication::setWindowIcon(programIcon);
    form.activateWindow();
}

}  // namespace mernix
