// The writer: bytes of the file, its name, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "export/host_file_system.h"
#include "export/save_table.h"
#include "export/save_writer.h"
#include "tests/export/file_helpers.h"

namespace fs = std::filesystem;
using namespace mernix;

namespace {

std::string hexOf(const std::string& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
        out += ' ';
    }
    return out;
}

#define EXPECT_BYTES(expected, actual) \
    EXPECT_EQ(hexOf(expected), hexOf(actual)) << "expected " << (expected).size() << " bytes, got " << (actual).size()

// A fresh folder per test, removed afterwards.
class TemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mernix-export-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string name(const std::string& base) const { return (folder / base).string(); }

    fs::path folder;
};

// The main window's table after 100 in "Цельсий" at the default display.
SaveTable temperatureTable() {
    SaveTable tabl(4, 14);
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 13; ++row) tabl.setCell(column, row, " - ");
    tabl.setCell(1, 1, "100 - Цельсий");
    tabl.setCell(1, 2, "80 - Реомюр");
    tabl.setCell(2, 1, "212 - Фаренгейт");
    tabl.setCell(3, 1, "373 - Кельвин");
    tabl.setCell(3, 2, "671,67 - Ранкин");
    return tabl;
}

std::string repeatLine(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line + "\r\n";
    return out;
}

// Windows-1251 bytes written out by hand.
const std::string kTemperatureFile =
    "100 - \xD6\xE5\xEB\xFC\xF1\xE8\xE9\r\n"  // Цельсий
    "80 - \xD0\xE5\xEE\xEC\xFE\xF0\r\n" +     // Реомюр
    repeatLine(" - ", 11) +
    "212 - \xD4\xE0\xF0\xE5\xED\xE3\xE5\xE9\xF2\r\n" +  // Фаренгейт
    repeatLine(" - ", 12) +
    "373 - \xCA\xE5\xEB\xFC\xE2\xE8\xED\r\n"   // Кельвин
    "671,67 - \xD0\xE0\xED\xEA\xE8\xED\r\n" +  // Ранкин
    repeatLine(" - ", 11);

}  // namespace

TEST(SaveTableBytes, TemperatureExampleIs39LinesAnd247Bytes) {
    const std::string bytes = SaveTableBytes(temperatureTable());
    EXPECT_EQ(bytes.size(), 247u);
    int lines = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 39);
    EXPECT_BYTES(kTemperatureFile, bytes);
}

TEST(SaveTableBytes, EveryCellInsideTheSizeIsALineEvenWhenNeverSet) {
    // The transfer-rate window's table: column 2 is never set.
    SaveTable tabl(3, 9);
    for (int row = 1; row <= 8; ++row) tabl.setCell(1, row, std::to_string(row) + " b");
    tabl.setCell(0, 3, "column 0 is not written");
    tabl.setCell(2, 0, "row 0 is not written");
    std::string expected;
    for (int row = 1; row <= 8; ++row) expected += std::to_string(row) + " b\r\n";
    expected += repeatLine("", 8);
    EXPECT_BYTES(expected, SaveTableBytes(tabl));
}

TEST(SaveTableBytes, CharactersWindows1251LacksBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        std::string cp1251;
    };
    const Case cases[] = {
        {"1\u00A0234,5",
         "1\xA0"
         "234,5"},                     // no-break space exists in Windows-1251
        {"1\u202F234,5", "1?234,5"},   // narrow no-break space does not
        {"\u0451\u0401", "\xB8\xA8"},  // ё Ё
        {"\u65E5\u672C x", "?? x"},    // one "?" per character, not per byte
        {"\U0001F600!", "?!"},         // four-byte sequence
        {"a\xFF"
         "b",
         "a?b"},          // a byte that is not UTF-8
        {"a\xD0", "a?"},  // a sequence cut off at the end of the cell
        {"\xE2\x82"
         "z",
         "?z"},  // a sequence cut off inside the text
    };
    for (const Case& c : cases) {
        SaveTable tabl(2, 2);
        tabl.setCell(1, 1, c.utf8);
        EXPECT_BYTES(c.cp1251 + "\r\n", SaveTableBytes(tabl)) << "cell " << c.utf8;
    }
}

TEST(SaveTable, CellsStartEmptyAndRefuseAddressesOutsideTheSize) {
    SaveTable tabl(2, 5);
    EXPECT_EQ(tabl.columns(), 2);
    EXPECT_EQ(tabl.rows(), 5);
    EXPECT_EQ(tabl.cell(1, 4), "");
    tabl.setCell(1, 4, "x");
    EXPECT_EQ(tabl.cell(1, 4), "x");
    EXPECT_THROW(tabl.setCell(2, 1, "x"), std::out_of_range);
    EXPECT_THROW(tabl.cell(1, 5), std::out_of_range);
    EXPECT_THROW(tabl.cell(-1, 0), std::out_of_range);
}

TEST(SaveErrorText, HostErrorsMapToTheMessages) {
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "Invalid filename"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {EINVAL, "Invalid filename"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {EISDIR, "File access denied"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        {EFBIG, "Disk full"},
        {EIO, "I/O error 5"},
        {EBUSY, "I/O error 16"},
    };
    for (const auto& [error, text] : cases) {
        SCOPED_TRACE("errno " + std::to_string(error));
        EXPECT_EQ(saveErrorText(error), text) << "errno " << error;
        const SaveError saveError(error);
        EXPECT_STREQ(saveError.what(), text);
        EXPECT_EQ(saveError.hostError(), error);
    }
}

using WriteSaveTableOnDisk = TemporaryFolder;

TEST_F(WriteSaveTableOnDisk, WritesTheBytesUnderTheNameWithTxtAppended) {
    WriteSaveTable(temperatureTable(), name("temp"));
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"temp.txt"}));
    EXPECT_BYTES(kTemperatureFile, readFile(folder / "temp.txt"));
}

TEST_F(WriteSaveTableOnDisk, TxtIsAppendedEvenToANameEndingInTxt) {
    writeFile(folder / "a.txt", "keep me");
    WriteSaveTable(temperatureTable(), name("a.txt"));
    EXPECT_EQ(readFile(folder / "a.txt"), "keep me");
    EXPECT_BYTES(kTemperatureFile, readFile(folder / "a.txt.txt"));
}

TEST_F(WriteSaveTableOnDisk, AnExistingFileIsReplacedWithoutQuestion) {
    writeFile(folder / "a.txt", std::string(5000, 'x'));
    WriteSaveTable(temperatureTable(), name("a"));
    EXPECT_BYTES(kTemperatureFile, readFile(folder / "a.txt"));
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"a.txt"}));
}

TEST_F(WriteSaveTableOnDisk, ALongNameIsWrittenExactlyAsFormed) {
    // 251 characters and ".txt": the longest name most file systems take.
    const std::string longName(251, 'n');
    WriteSaveTable(temperatureTable(), name(longName));
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{longName + ".txt"}));
    // A Cyrillic name beyond 80 characters, two bytes each.
    std::string cyrillic;
    for (int i = 0; i < 100; ++i) cyrillic += "ж";
    WriteSaveTable(temperatureTable(), name(cyrillic));
    EXPECT_TRUE(fs::exists(folder / (cyrillic + ".txt")));
}

TEST_F(WriteSaveTableOnDisk, ANameTooLongForTheSystemIsRefusedNotShortened) {
    try {
        WriteSaveTable(temperatureTable(), name(std::string(300, 'n')));
        FAIL() << "no error";
    } catch (const SaveError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
    EXPECT_TRUE(namesIn(folder).empty());
}

TEST_F(WriteSaveTableOnDisk, RealFailuresGiveTheirTexts) {
    const struct {
        std::string name;
        const char* text;
    } cases[] = {
        {name("no such folder/x"), "Invalid filename"},
        {name("file/x"), "Invalid filename"},    // a file used as a folder
        {name("folder"), "File access denied"},  // folder.txt is a folder
    };
    writeFile(folder / "file", "f");
    fs::create_directory(folder / "folder.txt");
    for (const auto& c : cases) {
        try {
            WriteSaveTable(temperatureTable(), c.name);
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const SaveError& e) {
            EXPECT_STREQ(e.what(), c.text) << c.name;
        }
    }
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"file", "folder.txt"}));
    EXPECT_TRUE(fs::is_empty(folder / "folder.txt"));
}

namespace {

enum class Step {
    ResolveLinks,
    CheckReplaceable,
    CreateTemporary,
    CarryOver,
    WriteAll,
    FlushAndClose,
    Rename,
    OpenForOverwrite
};

// The host's file system, with one step made to fail; a failing write first
// writes half of its bytes, as a disk that fills up does.
class FailingFileSystem : public HostFileSystem {
public:
    FailingFileSystem(Step step, int error) : step_(step), error_(error) {}

    int resolveLinks(const std::string& path, std::string& finalPath) override {
        return step_ == Step::ResolveLinks ? error_ : HostFileSystem::resolveLinks(path, finalPath);
    }
    int checkReplaceable(const std::string& target, ExistingFile& existing) override {
        return step_ == Step::CheckReplaceable ? error_ : HostFileSystem::checkReplaceable(target, existing);
    }
    int createTemporary(const std::string& target, std::string& temporaryPath, int& fd) override {
        return step_ == Step::CreateTemporary ? error_ : HostFileSystem::createTemporary(target, temporaryPath, fd);
    }
    int carryOver(int fd, const ExistingFile& existing) override {
        return step_ == Step::CarryOver ? error_ : HostFileSystem::carryOver(fd, existing);
    }
    int writeAll(int fd, std::string_view bytes) override {
        if (step_ != Step::WriteAll) return HostFileSystem::writeAll(fd, bytes);
        HostFileSystem::writeAll(fd, bytes.substr(0, bytes.size() / 2));
        return error_;
    }
    int flushAndClose(int fd) override {
        const int result = HostFileSystem::flushAndClose(fd);
        return step_ == Step::FlushAndClose ? error_ : result;
    }
    int rename(const std::string& from, const std::string& to) override {
        return step_ == Step::Rename ? error_ : HostFileSystem::rename(from, to);
    }
    int openForOverwrite(const std::string& path, std::size_t size, int& fd) override {
        return step_ == Step::OpenForOverwrite ? error_ : HostFileSystem::openForOverwrite(path, size, fd);
    }

private:
    Step step_;
    int error_;
};

}  // namespace

TEST_F(WriteSaveTableOnDisk, AFailureAtAnyStepShowsItsTextLeavesNoPartialFileAndKeepsTheEarlierOne) {
    const struct {
        Step step;
        int error;
        const char* text;
    } cases[] = {
        {Step::ResolveLinks, ELOOP, "I/O error 40"},
        {Step::CheckReplaceable, EACCES, "File access denied"},
        {Step::CreateTemporary, ENOENT, "Invalid filename"},
        {Step::CreateTemporary, EROFS, "File access denied"},
        {Step::CreateTemporary, EMFILE, "Too many open files"},
        {Step::CreateTemporary, ENOSPC, "Disk full"},
        {Step::CarryOver, EPERM, "File access denied"},
        {Step::WriteAll, ENOSPC, "Disk full"},
        {Step::WriteAll, EIO, "I/O error 5"},
        {Step::FlushAndClose, EDQUOT, "Disk full"},
        {Step::FlushAndClose, EIO, "I/O error 5"},
        {Step::Rename, EXDEV, "I/O error 18"},
    };
    for (const auto& c : cases) {
        writeFile(folder / "result.txt", "earlier save");
        FailingFileSystem failing(c.step, c.error);
        try {
            WriteSaveTable(temperatureTable(), name("result"), failing);
            ADD_FAILURE() << "no error at step " << static_cast<int>(c.step);
        } catch (const MernixError& e) {
            EXPECT_STREQ(e.what(), c.text) << "step " << static_cast<int>(c.step);
        }
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"result.txt"})) << "step " << static_cast<int>(c.step);
        EXPECT_EQ(readFile(folder / "result.txt"), "earlier save") << "step " << static_cast<int>(c.step);
    }
}

TEST_F(WriteSaveTableOnDisk, AFailedFirstSaveLeavesNoFileAtAll) {
    FailingFileSystem failing(Step::WriteAll, ENOSPC);
    EXPECT_THROW(WriteSaveTable(temperatureTable(), name("new"), failing), SaveError);
    EXPECT_TRUE(namesIn(folder).empty());
}

namespace {

struct stat statOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Sets the process umask for one scope.
class Umask {
public:
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

}  // namespace

TEST_F(WriteSaveTableOnDisk, AReplacedFileKeepsItsPermissionsAndANewFileFollowsTheUmask) {
    for (const mode_t mode : {0600, 0640, 0604, 0755, 0666, 02660}) {
        SCOPED_TRACE(::testing::Message() << "mode " << std::oct << mode);
        writeFile(folder / "kept.txt", "earlier");
        ASSERT_EQ(::chmod((folder / "kept.txt").c_str(), mode), 0);
        WriteSaveTable(temperatureTable(), name("kept"));
        EXPECT_EQ(statOf(folder / "kept.txt").st_mode & 07777, mode) << std::oct << mode;
        EXPECT_BYTES(kTemperatureFile, readFile(folder / "kept.txt"));
    }
    for (const mode_t mask : {022, 077, 002}) {
        const Umask umask(mask);
        fs::remove(folder / "new.txt");
        WriteSaveTable(temperatureTable(), name("new"));
        EXPECT_EQ(statOf(folder / "new.txt").st_mode & 07777, 0666 & ~mask) << std::oct << mask;
    }
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"kept.txt", "new.txt"}));
}

TEST_F(WriteSaveTableOnDisk, AReplacedFileKeepsItsOwnerAndGroupWhereAllowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root; the unprivileged side runs in "
                        "the real file system tests";
    writeFile(folder / "theirs.txt", "earlier");
    ASSERT_EQ(::chown((folder / "theirs.txt").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod((folder / "theirs.txt").c_str(), 0640), 0);
    WriteSaveTable(temperatureTable(), name("theirs"));
    const struct stat info = statOf(folder / "theirs.txt");
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_BYTES(kTemperatureFile, readFile(folder / "theirs.txt"));
}

TEST_F(WriteSaveTableOnDisk, ALinkIsFollowedToTheFileItFinallyNamesAndStaysALink) {
    fs::create_directory(folder / "real");
    fs::create_directory(folder / "links");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link name in links/, what it points at
        std::string saveAs;                                      // in links/, without ".txt"
        std::string writtenFile;                                 // relative to the folder
    };
    const std::string real = (folder / "real").string();
    const Case cases[] = {
        {"absolute link", {{"a.txt", real + "/a-target"}}, "a", "real/a-target"},
        {"relative link into another folder", {{"b.txt", "../real/b-target"}}, "b", "real/b-target"},
        {"chain of three", {{"c.txt", "c2"}, {"c2", "../real/c3"}, {"../real/c3", "c-target"}}, "c", "real/c-target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [link, target] : c.links) fs::create_symlink(target, folder / "links" / link);
        writeFile(folder / c.writtenFile, "earlier");
        ASSERT_EQ(::chmod((folder / c.writtenFile).c_str(), 0600), 0);
        WriteSaveTable(temperatureTable(), (folder / "links" / c.saveAs).string());
        EXPECT_BYTES(kTemperatureFile, readFile(folder / c.writtenFile)) << c.what;
        EXPECT_EQ(statOf(folder / c.writtenFile).st_mode & 07777, 0600u) << c.what;
        for (const auto& [link, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder / "links" / link)) << c.what << ": " << link;
            EXPECT_EQ(fs::read_symlink(folder / "links" / link), target) << c.what;
        }
    }
    // Only the targets and the links: no temporary file left in either folder.
    EXPECT_EQ(namesIn(folder / "real"), (std::set<std::string>{"a-target", "b-target", "c3", "c-target"}));
    EXPECT_EQ(namesIn(folder / "links"), (std::set<std::string>{"a.txt", "b.txt", "c.txt", "c2"}));
}

TEST_F(WriteSaveTableOnDisk, ADanglingLinkCreatesItsTargetWhereItsFolderExists) {
    fs::create_directory(folder / "real");
    fs::create_symlink("real/made", folder / "dangling.txt");
    WriteSaveTable(temperatureTable(), name("dangling"));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.txt"));
    EXPECT_BYTES(kTemperatureFile, readFile(folder / "real" / "made"));

    fs::create_symlink("missing-folder/made", folder / "nowhere.txt");
    fs::create_symlink("loop2.txt", folder / "loop1.txt");
    fs::create_symlink("loop1.txt", folder / "loop2.txt");
    const std::pair<const char*, const char*> failures[] = {{"nowhere", "Invalid filename"}, {"loop1", "I/O error 40"}};
    for (const auto& [saveAs, text] : failures) {
        try {
            WriteSaveTable(temperatureTable(), name(saveAs));
            ADD_FAILURE() << "no error for " << saveAs;
        } catch (const SaveError& e) {
            EXPECT_STREQ(e.what(), text) << saveAs;
        }
    }
    EXPECT_EQ(namesIn(folder),
              (std::set<std::string>{"real", "dangling.txt", "nowhere.txt", "loop1.txt", "loop2.txt"}));
    EXPECT_EQ(namesIn(folder / "real"), (std::set<std::string>{"made"}));
}

namespace {

// The host's file system, except that the folder admits no new file.
class ClosedFolder : public HostFileSystem {
public:
    using HostFileSystem::HostFileSystem;
    int createTemporary(const std::string&, std::string&, int&) override { return EACCES; }
};

// Writes in small pieces with a pause between them, so that two savers at
// once really overlap.
template <class Base>
class SlowWriter : public Base {
public:
    // Sixteen slow saves queue for the lock; on a loaded machine that takes
    // longer than a user's save waits, and waiting is what is tested here.
    SlowWriter() : Base(std::chrono::minutes(2)) {}

    int writeAll(int fd, std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto piece = bytes.substr(0, 7);
            if (const int error = HostFileSystem::writeAll(fd, piece)) return error;
            bytes.remove_prefix(piece.size());
            std::this_thread::yield();
        }
        return 0;
    }
};

std::string readLocked(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot open";
    std::string bytes;
    if (::flock(fd, LOCK_SH) == 0) {
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

SaveTable tableOf(const std::string& line, int rows) {
    SaveTable tabl(2, rows + 1);
    for (int row = 1; row <= rows; ++row) tabl.setCell(1, row, line + " " + std::to_string(row));
    return tabl;
}

}  // namespace

TEST_F(WriteSaveTableOnDisk, AClosedFolderWithAWritableFileIsWrittenInPlace) {
    writeFile(folder / "shared.txt", std::string(4000, 'o'));
    ASSERT_EQ(::chmod((folder / "shared.txt").c_str(), 0666), 0);
    const ino_t inode = statOf(folder / "shared.txt").st_ino;
    ClosedFolder closed;
    WriteSaveTable(temperatureTable(), name("shared"), closed);
    EXPECT_BYTES(kTemperatureFile, readFile(folder / "shared.txt"));
    EXPECT_EQ(statOf(folder / "shared.txt").st_ino, inode);
    EXPECT_EQ(statOf(folder / "shared.txt").st_mode & 07777, 0666u);

    // A sticky folder lets the user create the temporary file but not
    // replace another's file by it: also written in place.
    FailingFileSystem sticky(Step::Rename, EPERM);
    WriteSaveTable(tableOf("sticky", 3), name("shared"), sticky);
    EXPECT_BYTES(SaveTableBytes(tableOf("sticky", 3)), readFile(folder / "shared.txt"));
    EXPECT_EQ(statOf(folder / "shared.txt").st_ino, inode);

    // With no file to write into, the closed folder is the error.
    for (SaveFileSystem* route : {static_cast<SaveFileSystem*>(&closed), static_cast<SaveFileSystem*>(&sticky)}) {
        SCOPED_TRACE(route == &closed ? "closed folder" : "sticky folder");
        try {
            WriteSaveTable(temperatureTable(), name("absent"), *route);
            ADD_FAILURE() << "no error";
        } catch (const SaveError& e) {
            EXPECT_STREQ(e.what(), "File access denied");
        }
    }
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"shared.txt"}));
}

TEST_F(WriteSaveTableOnDisk, InPlaceFailuresAreReportedAndSayWhatTheyLeave) {
    // Refused before anything is touched: the earlier file stays whole.
    // Failing while writing: the file holds the first part of the new text.
    class ClosedAndFailing : public FailingFileSystem {
    public:
        using FailingFileSystem::FailingFileSystem;
        int createTemporary(const std::string&, std::string&, int&) override { return EPERM; }
    };
    const std::string newBytes = SaveTableBytes(temperatureTable());
    const struct {
        Step step;
        int error;
        const char* text;
        std::string left;
    } cases[] = {
        {Step::OpenForOverwrite, ENOSPC, "Disk full", "earlier save"},
        {Step::OpenForOverwrite, EWOULDBLOCK, "I/O error 11", "earlier save"},
        {Step::WriteAll, EIO, "I/O error 5", newBytes.substr(0, newBytes.size() / 2)},
        {Step::FlushAndClose, ENOSPC, "Disk full", newBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(c.step) << " errno " << c.error);
        writeFile(folder / "result.txt", "earlier save");
        ClosedAndFailing failing(c.step, c.error);
        try {
            WriteSaveTable(temperatureTable(), name("result"), failing);
            ADD_FAILURE() << "no error at step " << static_cast<int>(c.step);
        } catch (const SaveError& e) {
            EXPECT_STREQ(e.what(), c.text) << "step " << static_cast<int>(c.step);
        }
        EXPECT_BYTES(c.left, readFile(folder / "result.txt"));
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"result.txt"}));
    }
}

TEST_F(WriteSaveTableOnDisk, InPlaceRefusesWhatIsNoPlainFile) {
    // A named pipe: writing it in place would wait for a reader forever.
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0666), 0);
    ClosedFolder closed;
    try {
        WriteSaveTable(temperatureTable(), name("pipe"), closed);
        ADD_FAILURE() << "no error";
    } catch (const SaveError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.txt"));
}

// Several saves of one name at once, by the rename route and by the in-place
// route: the file always ends as one complete save, never a mixture, and a
// reader meanwhile sees only complete files (in place: one that takes the
// writers' advisory lock).
TEST_F(WriteSaveTableOnDisk, SavesAtOnceLeaveOneCompleteFile) {
    std::vector<std::string> contents;
    std::vector<SaveTable> tables;
    for (int writer = 0; writer < 4; ++writer) {
        tables.push_back(tableOf("writer " + std::to_string(writer), 40 + 25 * writer));
        contents.push_back(SaveTableBytes(tables.back()));
    }
    const auto isOneOfThem = [&](const std::string& bytes) {
        return std::find(contents.begin(), contents.end(), bytes) != contents.end();
    };

    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "by rename");
        writeFile(folder / "both.txt", contents[0]);
        std::atomic<bool> done{false};
        std::atomic<int> partialReads{0};
        // In place, a reader that takes the same advisory lock as the
        // writers waits for them; by rename it needs none.
        std::thread reader([&] {
            while (!done) {
                if (!isOneOfThem(inPlace ? readLocked(folder / "both.txt") : readFile(folder / "both.txt")))
                    ++partialReads;
                // A reader that retakes the lock at once would starve the
                // writers, which poll for it, past their patience on a busy
                // machine.
                if (inPlace) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        std::vector<std::thread> writers;
        std::atomic<int> failures{0};
        for (int writer = 0; writer < 4; ++writer)
            writers.emplace_back([&, writer] {
                SlowWriter<HostFileSystem> renaming;
                SlowWriter<ClosedFolder> closed;
                SaveFileSystem& route = inPlace ? static_cast<SaveFileSystem&>(closed) : renaming;
                for (int round = 0; round < 4; ++round) try {
                        WriteSaveTable(tables[writer], name("both"), route);
                    } catch (const SaveError&) {
                        ++failures;
                    }
            });
        for (auto& writer : writers) writer.join();
        done = true;
        reader.join();
        EXPECT_EQ(failures, 0) << (inPlace ? "in place" : "by rename");
        EXPECT_EQ(partialReads, 0) << (inPlace ? "in place" : "by rename");
        EXPECT_TRUE(isOneOfThem(readFile(folder / "both.txt"))) << (inPlace ? "in place" : "by rename");
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"both.txt"}));
    }
}
