#include "exchange/ModelDir.h"

#include "platform/files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

const char* const UninstallerName = VESK_UNINSTALLER;

// The rights are asked of the system as it will answer the saves: a read-only medium refuses even
// root. An installed folder is told by its uninstaller, not by its rights, which an administrator
// (or wine) has there too. A program folder that is not known has no portable folder: a relative
// "Modelos" would land wherever the program was started.
std::string ChooseModelDir(const std::string& programDir, const std::string& documentsDir) {
    std::error_code error;
    if (!programDir.empty() && !fs::exists(FilePath(programDir) / UninstallerName, error)) {
        const fs::path portable = FilePath(programDir) / "Modelos";
        fs::create_directory(portable, error);
        if (fs::is_directory(portable, error) && MayWriteInto(PathText(portable)))
            return PathText(portable);
    }
    return PathText(FilePath(documentsDir) / "Vesk" / "Modelos");
}
