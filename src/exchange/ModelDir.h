#pragma once

#include <string>

// The uninstaller that the Windows setup program leaves in the folder it installs Vesk into: it
// marks an installed program folder, into which Vesk never writes.
extern const char* const UninstallerName;

// The folder of model files: "Modelos" in programDir when the user may write into it or can
// create it there (one level, as a portable program folder holds it) and no uninstaller marks
// programDir as installed, otherwise "Vesk/Modelos" in the user's documentsDir, which is left for
// the caller to create.
std::string ChooseModelDir(const std::string& programDir, const std::string& documentsDir);
