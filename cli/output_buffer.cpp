#include "cli/output_buffer.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace mernix::cli {

void OutputBuffer::put(std::string_view s) {
    while (!s.empty()) {
        if (used_ == kCapacity) flush();
        const std::size_t n = std::min(s.size(), kCapacity - used_);
        std::memcpy(data_ + used_, s.data(), n);
        used_ += n;
        s.remove_prefix(n);
    }
}

void OutputBuffer::flush() {
    std::size_t done = 0;
    while (done < used_ && errorNumber_ == 0) {
        const ssize_t n = ::write(fd_, data_ + done, used_ - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            errorNumber_ = errno;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    used_ = 0;
}

}  // namespace mernix::cli
