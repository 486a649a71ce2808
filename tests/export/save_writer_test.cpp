// The writer: bytes of the file, its name, and what a failure leaves behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "export/host_file_system.h"
#include "export/save_table.h"
#include "export/save_writer.h"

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

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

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

enum class Step { CheckReplaceable, CreateTemporary, WriteAll, FlushAndClose, Rename };

// The host's file system, with one step made to fail; a failing write first
// writes half of its bytes, as a disk that fills up does.
class FailingFileSystem : public HostFileSystem {
public:
    FailingFileSystem(Step step, int error) : step_(step), error_(error) {}

    int checkReplaceable(const std::string& target) override {
        return step_ == Step::CheckReplaceable ? error_ : HostFileSystem::checkReplaceable(target);
    }
    int createTemporary(const std::string& target, std::string& temporaryPath, int& fd) override {
        return step_ == Step::CreateTemporary ? error_ : HostFileSystem::createTemporary(target, temporaryPath, fd);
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
        {Step::CheckReplaceable, EACCES, "File access denied"},
        {Step::CreateTemporary, ENOENT, "Invalid filename"},
        {Step::CreateTemporary, EACCES, "File access denied"},
        {Step::CreateTemporary, EROFS, "File access denied"},
        {Step::CreateTemporary, EMFILE, "Too many open files"},
        {Step::WriteAll, ENOSPC, "Disk full"},
        {Step::WriteAll, EIO, "I/O error 5"},
        {Step::FlushAndClose, EDQUOT, "Disk full"},
        {Step::FlushAndClose, EIO, "I/O error 5"},
        {Step::Rename, EPERM, "File access denied"},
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
