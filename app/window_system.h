// Which window system the program runs on, where that changes what its
// windows must do.
#pragma once

#include <QGuiApplication>
#include <QLatin1String>

namespace mernix {

// Qt's Wayland platform plugins are named "wayland", "wayland-egl" and so on.
inline bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

inline bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace mernix
