#include "export/save_writer.h"

namespace mernix {

SaveError::SaveError(int hostError) : MernixError(saveErrorText(hostError)), hostError_(hostError) {}

std::string saveErrorText(int hostError) { return "I/O error " + std::to_string(hostError); }

SaveFileSystem& hostFileSystem() {
    struct Unfinished : SaveFileSystem {
        int createTemporary(const std::string&, std::string&, int&) override { return 5; }
        int writeAll(int, std::string_view) override { return 5; }
        int flushAndClose(int) override { return 5; }
        int rename(const std::string&, const std::string&) override { return 5; }
        void remove(const std::string&) override {}
    };
    static Unfinished fs;
    return fs;
}

std::string SaveTableBytes(const SaveTable&) { return {}; }

void WriteSaveTable(const SaveTable& tabl, const std::string& nameFromDialog) {
    WriteSaveTable(tabl, nameFromDialog, hostFileSystem());
}

void WriteSaveTable(const SaveTable&, const std::string&, SaveFileSystem&) { throw SaveError(5); }

}  // namespace mernix
