// The D-Bus names Мерникс answers to: the search service (GNOME Shell's
// search provider and KRunner's runner, in one process started by the bus)
// and the window program, reached as the single instance. The service and
// .ini/.desktop files under packaging/desktop_search use the same names.
#pragma once

namespace mernix::dbus {

inline constexpr char kSearchService[] = "io.github.mernix.Mernix.SearchProvider";
inline constexpr char kGnomeProviderPath[] = "/io/github/mernix/SearchProvider";
inline constexpr char kGnomeProviderInterface[] = "org.gnome.Shell.SearchProvider2";
inline constexpr char kRunnerPath[] = "/io/github/mernix/Runner";
inline constexpr char kRunnerInterface[] = "org.kde.krunner1";

inline constexpr char kWindowService[] = "io.github.mernix.Mernix";
inline constexpr char kWindowPath[] = "/io/github/mernix/Mernix";
inline constexpr char kWindowInterface[] = "io.github.mernix.Mernix1";

// Plasma's clipboard, where KRunner's "copy the value" puts the text.
inline constexpr char kKlipperService[] = "org.kde.klipper";
inline constexpr char kKlipperPath[] = "/klipper";
inline constexpr char kKlipperInterface[] = "org.kde.klipper.klipper";

}  // namespace mernix::dbus
