// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the terminal quiet when the session has no XDG_RUNTIME_DIR.
#pragma once

namespace mernix {

// Drops Qt's notice "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to
// '...'", which a root shell or any start without a login session prints at
// every start: Qt then makes a private folder of its own and works as usual,
// so nothing is wrong. Every other message, Qt's complaints about that folder
// included, goes on to the handler that was in place before. Call it before
// the application object is made.
void silenceRuntimeDirNotice();

}  // namespace mernix
