#include "export/host_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <random>
#include <thread>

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
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static const char kHex[] = "0123456789abcdef";
    std::string name = ".mernix-";
    auto bits = generator();
    for (int i = 0; i < 12; ++i, bits >>= 4) name += kHex[bits & 0xF];
    return name + ".tmp";
}

// The same bound the kernel puts on a chain of links.
constexpr int kMaxLinkHops = 40;

// How long a save waits for another save of the same file to finish.
constexpr auto kLockPatience = std::chrono::seconds(3);

int closeWith(int& fd, int error) {
    ::close(fd);
    fd = -1;
    return error;
}

}  // namespace

int HostFileSystem::resolveLinks(const std::string& path, std::string& finalPath) {
    finalPath = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(finalPath.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode)) return 0;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(finalPath.c_str(), target.data(), target.size());
        if (length < 0) return errno;
        if (static_cast<std::size_t>(length) >= target.size()) return ENAMETOOLONG;
        target.resize(static_cast<std::size_t>(length));
        // A relative link is read from the folder that holds it.
        finalPath = target.starts_with('/') ? target : folderOf(finalPath) + "/" + target;
    }
    return ELOOP;
}

int HostFileSystem::checkReplaceable(const std::string& targetPath, ExistingFile& existing) {
    existing = {};
    struct stat info {};
    if (::stat(targetPath.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    // A file the user may not write is not replaced behind their back.
    if (::access(targetPath.c_str(), W_OK) != 0) return errno;
    existing.exists = true;
    existing.mode = info.st_mode & 07777;
    existing.owner = info.st_uid;
    existing.group = info.st_gid;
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

int HostFileSystem::carryOver(int fd, const ExistingFile& existing) {
    mode_t mode = existing.mode & 07777;
    const bool ownerKept = ::fchown(fd, existing.owner, existing.group) == 0;
    if (!ownerKept) {
        // Not allowed to give the file away: keep at least its group, which
        // a member of that group may set.
        if (::fchown(fd, static_cast<uid_t>(-1), existing.group) != 0) {
            // The file now belongs to the user's own group, which gets what
            // everybody else had on the old file, not what its group had.
            mode = (mode & ~static_cast<mode_t>(S_IRWXG | S_ISGID)) | ((mode & S_IRWXO) << 3);
        }
        if (existing.owner != ::geteuid()) mode &= ~static_cast<mode_t>(S_ISUID);
    }
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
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
    if (::rename(from.c_str(), to.c_str()) != 0) return errno;
    // The new name reaches the disk too; the file is there already either way.
    const int folder = ::open(folderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

void HostFileSystem::remove(const std::string& path) { ::unlink(path.c_str()); }

int HostFileSystem::openForOverwrite(const std::string& path, std::size_t size, int& fd) {
    // Only a plain file is written in place: opening a named pipe or a
    // device could wait forever or write somewhere else. Non-blocking, in
    // case one takes the file's place in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return EACCES;
    fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    if (::fstat(fd, &info) != 0) return closeWith(fd, errno);
    if (!S_ISREG(info.st_mode)) return closeWith(fd, EACCES);

    // Advisory: another save of this program waits here; a program that
    // takes no lock is not held back.
    const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > giveUp) return closeWith(fd, errno);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // Room for the new text is claimed while the old one is still whole, so
    // that a full disk leaves the earlier file as it was.
    if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return closeWith(fd, errno);
    if (::ftruncate(fd, 0) != 0) return closeWith(fd, errno);
    return 0;
}

}  // namespace mernix
