#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The file system as the layers and the code above them use it. Paths are UTF-8 text throughout;
// each call converts them to the form the system takes (UTF-16 on Windows).

// The path that UTF-8 text names, for std::filesystem and the standard file streams.
inline std::filesystem::path FilePath(std::string_view text) {
    return std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size());
}

// The UTF-8 text of a path, with "/" between its parts also on Windows, as Qt writes paths.
inline std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

// The bytes of the regular file at path; nothing when it is missing or unreadable, or no regular
// file: a folder, a pipe or a device, which may never end.
std::optional<std::string> ReadRegularFile(const std::string& path);

// A file about to be replaced whole, as ReadFileToReplace found it.
struct TFileToReplace {
    bool Exists = false;
    std::string Text;
    // What the replacement keeps of it: its permission bits, or its file attributes on Windows.
    unsigned Permissions = 0;
};

// Reads the file at path before it is replaced; false when it exists but may not be rewritten (no
// regular file, or read-only: also for a privileged user, as a read-only file is on the desktop)
// or cannot be read.
bool ReadFileToReplace(const std::string& path, TFileToReplace& file);

// Replaces the file at path by one holding text, atomically: a hidden temporary file in the same
// folder, written and flushed to the disk, then renamed over it. The new file keeps what file
// found of the old one, or has the permissions of any new file. False on failure, with nothing
// left behind and the old file whole.
bool ReplaceWholeFile(const std::string& path, std::string_view text, const TFileToReplace& file);

// A new empty hidden file beside the file that path names, for a writer that fills it by its
// name, unique among the writers of every process; its path. Raises std::system_error, naming the
// folder, when it cannot be made.
std::string NewTemporaryBeside(const std::string& path);
// Renames the file from over the file to, in one step.
std::error_code RenameOver(const std::string& from, const std::string& to);
// Removes the file; a missing file is no error.
void RemoveFile(const std::string& path);

// A new folder of this user's alone in the temporary folder, its name starting with prefix; its
// path. Raises std::system_error when it cannot be made.
std::string NewTemporaryFolder(const std::string& prefix);

// Whether the user may create and write files in the folder, as the system will answer the saves
// (counting the user's rights and a read-only medium).
bool MayWriteInto(const std::string& folder);
