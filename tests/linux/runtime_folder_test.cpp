/*
 * Checks how RuntimeFolder picks and vets the folder for the user's runtime files, with one
 * parameterized case per layout on disk. Each case points XDG_RUNTIME_DIR, or TMPDIR with
 * XDG_RUNTIME_DIR unset, at a fresh temporary folder. It then puts a file or a folder with the
 * case's mode and owner where the runtime folder is looked for, and calls RuntimeFolder. The
 * fixture records both variables when it is built and restores them when it is destroyed, so no
 * case leaks its settings into the next. A case passes when the call returns the expected path,
 * left at mode 0700, or throws a system_error carrying the expected errno.
 */
#include "platform/runtime_folder.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Where the runtime folder is looked for: named by XDG_RUNTIME_DIR, or found in the temporary
// folder when that is unset.
enum class TSource { Xdg, Temporary };

// What stands where the folder is looked for.
enum class TEntry { Missing, File, Folder };

// One layout to test. Mode is applied only when Entry is Folder, and OtherOwner only takes effect
// when the test runs as root.
struct TFolderCase {
    const char* Label;
    TSource Source;
    TEntry Entry;
    mode_t Mode;
    bool OtherOwner;
    int Error; // 0 when the folder is taken
};

// Lets gtest name a failing case by its label rather than by the struct's bytes.
void PrintTo(const TFolderCase& c, std::ostream* os) {
    *os << c.Label;
}

// The variables as they were, back after each case.
class RuntimeFolderCases : public testing::TestWithParam<TFolderCase> {
protected:
    // Runs after each case, so the next case starts from the variables the process had before this
    // one.
    ~RuntimeFolderCases() override {
        Restore("XDG_RUNTIME_DIR", FXdg);
        Restore("TMPDIR", FTemporary);
    }
    // Returns nullopt for an unset variable, so that Restore can tell unset apart from set to an
    // empty text.
    static std::optional<std::string> Setting(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    // Member initializers run when the fixture is built, before the test body changes either
    // variable.
    std::optional<std::string> FXdg = Setting("XDG_RUNTIME_DIR");
    std::optional<std::string> FTemporary = Setting("TMPDIR");
    TTempFolder FFolder{"runtime_folder"};
};

// Falls back to the numeric effective uid when there is no passwd entry, so the expected folder
// name is always defined.
std::string UserName() {
    const passwd* entry = getpwuid(geteuid());
    return entry ? entry->pw_name : std::to_string(geteuid());
}

// XDG cases expect errors for a missing folder (ENOENT), a file (ENOTDIR), group or other
// permission bits (EACCES) and a foreign owner (EPERM). A missing temporary folder is created
// instead, and later checked to be 0700.
TEST_P(RuntimeFolderCases, IsTakenOnlyWhenItIsTheUsersAlone) {
    const TFolderCase& c = GetParam();
    if (c.OtherOwner && geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    std::string folder;
    if (c.Source == TSource::Xdg) {
        folder = FFolder.Path() + "/run";
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    } else {
        // Expected name of the temporary runtime folder: for example, user alice gives
        // TMPDIR/runtime-alice.
        folder = FFolder.Path() + "/runtime-" + UserName();
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", FFolder.Path().c_str(), 1);
    }
    if (c.Entry == TEntry::File)
        StoreFile(folder, "");
    if (c.Entry == TEntry::Folder) {
        // mkdir is filtered by the umask but chmod is not, so chmod alone sets the exact mode the
        // case asks for, such as 0755 or 0770.
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.Mode), 0);
    }
    if (c.OtherOwner) {
        // Hands the entry to ids other than 0; the case runs only as root, so the folder then
        // belongs to another user.
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    }

    int error = 0;
    // The EXPECT inside the try checks the path only when no exception is thrown; otherwise error
    // takes the errno from the system_error.
    try {
        EXPECT_EQ(RuntimeFolder(), folder);
    } catch (const std::system_error& refused) {
        error = refused.code().value();
    }
    EXPECT_EQ(error, c.Error);
    struct stat status;
    // The mask 07777 keeps the setuid, setgid and sticky bits, so any extra bit on the accepted
    // folder also fails the check.
    if (c.Error == 0) {
        ASSERT_EQ(stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeFolderCases,
    testing::Values(
        TFolderCase{"XdgFolderOfTheUser", TSource::Xdg, TEntry::Folder, 0700, false, 0},
        TFolderCase{"XdgFolderMissing", TSource::Xdg, TEntry::Missing, 0, false, ENOENT},
        TFolderCase{"XdgFileInPlaceOfTheFolder", TSource::Xdg, TEntry::File, 0, false, ENOTDIR},
        TFolderCase{"XdgFolderOpenToOthers", TSource::Xdg, TEntry::Folder, 0755, false, EACCES},
        TFolderCase{"XdgFolderOpenToTheGroup", TSource::Xdg, TEntry::Folder, 0770, false, EACCES},
        TFolderCase{"XdgFolderOfAnotherUser", TSource::Xdg, TEntry::Folder, 0700, true, EPERM},
        TFolderCase{"TemporaryFolderIsCreated", TSource::Temporary, TEntry::Missing, 0, false, 0},
        TFolderCase{"TemporaryFolderOfTheUser", TSource::Temporary, TEntry::Folder, 0700, false, 0},
        TFolderCase{"TemporaryFolderOpenToOthers", TSource::Temporary, TEntry::Folder, 0777, false,
                    EACCES},
        TFolderCase{"TemporaryFolderOfAnotherUser", TSource::Temporary, TEntry::Folder, 0700, true,
                    EPERM}),
    [](const testing::TestParamInfo<TFolderCase>& info) { return info.param.Label; });

} // namespace
