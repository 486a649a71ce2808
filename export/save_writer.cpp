#include "export/save_writer.h"

#include <cerrno>

#include "export/cp1251_encoder.h"
#include "export/host_file_system.h"

namespace mernix {

SaveError::SaveError(int hostError) : MernixError(saveErrorText(hostError)), hostError_(hostError) {}

std::string saveErrorText(int hostError) {
    switch (hostError) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL: return "Invalid filename";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return "File access denied";
        case EMFILE:
        case ENFILE: return "Too many open files";
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "Disk full";
        default: return "I/O error " + std::to_string(hostError);
    }
}

SaveFileSystem& hostFileSystem() {
    static HostFileSystem fileSystem;
    return fileSystem;
}

std::string SaveTableBytes(const SaveTable& tabl) {
    std::string text;
    for (int column = 1; column < tabl.columns(); ++column)
        for (int row = 1; row < tabl.rows(); ++row) {
            text += tabl.cell(column, row);
            text += "\r\n";
        }
    return toWindows1251(text);
}

void WriteSaveTable(const SaveTable& tabl, const std::string& nameFromDialog) {
    WriteSaveTable(tabl, nameFromDialog, hostFileSystem());
}

namespace {

// The folder admits no new file, but the file itself may be written: as
// editors do, truncate and write it where it is.
void overwriteInPlace(const std::string& targetPath, const std::string& bytes, SaveFileSystem& fileSystem) {
    int fd = -1;
    if (const int error = fileSystem.openForOverwrite(targetPath, bytes.size(), fd)) throw SaveError(error);
    if (const int error = fileSystem.writeAll(fd, bytes)) {
        fileSystem.flushAndClose(fd);
        throw SaveError(error);
    }
    if (const int error = fileSystem.flushAndClose(fd)) throw SaveError(error);
}

}  // namespace

void WriteSaveTable(const SaveTable& tabl, const std::string& nameFromDialog, SaveFileSystem& fileSystem) {
    const std::string bytes = SaveTableBytes(tabl);

    std::string targetPath;
    if (const int error = fileSystem.resolveLinks(nameFromDialog + ".txt", targetPath)) throw SaveError(error);

    ExistingFile existing;
    if (const int error = fileSystem.checkReplaceable(targetPath, existing)) throw SaveError(error);

    std::string temporaryPath;
    int fd = -1;
    if (const int error = fileSystem.createTemporary(targetPath, temporaryPath, fd)) {
        if (existing.exists && (error == EACCES || error == EPERM))
            return overwriteInPlace(targetPath, bytes, fileSystem);
        throw SaveError(error);
    }

    // From here on a failure removes the temporary file: the target is only
    // ever replaced by a complete, closed file.
    const auto fail = [&](int error) {
        fileSystem.remove(temporaryPath);
        throw SaveError(error);
    };
    if (existing.exists) {
        if (const int error = fileSystem.carryOver(fd, existing)) {
            fileSystem.flushAndClose(fd);
            fail(error);
        }
    }
    if (const int error = fileSystem.writeAll(fd, bytes)) {
        fileSystem.flushAndClose(fd);
        fail(error);
    }
    if (const int error = fileSystem.flushAndClose(fd)) fail(error);
    if (const int error = fileSystem.rename(temporaryPath, targetPath)) {
        // A sticky folder (such as /tmp) lets only the owner replace a file;
        // one the user may write is then written where it is.
        if (existing.exists && (error == EACCES || error == EPERM)) {
            fileSystem.remove(temporaryPath);
            return overwriteInPlace(targetPath, bytes, fileSystem);
        }
        fail(error);
    }
}

}  // namespace mernix
