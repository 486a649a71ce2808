// The writer on real file systems rather than through injected failures: a
// small disk that fills up, a read-only mount, and a folder that an
// unprivileged user may not write. After each case the earlier file is whole
// or the new one is complete, and no temporary file is left.
//
// Mounting needs root; the mounts are made in a mount namespace of this test
// process alone, so none outlives it even when it crashes. Where mounting is
// refused (no root, or a container without the right), those cases skip.
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "export/host_file_system.h"
#include "export/save_table.h"
#include "export/save_writer.h"
#include "tests/export/file_helpers.h"

namespace fs = std::filesystem;
using namespace mernix;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

struct stat statOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// A table of lines bytes long in all; each line is unique.
SaveTable tableOfSize(std::size_t bytes) {
    const std::size_t rows = bytes / 64;
    SaveTable tabl(2, static_cast<int>(rows) + 1);
    for (std::size_t row = 1; row <= rows; ++row) {
        std::string line = std::to_string(row) + " - ";
        line.resize(62, 'x');
        tabl.setCell(1, static_cast<int>(row), line);
    }
    return tabl;
}

// What a save ended with: "" when it succeeded, else the error's text.
std::string outcomeOf(const SaveTable& tabl, const std::string& name, SaveFileSystem& fileSystem = hostFileSystem()) {
    try {
        WriteSaveTable(tabl, name, fileSystem);
        return "";
    } catch (const SaveError& e) {
        return e.what();
    }
}

// The host's file system, except that the folder admits no new file: the
// in-place route on a real disk.
class ClosedFolder : public HostFileSystem {
public:
    int createTemporary(const std::string&, std::string&, int&) override { return EACCES; }
};

// Why mounting cannot be tried here, or "" when this process has a mount
// namespace of its own to mount in.
const std::string& mountRefusal() {
    static const std::string refusal = []() -> std::string {
        if (::geteuid() != 0) return "mounting needs root (CI runs these as root)";
        if (::unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace of our own: ") + std::strerror(errno);
        // Nothing mounted from here on propagates back to the host.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("cannot make mounts private: ") + std::strerror(errno);
        return "";
    }();
    return refusal;
}

class RealFileSystems : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mernix-realfs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it)
            EXPECT_EQ(::umount2(it->c_str(), MNT_DETACH), 0) << *it << ": " << std::strerror(errno);
        fs::remove_all(folder);
    }
    // Mounts, or says why not; every mount is undone in TearDown.
    std::string mountAt(const fs::path& where, const char* type, unsigned long flags, const char* options,
                        const char* source) {
        fs::create_directories(where);
        if (::mount(source, where.c_str(), type, flags, options) != 0) return std::strerror(errno);
        if (!(flags & MS_REMOUNT)) mounts_.push_back(where.string());
        return "";
    }

    fs::path folder;

private:
    std::vector<std::string> mounts_;
};

}  // namespace

TEST_F(RealFileSystems, AFullDiskKeepsTheEarlierFileOnBothRoutes) {
    if (!mountRefusal().empty()) GTEST_SKIP() << mountRefusal();
    const fs::path disk = folder / "disk";
    const std::string refused = mountAt(disk, "tmpfs", 0, "size=64k,mode=0755", "tmpfs");
    if (!refused.empty()) GTEST_SKIP() << "tmpfs mount refused: " << refused;

    writeFile(disk / "result.txt", "earlier save");
    // Fill the disk to the last block.
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && filler; ++i) filler.write(block.data(), block.size()), filler.flush();
    }
    ClosedFolder closed;
    const SaveTable big = tableOfSize(16 * 1024);
    EXPECT_EQ(outcomeOf(big, (disk / "result").string()), "Disk full");
    EXPECT_EQ(readFile(disk / "result.txt"), "earlier save");
    EXPECT_EQ(outcomeOf(big, (disk / "result").string(), closed), "Disk full");
    EXPECT_EQ(readFile(disk / "result.txt"), "earlier save");
    EXPECT_EQ(outcomeOf(big, (disk / "fresh").string()), "Disk full");
    EXPECT_EQ(namesIn(disk), (std::set<std::string>{"result.txt", "filler"}));

    // With room again, both routes write the whole file.
    fs::remove(disk / "filler");
    EXPECT_EQ(outcomeOf(big, (disk / "result").string(), closed), "");
    EXPECT_EQ(readFile(disk / "result.txt"), SaveTableBytes(big));
    const SaveTable other = tableOfSize(20 * 1024);
    EXPECT_EQ(outcomeOf(other, (disk / "result").string()), "");
    EXPECT_EQ(readFile(disk / "result.txt"), SaveTableBytes(other));
    EXPECT_EQ(namesIn(disk), (std::set<std::string>{"result.txt"}));
}

TEST_F(RealFileSystems, AReadOnlyMountRefusesAndKeepsEverything) {
    if (!mountRefusal().empty()) GTEST_SKIP() << mountRefusal();
    const fs::path locked = folder / "locked";
    fs::create_directories(locked);
    writeFile(locked / "result.txt", "earlier save");
    fs::create_symlink(locked / "result.txt", folder / "link.txt");
    std::string refused = mountAt(locked, nullptr, MS_BIND, nullptr, locked.c_str());
    if (refused.empty()) refused = mountAt(locked, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr, nullptr);
    if (!refused.empty()) GTEST_SKIP() << "read-only bind mount refused: " << refused;

    ClosedFolder closed;
    const SaveTable tabl = tableOfSize(1024);
    EXPECT_EQ(outcomeOf(tabl, (locked / "result").string()), "File access denied");
    EXPECT_EQ(outcomeOf(tabl, (locked / "result").string(), closed), "File access denied");
    EXPECT_EQ(outcomeOf(tabl, (locked / "fresh").string()), "File access denied");
    EXPECT_EQ(outcomeOf(tabl, (folder / "link").string()), "File access denied");
    EXPECT_EQ(readFile(locked / "result.txt"), "earlier save");
    EXPECT_EQ(namesIn(locked), (std::set<std::string>{"result.txt"}));
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
}

namespace {

bool runningInCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// A case CI must run: where this host cannot, it skips, but under CI
// (CI=true) it fails, so that a case that never runs cannot pass unseen.
#define MERNIX_SKIP_OUTSIDE_CI(why)                                                        \
    do {                                                                                   \
        if (runningInCi()) FAIL() << (why) << "; CI must run this case";                   \
        GTEST_SKIP() << (why);                                                             \
    } while (0)

// A folder of the test's own that the user nobody can reach, removed with
// everything in it. The test launcher's folders are 0700, so it lies in the
// system's temporary folder itself.
class FolderNobodyCanReach {
public:
    FolderNobodyCanReach() {
        std::string pattern = std::string(P_tmpdir) + "/mernix-nobody-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr && ::chmod(pattern.c_str(), 0755) == 0) path_ = pattern;
    }
    ~FolderNobodyCanReach() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    FolderNobodyCanReach(const FolderNobodyCanReach&) = delete;
    FolderNobodyCanReach& operator=(const FolderNobodyCanReach&) = delete;

    const fs::path& path() const { return path_; }

    // The first folder above that others may not pass through, or "".
    std::string closedFolderAbove() const {
        for (fs::path up = path_.parent_path(); !up.empty(); up = up.parent_path()) {
            if ((statOf(up).st_mode & S_IXOTH) == 0) return up.string();
            if (up == up.root_path()) break;
        }
        return "";
    }

private:
    fs::path path_;
};

// Runs saves as the user nobody in a child process; returns each save's
// outcome, one per line, or an error.
std::string saveAsNobody(const std::vector<std::pair<SaveTable, std::string>>& saves) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string report;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) {
            report = "cannot become nobody";
        } else {
            for (const auto& [tabl, name] : saves) report += "[" + outcomeOf(tabl, name) + "]\n";
        }
        const ssize_t written = ::write(pipeEnds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (child failed)";
    return report;
}

}  // namespace

// As nobody: a shared folder nobody may not write, holding a file everyone
// may write; a private file; a file of another owner in a folder nobody may
// write.
TEST_F(RealFileSystems, AnUnprivilegedUserKeepsPermissionsAndWritesInPlaceWhereTheFolderIsClosed) {
    if (::geteuid() != 0) MERNIX_SKIP_OUTSIDE_CI("acting as the user nobody needs root (CI runs these as root)");
    const FolderNobodyCanReach reachable;
    ASSERT_FALSE(reachable.path().empty()) << "cannot make a folder in " << P_tmpdir;
    if (const std::string closed = reachable.closedFolderAbove(); !closed.empty())
        MERNIX_SKIP_OUTSIDE_CI("nobody cannot reach " + closed);
    const fs::path shared = reachable.path() / "shared";
    const fs::path own = reachable.path() / "own";
    fs::create_directories(shared);
    fs::create_directories(own);
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);  // root's: nobody may not add files
    ASSERT_EQ(::chown(own.c_str(), kNobody, kNoGroup), 0);
    writeFile(shared / "results.txt", std::string(3000, 'o'));
    ASSERT_EQ(::chmod((shared / "results.txt").c_str(), 0666), 0);
    writeFile(own / "private.txt", "private");
    ASSERT_EQ(::chown((own / "private.txt").c_str(), kNobody, kNoGroup), 0);
    ASSERT_EQ(::chmod((own / "private.txt").c_str(), 0600), 0);
    writeFile(own / "roots.txt", "root's");
    ASSERT_EQ(::chmod((own / "roots.txt").c_str(), 0662), 0);  // group rw, others write only
    const ino_t sharedInode = statOf(shared / "results.txt").st_ino;
    const fs::path sticky = reachable.path() / "sticky";  // like /tmp: only a file's owner may replace it
    fs::create_directories(sticky);
    ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    writeFile(sticky / "common.txt", "root's, open to all");
    ASSERT_EQ(::chmod((sticky / "common.txt").c_str(), 0666), 0);
    const ino_t stickyInode = statOf(sticky / "common.txt").st_ino;

    const SaveTable first = tableOfSize(1024), second = tableOfSize(2048), third = tableOfSize(512);
    const std::string report = saveAsNobody({{first, (shared / "results").string()},
                                             {first, (shared / "absent").string()},
                                             {second, (own / "private").string()},
                                             {third, (own / "roots").string()},
                                             {second, (sticky / "common").string()}});
    EXPECT_EQ(report, "[]\n[File access denied]\n[]\n[]\n[]\n");

    // A sticky folder: written in place, the same file of root's.
    EXPECT_EQ(readFile(sticky / "common.txt"), SaveTableBytes(second));
    EXPECT_EQ(statOf(sticky / "common.txt").st_ino, stickyInode);
    EXPECT_EQ(statOf(sticky / "common.txt").st_uid, 0u);
    EXPECT_EQ(namesIn(sticky), (std::set<std::string>{"common.txt"}));

    // In place: the same file, its owner and mode, the new text whole.
    EXPECT_EQ(readFile(shared / "results.txt"), SaveTableBytes(first));
    EXPECT_EQ(statOf(shared / "results.txt").st_ino, sharedInode);
    EXPECT_EQ(statOf(shared / "results.txt").st_uid, 0u);
    EXPECT_EQ(statOf(shared / "results.txt").st_mode & 07777, 0666u);
    EXPECT_EQ(namesIn(shared), (std::set<std::string>{"results.txt"}));

    // By rename: a private file stays private.
    EXPECT_EQ(readFile(own / "private.txt"), SaveTableBytes(second));
    EXPECT_EQ(statOf(own / "private.txt").st_mode & 07777, 0600u);
    EXPECT_EQ(statOf(own / "private.txt").st_uid, kNobody);

    // root's file becomes nobody's (nobody may not give files away); its
    // group is nobody's own now, which gets what others had, not root's rw.
    EXPECT_EQ(readFile(own / "roots.txt"), SaveTableBytes(third));
    EXPECT_EQ(statOf(own / "roots.txt").st_uid, kNobody);
    EXPECT_EQ(statOf(own / "roots.txt").st_gid, kNoGroup);
    EXPECT_EQ(statOf(own / "roots.txt").st_mode & 07777, 0622u);
    EXPECT_EQ(namesIn(own), (std::set<std::string>{"private.txt", "roots.txt"}));
}
