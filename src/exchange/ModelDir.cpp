#include "exchange/ModelDir.h"

#include "platform/files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// The rights are asked of the system as it will answer the saves: a read-only medium refuses even
// root. A program folder that is not known has no portable folder: a relative "Modelos" would
// land wherever the program was started.
std::string ChooseModelDir(const std::string& programDir, const std::string& documentsDir) {
    if (!programDir.empty()) {
        const fs::path portable = FilePath(programDir) / "Modelos";
        std::error_code error;
        fs::create_directory(portable, error);
        if (fs::is_directory(portable, error) && MayWriteInto(PathText(portable)))
            return PathText(portable);
    }
    return PathText(FilePath(documentsDir) / "Vesk" / "Modelos");
}
