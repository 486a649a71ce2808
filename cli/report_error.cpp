#include <cstdio>

#include "cli/commands.h"

namespace mernix::cli {

void reportError(OutputBuffer& out, std::string_view message) {
    out.flush();
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace mernix::cli
