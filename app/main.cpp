// SPDX-License-Identifier: GPL-3.0-or-later
// Мерникс: the window program, or, started by D-Bus for the desktop's
// search, the search service without a window.
#include "app/run_mernix.h"
#include "app/runtime_dir_notice.h"
#include "desktop_search/search_service.h"

int main(int argc, char** argv) {
    if (mernix::isSearchServiceMode(argc, argv)) {
        mernix::silenceRuntimeDirNotice();
        return mernix::runSearchService(argc, argv);
    }
    return mernix::runMernix(argc, argv);
}
