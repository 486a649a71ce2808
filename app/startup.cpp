#include "app/startup.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>
#include <utility>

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
            QWindow* ownerHandle = owner_ ? owner_->windowHandle() : nullptr;
            if (handle == nullptr || ownerHandle == nullptr) return false;
            QWindow* parent = window->isModal() || !onWayland() ? ownerHandle : nullptr;
            if (handle->transientParent() != parent) handle->setTransientParent(parent);
        }
        return false;
    }

private:
    QPointer<QWidget> owner_;
};

template <SideWindow Which>
std::unique_ptr<QWidget> makeSideWindow() {
    return std::make_unique<SideWindowForm<Which>>();
}

// makeSideWindow for each side window, in the making order.
template <std::size_t... I>
constexpr auto sideWindowMakers(std::index_sequence<I...>) {
    return std::array<std::unique_ptr<QWidget> (*)(), sizeof...(I)>{&makeSideWindow<kSideWindowsInMakingOrder[I]>...};
}
constexpr auto kSideWindowMakers = sideWindowMakers(std::make_index_sequence<kSideWindowsInMakingOrder.size()>());

constexpr int positionOf(SideWindow which) {
    return static_cast<int>(std::ranges::find(kSideWindowsInMakingOrder, which) - kSideWindowsInMakingOrder.begin());
}

}  // namespace

std::unique_ptr<QWidget> makeOwnedWindow(int position, QWidget& owner) {
    std::unique_ptr<QWidget> window = position < static_cast<int>(kSideWindowMakers.size())
                                          ? kSideWindowMakers[static_cast<std::size_t>(position)]()
                                          : std::make_unique<TForm5>();
    // On X11 Qt writes WM_TRANSIENT_FOR, which window managers keep a window
    // above its owner by, only for windows of the dialog type, and removes
    // it from any other at each mapping. The type changes nothing else here:
    // the title bar's buttons are chosen by the hints the window keeps.
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->installEventFilter(new TransientForOwner(&owner, window.get()));
    window->setAttribute(Qt::WA_QuitOnClose, false);
    // What the first opening would otherwise do first: the style's polish
    // of every control and the window system's window, not yet mapped.
    window->ensurePolished();
    window->winId();
    return window;
}

MernixWindows::MernixWindows() : form1_(std::make_unique<TForm1>()) {
    form1_->attachWindows(this);
    runAfterFirstFrame(form1_.get(), this, [this] { makeAll(); });
}

MernixWindows::~MernixWindows() {
    // Nothing the main window does while the others go reaches them.
    form1_->attachWindows(nullptr);
}

QWidget* MernixWindows::reach(int position) {
    for (; made_ <= position; ++made_) {
        owned_[static_cast<std::size_t>(made_)] = makeOwnedWindow(made_, *form1_);
        QWidget* made = owned_[static_cast<std::size_t>(made_)].get();
        if (auto* side = qobject_cast<SideForm*>(made)) side->setDefinitions(sideDefinitions_);
        // The main window's first activation, if it came first, chose the
        // display defaults.
        if (auto* settings = qobject_cast<TForm5*>(made); settings && defaultsPending_)
            settings->ApplyDisplayDefaults();
    }
    return owned_[static_cast<std::size_t>(position)].get();
}

QWidget* MernixWindows::side(SideWindow which) {
    return which == SideWindow::None ? nullptr : reach(positionOf(which));
}

void MernixWindows::applyDisplayDefaults() {
    if (made_ == kOwnedWindowCount)
        form5()->ApplyDisplayDefaults();
    else
        defaultsPending_ = true;
}

void MernixWindows::setSideDefinitions(Definitions set) {
    sideDefinitions_ = set;
    for (int position = 0; position < made_; ++position)
        if (auto* side = qobject_cast<SideForm*>(owned_[static_cast<std::size_t>(position)].get()))
            side->setDefinitions(set);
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
