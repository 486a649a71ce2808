#include "export/host_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace mernix {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A short name, so that even a target name at the system's length limit
// leaves room for the temporary file beside it.
std::string temporaryName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char kHex[] = "0123456789abcdef";
    std::string name = ".mernix-";
    auto bits = generator();
    for (int i = 0; i < 12; ++i, bits >>= 4) name += kHex[bits & 0xF];
    return name + ".tmp";
}

}  // namespace

int HostFileSystem::checkReplaceable(const std::string& targetPath) {
    struct stat info {};
    if (::stat(targetPath.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    // A file the user may not write is not replaced behind their back.
    if (::access(targetPath.c_str(), W_OK) != 0) return errno;
    return 0;
}

int HostFileSystem::createTemporary(const std::string& targetPath, std::string& temporaryPath, int& fd) {
    const std::string folder = folderOf(targetPath);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = folder + "/" + temporaryName();
        // 0666 under the user's umask: the permissions any new file would get.
        fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int HostFileSystem::writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int HostFileSystem::flushAndClose(int fd) {
    int error = 0;
    // Some file systems report a full disk only when the data reaches it.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    return error;
}

int HostFileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void HostFileSystem::remove(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace mernix
