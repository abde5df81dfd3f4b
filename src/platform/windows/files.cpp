#include "platform/files.h"

#include "platform/windows/win32.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

namespace {

// The attributes that a file may be given, as the old file of a replacement held them.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A name that no other file of any process takes: the process id and a counter.
std::string UniqueName(const std::string& prefix) {
    static std::atomic<unsigned> counter = 0;
    return prefix + std::to_string(_getpid()) + "-" + std::to_string(++counter);
}

std::string FolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos)
        return ".";
    return path.substr(0, separator + (separator == 0 || path[separator - 1] == ':'));
}

class TFileHandle {
public:
    explicit TFileHandle(HANDLE handle) : FHandle(handle) {}
    ~TFileHandle() {
        if (Valid())
            CloseHandle(FHandle);
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return FHandle; }

private:
    HANDLE FHandle;
};

bool ReadAll(HANDLE file, std::string& text) {
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &read, nullptr))
            return false;
        if (read == 0)
            return true;
        text.append(buffer, read);
    }
}

bool WriteAll(HANDLE file, std::string_view text) {
    while (!text.empty()) {
        const DWORD part = static_cast<DWORD>(std::min<size_t>(text.size(), 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, text.data(), part, &written, nullptr) || written == 0)
            return false;
        text.remove_prefix(written);
    }
    return true;
}

} // namespace

// Only a file on a disk is regular: a console, a pipe or a device is of another type.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    const TFileHandle file(CreateFileW(WideText(path).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string text;
    if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK || !ReadAll(file.Get(), text))
        return std::nullopt;
    return text;
}

bool ReadFileToReplace(const std::string& path, TFileToReplace& file) {
    const DWORD attributes = GetFileAttributesW(WideText(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        file.Exists = false;
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    file.Exists = true;
    file.Permissions = attributes;
    if ((attributes &
         (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY)) != 0)
        return false;
    std::optional<std::string> text = ReadRegularFile(path);
    if (!text)
        return false;
    file.Text = std::move(*text);
    return true;
}

// The temporary file takes the attributes of the result before it is renamed, so that no crash
// leaves the file hidden. A process killed before the rename leaves only the hidden file.
bool ReplaceWholeFile(const std::string& path, std::string_view text, const TFileToReplace& file) {
    std::wstring temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; created == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temp = WideText(UniqueName(FolderOf(path) + "/.profile-"));
        created = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    bool ok = false;
    {
        const TFileHandle written(created);
        ok = written.Valid() && WriteAll(written.Get(), text) && FlushFileBuffers(written.Get());
    }
    const DWORD attributes =
        file.Exists ? (file.Permissions & KeptAttributes) : FILE_ATTRIBUTE_ARCHIVE;
    ok = ok &&
         SetFileAttributesW(temp.c_str(), attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL) &&
         MoveFileExW(temp.c_str(), WideText(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok)
        DeleteFileW(temp.c_str());
    return ok;
}

// Not hidden: a writer that opens it for writing again would be refused a hidden file.
std::string NewTemporaryBeside(const std::string& path) {
    const std::filesystem::path target = FilePath(path);
    const std::string folder =
        target.has_parent_path() ? PathText(target.parent_path()) : std::string(".");
    const std::string prefix = folder + "/." + PathText(target.filename()) + ".";
    for (int attempt = 0;; ++attempt) {
        const std::string name = UniqueName(prefix);
        const int fd = _wopen(WideText(name).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                              _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            _close(fd);
            return name;
        }
        if (errno != EEXIST || attempt == 100)
            throw std::system_error(errno, std::generic_category(), folder);
    }
}

std::error_code RenameOver(const std::string& from, const std::string& to) {
    if (MoveFileExW(WideText(from).c_str(), WideText(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return std::error_code(static_cast<int>(GetLastError()), WindowsCategory());
}

void RemoveFile(const std::string& path) {
    DeleteFileW(WideText(path).c_str());
}

// The user's temporary folder is the user's own.
std::string NewTemporaryFolder(const std::string& prefix) {
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    if (length == 0 || length > MAX_PATH)
        throw LastError("the temporary folder");
    const std::string folder = PathText(std::filesystem::path(std::wstring(base, length)));
    for (int attempt = 0;; ++attempt) {
        const std::string name = UniqueName(folder + (folder.ends_with('/') ? "" : "/") + prefix);
        if (CreateDirectoryW(WideText(name).c_str(), nullptr))
            return name;
        if (GetLastError() != ERROR_ALREADY_EXISTS || attempt == 100)
            throw LastError(name);
    }
}

// Whether a file may be created there is asked by creating one, which goes when it is closed:
// the folder's access list and a read-only medium answer as they will answer the saves.
bool MayWriteInto(const std::string& folder) {
    const TFileHandle probe(
        CreateFileW(WideText(UniqueName(folder + "/.vesk-")).c_str(), GENERIC_WRITE, 0, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return probe.Valid();
}
