// Turns a save table into a text file: every cell except those of column 0
// and row 0, column by column and top to bottom within a column, one line per
// cell in Windows-1251, each line ended by CR LF. The file gets the chosen
// name with ".txt" appended; an earlier file of that name is replaced.
#pragma once

#include <string>
#include <string_view>

#include "engine/errors.h"
#include "export/save_table.h"

namespace mernix {

// A failed save; what() is the text the error box shows.
class SaveError : public MernixError {
public:
    explicit SaveError(int hostError);
    int hostError() const noexcept { return hostError_; }

private:
    int hostError_;
};

// The user-facing text for an errno value: "Invalid filename",
// "File access denied", "Too many open files", "Disk full" or "I/O error N".
std::string saveErrorText(int hostError);

// The file operations the writer needs, so that tests can make any of them
// fail. Each returns 0 on success or an errno value.
class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;
    // Whether an existing targetPath may be replaced: 0 when there is no such
    // file or it is a file the user may write.
    virtual int checkReplaceable(const std::string& targetPath) = 0;
    // Creates a new, empty file beside targetPath (same folder) whose name
    // does not exist yet; stores its path and an open descriptor.
    virtual int createTemporary(const std::string& targetPath, std::string& temporaryPath, int& fd) = 0;
    // Writes all of bytes.
    virtual int writeAll(int fd, std::string_view bytes) = 0;
    // Flushes the file to the disk and closes the descriptor (also on failure).
    virtual int flushAndClose(int fd) = 0;
    // Atomically puts from in the place of to, replacing any file there.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Best-effort removal of a temporary file after a failure.
    virtual void remove(const std::string& path) = 0;
};

// The host's file system (POSIX calls).
SaveFileSystem& hostFileSystem();

// The bytes of the file: Windows-1251, CR LF after every line; a character
// that Windows-1251 cannot hold becomes "?".
std::string SaveTableBytes(const SaveTable& tabl);

// Writes tabl to nameFromDialog + ".txt". The file appears only once all its
// bytes are written and closed: after a failure there is no partial file and
// an earlier file of that name is untouched. Throws SaveError.
void WriteSaveTable(const SaveTable& tabl, const std::string& nameFromDialog);
void WriteSaveTable(const SaveTable& tabl, const std::string& nameFromDialog, SaveFileSystem& fileSystem);

}  // namespace mernix
