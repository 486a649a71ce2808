// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_mernix.h"

#include <QGuiApplication>
#include <QIcon>
#include <iostream>
#include <optional>

#include "app/application_icon.h"
#include "app/application_title.h"
#include "app/command_line.h"
#include "app/mernix_application.h"
#include "app/runtime_dir_notice.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "ui/after_first_frame.h"

namespace mernix {

int runMernix(int& argc, char** argv, const AfterFirstFrame& afterFirstFrame) {
    silenceRuntimeDirNotice();
    if (const std::optional<int> status = answerInfoOption(argc, argv, std::cout)) return *status;

    // The designed sizes are device-independent pixels: the windows scale as a
    // whole with the desktop's factor, which stays the user's to choose. A
    // fractional factor is used as it is, so a window has the size every other
    // program on that screen gives the same design; rounding 1.5 up to 2 or
    // 1.25 down to 1 would make it a third too large or a fifth too small.
    // QT_SCALE_FACTOR_ROUNDING_POLICY still overrides this.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // With no session bus (an SSH session with X forwarding) the window
    // starts alone, and starts no bus either.
    const bool sessionBus = useOnlyAnExistingSessionBus();
    MernixApplication app(argc, argv);
    ApplicationTitle::set(kStartupTitle);
    // One Мерникс per session: the name first, so that of two quick starts
    // one builds its window and the other raises it. A holder that does not
    // answer may have just ended: the name is asked for once more, and
    // without it this window starts on its own.
    SingleInstance singleInstance;
    if (sessionBus && singleInstance.claim() == SingleInstance::Claim::HeldByAnother) {
        if (handOverToRunningInstance()) return 0;
        singleInstance.claim();
    }

    MernixWindows windows;
    singleInstance.attach(*windows.form1());
    showMainWindow(*windows.form1(), iconFromPixelResources({":/icons/64/mernix.pixels", ":/icons/256/mernix.pixels"}));
    // Watched after the owned windows' own watch, so called before it: a
    // window's event filters run from the last installed to the first.
    if (afterFirstFrame)
        runAfterFirstFrame(windows.form1(), &app, [&windows, &afterFirstFrame] { afterFirstFrame(windows); });
    return app.exec();
}

}  // namespace mernix
