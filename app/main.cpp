// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of Мерникс: the application object, its title, the five windows
// and the event loop.
#include <QGuiApplication>
#include <QIcon>
#include <iostream>

#include "app/application_icon.h"
#include "app/application_title.h"
#include "app/command_line.h"
#include "app/mernix_application.h"
#include "app/runtime_dir_notice.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "desktop_search/search_service.h"
#ifdef MERNIX_FIRST_FRAME_PROBE  // the start-up benchmark's build of this file
#include "bench/first_frame_probe.h"
#endif

int main(int argc, char** argv) {
    mernix::silenceRuntimeDirNotice();
    // Started by D-Bus for the desktop's search: no window.
    if (mernix::isSearchServiceMode(argc, argv)) return mernix::runSearchService(argc, argv);
    if (const std::optional<int> status = mernix::answerInfoOption(argc, argv, std::cout)) return *status;

    // The designed sizes are device-independent pixels: the windows scale as a
    // whole with the desktop's factor, which stays the user's to choose. A
    // fractional factor is used as it is, so a window has the size every other
    // program on that screen gives the same design; rounding 1.5 up to 2 or
    // 1.25 down to 1 would make it a third too large or a fifth too small.
    // QT_SCALE_FACTOR_ROUNDING_POLICY still overrides this.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    mernix::MernixApplication app(argc, argv);
    mernix::ApplicationTitle::set(mernix::kStartupTitle);
    // One Мерникс per session: a second start raises the first.
    if (mernix::handOverToRunningInstance()) return 0;

    mernix::MernixWindows windows = mernix::createWindows();
    const mernix::SingleInstance singleInstance(*windows.form1);
    mernix::showMainWindow(*windows.form1, mernix::iconFromPixelResources(
                                               {":/icons/64/mernix.pixels", ":/icons/256/mernix.pixels"}));
#ifdef MERNIX_FIRST_FRAME_PROBE
    mernix::bench::quitAfterFirstFrame(windows.form1.get());
#endif
    return app.exec();
}
