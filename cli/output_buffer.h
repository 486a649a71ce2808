// Buffered writing to a file descriptor: the batch prints hundreds of
// thousands of rows, so they go out in large blocks, never through iostream.
#pragma once

#include <cstddef>
#include <string_view>

namespace mernix::cli {

class OutputBuffer {
public:
    explicit OutputBuffer(int fd) : fd_(fd) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer() { flush(); }

    void put(char c) {
        if (used_ == kCapacity) flush();
        data_[used_++] = c;
    }
    void put(std::string_view s);

    // Writes out what is buffered. A failed write is remembered (see
    // failed()) and later output is dropped, so the program can still
    // report the failure instead of ending as if all went well.
    void flush();

    bool failed() const { return errorNumber_ != 0; }
    int errorNumber() const { return errorNumber_; }

private:
    static constexpr std::size_t kCapacity = 1 << 16;
    int fd_;
    std::size_t used_ = 0;
    int errorNumber_ = 0;
    char data_[kCapacity];
};

}  // namespace mernix::cli
