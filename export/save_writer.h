// Turns a save table into a text file: every cell except those of column 0
// and row 0, column by column and top to bottom within a column, one line per
// cell in Windows-1251, each line ended by CR LF. The file gets the chosen
// name with ".txt" appended; an earlier file of that name is replaced.
#pragma once

#include <cstddef>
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

// What the writer learns about the file it is about to replace.
struct ExistingFile {
    bool exists = false;
    unsigned mode = 0;  // permission bits, including set-id and sticky
    unsigned owner = 0;
    unsigned group = 0;
};

// The file operations the writer needs, so that tests can make any of them
// fail. Each returns 0 on success or an errno value.
class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;
    // Follows a symbolic link, or a chain of them, at path to the name it
    // finally leads to (path itself when it is no link). A dangling link
    // leads to the missing name it points at.
    virtual int resolveLinks(const std::string& path, std::string& finalPath) = 0;
    // Whether targetPath may be replaced: 0 when there is no such file or it
    // is a file the user may write; fills existing in that case.
    virtual int checkReplaceable(const std::string& targetPath, ExistingFile& existing) = 0;
    // Creates a new, empty file beside targetPath (same folder) whose name
    // does not exist yet; stores its path and an open descriptor.
    virtual int createTemporary(const std::string& targetPath, std::string& temporaryPath, int& fd) = 0;
    // Gives the new file the permission bits of the file it will replace,
    // and its owner and group where the process may.
    virtual int carryOver(int fd, const ExistingFile& existing) = 0;
    // Writes all of bytes.
    virtual int writeAll(int fd, std::string_view bytes) = 0;
    // Flushes the file to the disk and closes the descriptor (also on failure).
    virtual int flushAndClose(int fd) = 0;
    // Atomically puts from in the place of to, replacing any file there.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Best-effort removal of a temporary file after a failure.
    virtual void remove(const std::string& path) = 0;
    // For writing in place: opens the existing regular file at path, waits
    // (a bounded time) until no other save of this program is writing it,
    // makes sure size bytes fit on the disk and empties it. The descriptor
    // keeps other savers out until it is closed.
    virtual int openForOverwrite(const std::string& path, std::size_t size, int& fd) = 0;
};

// The host's file system (POSIX calls).
SaveFileSystem& hostFileSystem();

// The bytes of the file: Windows-1251, CR LF after every line; a character
// that Windows-1251 cannot hold becomes "?".
std::string SaveTableBytes(const SaveTable& tabl);

// Writes tabl to nameFromDialog + ".txt". A symbolic link at that name is
// followed, and the file it leads to is the one written; the link stays.
// The new file is written beside the target under a temporary name and
// renamed over it once all its bytes are written and closed: after a failure
// there is no partial file and an earlier file is untouched. A replaced
// file's permissions, owner and group carry over (owner and group where the
// process may set them). When the folder admits no new file but the existing
// file is writable, the file is written in place instead; a failure midway
// then leaves the file holding the first part of the new text.
// Throws SaveError.
void WriteSaveTable(const SaveTable& tabl, const std::string& nameFromDialog);
void WriteSaveTable(const SaveTable& tabl, const std::string& nameFromDialog, SaveFileSystem& fileSystem);

}  // namespace mernix
