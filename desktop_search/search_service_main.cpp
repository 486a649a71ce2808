// SPDX-License-Identifier: GPL-3.0-or-later
// mernix-search-service: the desktop search, started by D-Bus, no window.
#include "desktop_search/search_service.h"

int main(int argc, char** argv) { return mernix::runSearchService(argc, argv); }
