// Keeps the fixed-size windows out of the maximised and full-screen states.
//
// Window flags without the maximise button are enough for an X11 window
// manager, but Qt's own title bar on Wayland always draws one (its only
// decoration, "bradient", draws minimise, maximise and close whatever the
// window's flags and size limits, and its maximise button toggles the
// state), and a compositor or its shortcut may put a window in the state
// unasked. Under
// xdg-shell a window acknowledged as maximised must take the compositor's
// size, or the compositor ends the connection and with it the program. So on
// Wayland the guard lets such a window take any size the compositor gives
// and asks for the normal state (and the designed size) at once; everywhere
// else it only asks for the normal state. Either way the window ends at its
// designed size with its values in place.
#pragma once

#include <QObject>

namespace mernix {

class FixedSizeGuard : public QObject {
    Q_OBJECT
public:
    explicit FixedSizeGuard(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace mernix
