#include "environment.h"
#include "own_runtime_folder.h"
#include "temp_folder.h"
#include "ui/app/TVeskApplication.h"

#ifdef _WIN32
#include "documents_folder.h"
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Widget tests run in one application object with the default error report, on the offscreen
// platform unless another one is asked for, in a runtime folder of their own. Each test program
// has a home of its own, so that the windows keep their models in its documents folder (no folder
// "Modelos" can stand beside the test programs) and nothing reaches the user's own home: HOME on
// Linux; on Windows USERPROFILE, and the documents folder that the registry names. The widget
// tests under wine take turns, so that one program's folder is the documents folder at a time.
int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        SetVariable("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    [[maybe_unused]] const TOwnRuntimeFolder runtime;
    const std::string home = NewTestFolder("vesk_home");
    if (home.empty())
        return 1;
    SetVariable(HomeVariable, home);
#ifdef _WIN32
    const TDocumentsFolder documents(home + "/Documents");
#else
    SetVariable("XDG_CONFIG_HOME", home + "/.config");
#endif
    int result = 0;
    {
        TVeskApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove_all(FilePath(home), ignored);
    return result;
}
