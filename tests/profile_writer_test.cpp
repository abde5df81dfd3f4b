/*
 * Checks WriteProfileStrings against exact file text. Each test stores a starting file in a
 * temporary folder, writes one or more keys into a section, then compares the bytes and counts the
 * folder's entries, so a leftover temporary file fails the test. The cases expect comments, other
 * sections, key spelling, line endings and a byte-order mark to stay as they were, with CRLF used
 * only where there is no line ending to copy. Further tests cover refused entries, permissions and
 * attributes, non-ASCII names and a write cut short, each expecting the old file unchanged after a
 * failure.
 */
#include "platform/profile.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include "run_unprivileged.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// One key written on its own.
bool WriteOne(const std::string& path, std::string_view section, std::string_view key,
              std::string_view value) {
    // A one-element array, so that single writes take the same path as the several-key cases.
    const TProfileWrite write[] = {{key, std::string(value)}};
    return WriteProfileStrings(path, section, write);
}

class ProfileWriter : public testing::Test {
protected:
    // Opens the folder to every user, so that writes run through RunUnprivileged can create files
    // in it. The read-only tests then rely on the file's own mode refusing the write, not the
    // folder.
    void SetUp() override { fs::permissions(FFolder.Path(), fs::perms::all); }

    void Store(const std::string& text) { StoreFile(FPath, text); }
    std::string Contents() const { return FileContents(FPath); }
    // After a successful write, a count of 1 means the temporary file used for the write is gone.
    size_t FilesInFolder() const { return size_t(FFolder.Entries()); }

    TTempFolder FFolder{"profile_writer"};
    // The file every case writes; it does not exist until a case stores Before or a write creates
    // it.
    std::string FPath = FFolder.Path() + "/modelo.VM2";
};

struct TWriteCase {
    const char* Name;
    const char* Before; // nullptr: no file
    const char* Section;
    std::vector<TProfileWrite> Writes; // in one write
    const char* After;
};

// Makes gtest print a case by its Name instead of dumping the struct's bytes.
void PrintTo(const TWriteCase& c, std::ostream* os) {
    *os << c.Name;
}

class ProfileWriterCases : public ProfileWriter, public testing::WithParamInterface<TWriteCase> {};

TEST_P(ProfileWriterCases, PutsTheKeyInPlace) {
    const TWriteCase& c = GetParam();
    if (c.Before)
        Store(c.Before);
    ASSERT_TRUE(WriteProfileStrings(FPath, c.Section, c.Writes));
    EXPECT_EQ(Contents(), c.After);
    // Exactly one entry: nothing besides the written file stays in the folder.
    EXPECT_EQ(FilesInFolder(), 1u);
}

// In HandEditedReplace the line "  Tipo = 5 " under [Data] is matched by its trimmed key and
// rewritten whole as "Tipo=2", while Tipo in [Otra], the ";Fin" comment and [x] stay. Key and
// section matching ignore case, as ReplaceKeepsKeySpelling and TheSameKeyTwiceKeepsTheLastValue
// show. A new key goes after the section's last non-blank line, and a missing section is added at
// the end of the file.
const TWriteCase WriteCases[] = {
    {"NewFile", nullptr, "Data", {{"Tipo", "0"}}, "[Data]\r\nTipo=0\r\n"},
    {"EmptyFile", "", "Data", {{"Tipo", "0"}}, "[Data]\r\nTipo=0\r\n"},
    {"HandEditedReplace",
     "; vaca\n[Otra]\nTipo=9\n[Data]\nPeso=1\n  Tipo = 5 \n;Fin\n[x]\n",
     "Data",
     {{"Tipo", "2"}},
     "; vaca\n[Otra]\nTipo=9\n[Data]\nPeso=1\nTipo=2\n;Fin\n[x]\n"},
    {"ReplaceKeepsKeySpelling",
     "[data]\r\nTIPO=1\r\n",
     "Data",
     {{"Tipo", "2"}},
     "[data]\r\nTIPO=2\r\n"},
    {"ReplaceFirstOfTwo",
     "[Data]\nTipo=1\nTipo=3\n",
     "Data",
     {{"Tipo", "2"}},
     "[Data]\nTipo=2\nTipo=3\n"},
    {"ReplaceKeepsLineEnding",
     "[Data]\r\nTipo=1\nPeso=2\r\n",
     "Data",
     {{"Tipo", "0"}},
     "[Data]\r\nTipo=0\nPeso=2\r\n"},
    {"ReplaceLastLineWithoutNewline",
     "[Data]\r\nTipo=1",
     "Data",
     {{"Tipo", "20"}},
     "[Data]\r\nTipo=20"},
    {"ReplaceWithEmptyValue", "[Data]\nTipo=1\n", "Data", {{"Tipo", ""}}, "[Data]\nTipo=\n"},
    {"NewKeyAfterLastLineOfSection",
     "[Data]\nPeso=1\n\n  \n[Otra]\n",
     "Data",
     {{"Tipo", "2"}},
     "[Data]\nPeso=1\nTipo=2\n\n  \n[Otra]\n"},
    {"NewKeyInEmptySection",
     "[Data]\r\n\r\n[Otra]\r\n",
     "Data",
     {{"Tipo", "2"}},
     "[Data]\r\nTipo=2\r\n\r\n[Otra]\r\n"},
    {"NewKeyWithoutFinalNewline",
     "[Data]\nPeso=1",
     "Data",
     {{"Tipo", "2"}},
     "[Data]\nPeso=1\nTipo=2\n"},
    {"NewKeyNotTakenFromComment",
     "[Data]\n;Tipo=1\n",
     "Data",
     {{"Tipo", "2"}},
     "[Data]\n;Tipo=1\nTipo=2\n"},
    {"NewKeyInFirstOfDuplicateSections",
     "[Data]\nPeso=1\n[Data]\nTipo=1\n",
     "Data",
     {{"Tipo", "2"}},
     "[Data]\nPeso=1\nTipo=2\n[Data]\nTipo=1\n"},
    {"NewSection",
     "[Otra]\r\nx=1\r\n",
     "Data",
     {{"Tipo", "2"}},
     "[Otra]\r\nx=1\r\n[Data]\r\nTipo=2\r\n"},
    {"NewSectionWithoutFinalNewline",
     "[Otra]\nx=1",
     "Data",
     {{"Tipo", "2"}},
     "[Otra]\nx=1\n[Data]\nTipo=2\n"},
    {"NewSectionKeyBeforeAnySectionUntouched",
     "Tipo=1\n",
     "Data",
     {{"Tipo", "2"}},
     "Tipo=1\n[Data]\nTipo=2\n"},
    {"LoneCrEndings", "[Data]\rPeso=1\r", "Data", {{"Tipo", "2"}}, "[Data]\rPeso=1\rTipo=2\r"},
    {"BomKept",
     "\xEF\xBB\xBF[Data]\r\nTipo=1\r\n",
     "Data",
     {{"Tipo", "2"}},
     "\xEF\xBB\xBF[Data]\r\nTipo=2\r\n"},
    {"SeveralKeysInANewFile",
     nullptr,
     "Data",
     {{"Tipo", "0"}, {"Peso", "450"}},
     "[Data]\r\nTipo=0\r\nPeso=450\r\n"},
    {"SeveralKeysReplaceOrAddInTheirOrder",
     "[Data]\nPeso=1\nx=9\n\n[Otra]\nTipo=7\n",
     "Data",
     {{"Tipo", "2"}, {"Peso", "3"}, {"DIM", "4"}},
     "[Data]\nPeso=3\nx=9\nTipo=2\nDIM=4\n\n[Otra]\nTipo=7\n"},
    {"SeveralKeysIntoAMissingSection",
     "[Otra]\r\nx=1",
     "Data",
     {{"Tipo", "2"}, {"Peso", "3"}},
     "[Otra]\r\nx=1\r\n[Data]\r\nTipo=2\r\nPeso=3\r\n"},
    {"TheSameKeyTwiceKeepsTheLastValue",
     nullptr,
     "Data",
     {{"Tipo", "1"}, {"tipo", "2"}},
     "[Data]\r\nTipo=2\r\n"},
};

// Each case's Name becomes its test name, so every Name must be a distinct gtest identifier.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriterCases, testing::ValuesIn(WriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Three separate writes: the third, "tipo", replaces the value on the "Tipo" line but keeps that
// spelling, and TProfile::Load reads back both values.
TEST_F(ProfileWriter, ReadsBackWhatItWrote) {
    ASSERT_TRUE(WriteOne(FPath, "Data", "Tipo", "1"));
    ASSERT_TRUE(WriteOne(FPath, "Data", "Peso", "450"));
    ASSERT_TRUE(WriteOne(FPath, "Data", "tipo", "2"));
    TProfile profile = TProfile::Load(FPath);
    EXPECT_EQ(profile.Read("Data", "Tipo"), "2");
    EXPECT_EQ(profile.Read("Data", "Peso"), "450");
    EXPECT_EQ(Contents(), "[Data]\r\nTipo=2\r\nPeso=450\r\n");
}

// Each triple is a section, key and value that must be refused: an empty name, "]" in a section,
// "=" or a leading ";" in a key, a line break, or spaces at the edges that reading would trim
// away.
TEST_F(ProfileWriter, RefusesEntriesThatWouldNotReadBack) {
    const char* cases[][3] = {
        {"", "Tipo", "1"},      {"Data", "", "1"},      {"Da]ta", "Tipo", "1"},
        {"Data", "Ti=po", "1"}, {"Data", ";Tipo", "1"}, {"Data", "Tipo", "1\r\n[x]"},
        {" Data", "Tipo", "1"}, {"Data", "Tipo ", "1"}, {"Data\n", "Tipo", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WriteOne(FPath, c[0], c[1], c[2])) << c[0] << "/" << c[1];
        // A refused entry must not leave behind even an empty file.
        EXPECT_FALSE(fs::exists(FPath));
    }
    // One entry that would not read back stops the others of its write too.
    const TProfileWrite writes[] = {{"Tipo", "1"}, {"Ti=po", "2"}};
    EXPECT_FALSE(WriteProfileStrings(FPath, "Data", writes));
    EXPECT_FALSE(fs::exists(FPath));
}

// Linux users and their permission bits.
#ifndef _WIN32
TEST_F(ProfileWriter, KeepsTheModeOfTheFile) {
    Store("[Data]\r\n");
    // Mode 0640, which a replaced file must keep.
    fs::permissions(FPath, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteOne(FPath, "Data", "Tipo", "1"));
    EXPECT_EQ(fs::status(FPath).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileWriter, NewFileTakesTheModeOfTheUmask) {
    // umask 027 removes group write and every bit for others, so a new file is expected to come
    // out as 0640. The old mask is restored before any assertion can return early.
    mode_t old = umask(027);
    bool written = WriteOne(FPath, "Data", "Tipo", "1");
    umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(fs::status(FPath).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A file without write permission is refused also by root, so this checks the rule itself;
// the unprivileged run checks it where the folder would let a rename replace the file.
TEST_F(ProfileWriter, ReadOnlyFileStaysAsItWasAlsoForUsersWithoutPrivileges) {
    Store("[Data]\r\nTipo=1\r\n");
    fs::permissions(FPath, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Run unprivileged, so that neither root nor the permissions of the open folder let the write
    // through. The unchanged text and the single entry show that nothing was renamed over the
    // file.
    EXPECT_FALSE(RunUnprivileged([&] { return WriteOne(FPath, "Data", "Tipo", "2"); }));
    EXPECT_EQ(Contents(), "[Data]\r\nTipo=1\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

// Root writes into any folder of a writable file system, so the write runs without privileges.
TEST_F(ProfileWriter, ReadOnlyFolderRefusesTheWrite) {
    Store("[Data]\r\nTipo=1\r\n");
    fs::permissions(FPath, fs::perms::all);
    std::string newFile = FFolder.Path() + "/nuevo.VM2";
    // Folder 0755 with the file at 0777: only the folder's owner may add or rename entries. This
    // blocks both replacing modelo.VM2 and creating nuevo.VM2.
    fs::permissions(FFolder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    EXPECT_FALSE(RunUnprivileged([&] { return WriteOne(FPath, "Data", "Tipo", "2"); }));
    EXPECT_FALSE(RunUnprivileged([&] { return WriteOne(newFile, "Data", "Tipo", "2"); }));
    EXPECT_EQ(Contents(), "[Data]\r\nTipo=1\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ProfileWriter, UnreadableFileIsNotReplaced) {
    Store("[Data]\r\nTipo=1\r\n");
    // Write-only bits: the old text cannot be read to keep it, so the write must fail rather than
    // replace the file with one holding only the new key.
    fs::permissions(FPath,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
    EXPECT_FALSE(RunUnprivileged([&] { return WriteOne(FPath, "Data", "Peso", "2"); }));
    // Read access is given back so that Contents can check the old text.
    fs::permissions(FPath, fs::perms::owner_all);
    EXPECT_EQ(Contents(), "[Data]\r\nTipo=1\r\n");
}

#endif

// A read-only file (no write permission bit; the read-only attribute on Windows) is refused.
TEST_F(ProfileWriter, ReadOnlyFileStaysAsItWas) {
    Store("[Data]\r\nTipo=1\r\n");
    fs::permissions(FPath, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(WriteOne(FPath, "Data", "Tipo", "2"));
    fs::permissions(FPath, fs::perms::owner_all);
    EXPECT_EQ(Contents(), "[Data]\r\nTipo=1\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

#ifdef _WIN32
// The attributes of a file stay; a new file is not hidden, as its temporary file was.
TEST_F(ProfileWriter, KeepsTheAttributesOfTheFile) {
    Store("[Data]\r\n");
    // Only the hidden and read-only bits are compared, since Windows may set others on the file,
    // such as the archive bit.
    const auto attributes = [](const std::string& path) {
        return GetFileAttributesW(FilePath(path).c_str()) &
               (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    };
    ASSERT_TRUE(SetFileAttributesW(FilePath(FPath).c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(WriteOne(FPath, "Data", "Tipo", "1"));
    EXPECT_EQ(attributes(FPath), DWORD(FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(Contents(), "[Data]\r\nTipo=1\r\n");
    const std::string fresh = FFolder.Path() + "/nuevo.VM2";
    ASSERT_TRUE(WriteOne(fresh, "Data", "Tipo", "1"));
    EXPECT_EQ(attributes(fresh), 0u);
}
#endif

TEST_F(ProfileWriter, NamesWithLettersBeyondAsciiAreTheirOwn) {
    // The ñ letters check that the name reaches the file system unchanged: the folder holds one
    // entry, and its name reads back as the same text.
    const std::string path = FFolder.Path() + "/Añojo ñandú.VM2";
    ASSERT_TRUE(WriteOne(path, "Data", "Tipo", "1"));
    ASSERT_TRUE(WriteOne(path, "Data", "Peso", "2"));
    EXPECT_EQ(FileContents(path), "[Data]\r\nTipo=1\r\nPeso=2\r\n");
    EXPECT_EQ(TProfile::Load(path).Read("Data", "Peso"), "2");
    ASSERT_EQ(FilesInFolder(), 1u);
    EXPECT_EQ(PathText(fs::directory_iterator(FilePath(FFolder.Path()))->path().filename()),
              "Añojo ñandú.VM2");
}

TEST_F(ProfileWriter, MissingFolderRefusesTheWrite) {
    // The parent folder "falta" does not exist, so nothing may appear in the test folder.
    EXPECT_FALSE(WriteOne(FFolder.Path() + "/falta/modelo.VM2", "Data", "Tipo", "1"));
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(ProfileWriter, FolderInPlaceOfTheFileRefusesTheWrite) {
    // A directory stands at the target path: the write must fail and leave the directory in place.
    fs::create_directory(FPath);
    EXPECT_FALSE(WriteOne(FPath, "Data", "Tipo", "1"));
    EXPECT_TRUE(fs::is_directory(FPath));
}

// A write cut short (here by a file-size limit) leaves the old file whole and no temporary file.
#ifndef _WIN32
TEST_F(ProfileWriter, FailedWriteLeavesTheOldFileWhole) {
    std::string before = "[Data]\r\nTipo=1\r\n";
    Store(before);
    fs::permissions(FPath, fs::perms::all);
    bool written = RunUnprivileged([&] {
        // SIGXFSZ is ignored so that going over the limit makes the write return an error instead
        // of ending the process. The old file is 16 bytes, so the cap is 20. Adding "Nombre=un
        // nombre largo\r\n", 24 bytes, makes a 40-byte text, so the write fails partway.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{before.size() + 4, before.size() + 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        return WriteOne(FPath, "Data", "Nombre", "un nombre largo");
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(FilesInFolder(), 1u);
}

#endif

} // namespace
