// SPDX-License-Identifier: GPL-3.0-or-later
// Мерникс: the window program. The desktop's search is served by the
// program mernix-search-service.
#include "app/run_mernix.h"

int main(int argc, char** argv) { return mernix::runMernix(argc, argv); }
