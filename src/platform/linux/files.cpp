#include "platform/files.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ReadAll(int fd, std::string& text) {
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        text.append(buffer, size_t(n));
    }
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(size_t(n));
    }
    return true;
}

mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

// The pipe is opened without waiting for a writer.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    std::string text;
    const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, text);
    close(fd);
    return ok ? std::optional(std::move(text)) : std::nullopt;
}

// A file without any write permission bit counts as read-only also for a privileged user.
bool ReadFileToReplace(const std::string& path, TFileToReplace& file) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        file.Exists = false;
        return errno == ENOENT;
    }
    file.Exists = true;
    file.Permissions = st.st_mode & 07777;
    if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0)
        return false;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ReadAll(fd, file.Text);
    close(fd);
    return ok;
}

// A process killed before the rename leaves only the hidden file.
bool ReplaceWholeFile(const std::string& path, std::string_view text, const TFileToReplace& file) {
    std::string folder = FolderOf(path);
    std::string temp = folder + "/.profile-XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const mode_t mode = file.Exists ? file.Permissions : NewFileMode();
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    // The rename is done; syncing the folder only makes it durable sooner.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

// The process id and a counter make the name unique; the file has the permissions of any new
// file.
std::string NewTemporaryBeside(const std::string& path) {
    static std::atomic<unsigned> counter = 0;
    const std::filesystem::path target(path);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // Appended rather than concatenated: "." + a temporary string trips a false -Wrestrict of
    // GCC 12.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    for (int attempt = 0;; ++attempt) {
        const std::filesystem::path name =
            folder / (prefix + std::to_string(getpid()) + "-" + std::to_string(++counter));
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            return name.string();
        }
        if (errno != EEXIST || attempt == 100)
            throw std::system_error(errno, std::generic_category(), folder.string());
    }
}

std::error_code RenameOver(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

void RemoveFile(const std::string& path) {
    unlink(path.c_str());
}

std::string NewTemporaryFolder(const std::string& prefix) {
    std::error_code error;
    const auto base = std::filesystem::temp_directory_path(error);
    std::string folder = (error ? std::filesystem::path("/tmp") : base) / (prefix + "XXXXXX");
    if (!mkdtemp(folder.data()))
        throw std::system_error(errno, std::generic_category(), folder);
    return folder;
}

// access() asks the kernel as it will answer the saves.
bool MayWriteInto(const std::string& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}
