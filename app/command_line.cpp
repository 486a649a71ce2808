#include "app/command_line.h"

#include <string_view>

#ifndef MERNIX_VERSION
#define MERNIX_VERSION "unknown"
#endif

namespace mernix {

std::optional<int> answerInfoOption(int argc, const char* const* argv, std::ostream& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            out << "mernix " MERNIX_VERSION "\n";
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            out << "Usage: mernix [--version | --help]\n"
                   "Мерникс, a converter of physical units: pick a quantity, type a number\n"
                   "beside any of its units and press Enter.\n"
                   "For scripts, see mernix-cli.\n";
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace mernix
