// The writer's file operations on the host, through POSIX calls.
#pragma once

#include "export/save_writer.h"

namespace mernix {

// Carries out a save's steps on disk and keeps no state between calls: a descriptor opened by
// createTemporary or openForOverwrite belongs to the caller, who must end with flushAndClose,
// which closes it even when the flush fails.
class HostFileSystem : public SaveFileSystem {
public:
    int resolveLinks(const std::string& path, std::string& finalPath) override;
    int checkReplaceable(const std::string& targetPath, ExistingFile& existing) override;
    int createTemporary(const std::string& targetPath, std::string& temporaryPath, int& fd) override;
    int carryOver(int fd, const ExistingFile& existing) override;
    int writeAll(int fd, std::string_view bytes) override;
    int flushAndClose(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    int openForOverwrite(const std::string& path, std::size_t size, int& fd) override;
};

}  // namespace mernix
