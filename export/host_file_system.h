// The writer's file operations on the host, through POSIX calls.
#pragma once

#include <chrono>

#include "export/save_writer.h"

namespace mernix {

class HostFileSystem : public SaveFileSystem {
public:
    // How long a save in place waits for another save of the same file.
    static constexpr std::chrono::milliseconds kDefaultLockPatience{3000};

    explicit HostFileSystem(std::chrono::milliseconds lockPatience = kDefaultLockPatience)
        : lockPatience_(lockPatience) {}

    int resolveLinks(const std::string& path, std::string& finalPath) override;
    int checkReplaceable(const std::string& targetPath, ExistingFile& existing) override;
    int createTemporary(const std::string& targetPath, std::string& temporaryPath, int& fd) override;
    int carryOver(int fd, const ExistingFile& existing) override;
    int writeAll(int fd, std::string_view bytes) override;
    int flushAndClose(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    int openForOverwrite(const std::string& path, std::size_t size, int& fd) override;

private:
    std::chrono::milliseconds lockPatience_;
};

}  // namespace mernix
