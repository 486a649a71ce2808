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

void WriteSaveTable(const SaveTable& tabl, const std::string& nameFromDialog, SaveFileSystem& fileSystem) {
    const std::string bytes = SaveTableBytes(tabl);
    const std::string targetPath = nameFromDialog + ".txt";

    if (const int error = fileSystem.checkReplaceable(targetPath)) throw SaveError(error);

    std::string temporaryPath;
    int fd = -1;
    if (const int error = fileSystem.createTemporary(targetPath, temporaryPath, fd)) throw SaveError(error);

    // From here on a failure removes the temporary file: the target is only
    // ever replaced by a complete, closed file.
    const auto fail = [&](int error) {
        fileSystem.remove(temporaryPath);
        throw SaveError(error);
    };
    if (const int error = fileSystem.writeAll(fd, bytes)) {
        fileSystem.flushAndClose(fd);
        fail(error);
    }
    if (const int error = fileSystem.flushAndClose(fd)) fail(error);
    if (const int error = fileSystem.rename(temporaryPath, targetPath)) fail(error);
}

}  // namespace mernix
