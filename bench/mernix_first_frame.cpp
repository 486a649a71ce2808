// Мерникс's own start-up, ended right after the main window's first frame.
#include "app/run_mernix.h"
#include "bench/first_frame_probe.h"

int main(int argc, char** argv) {
    return mernix::runMernix(argc, argv, [](mernix::MernixWindows&) { mernix::bench::quitDroppingTheRest(); });
}
