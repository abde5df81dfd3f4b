#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The error codes that callers tell apart, as the platform numbers them: errno values on Linux,
// system error codes on Windows.
extern const int SharedMemoryNotFound; // no object of the name to open
extern const int SharedMemoryExists;   // a create found the object already there
extern const int SharedMemoryTooSmall; // a view asks for more bytes than the object holds
extern const int SharedMemoryInvalid;  // a size of 0, a name that names no object

// A named shared-memory object opened for reading and writing, with its view mapped shared, in
// the user's own namespace: on Linux the regular file of that name (up to its first zero
// character) in the user's runtime folder, on Windows the named file mapping of the user's
// session. It owns the object and the view and releases both when it goes; failures raise
// std::system_error with the platform's error code.
class TSharedMapping {
public:
    // Opens the object, or with create makes it first with size bytes (zeroed) when there is none
    // (Created() tells which); SharedMemoryNotFound when there is none, SharedMemoryInvalid to
    // create one of 0 bytes. On Linux the file has mode 0600 and only a regular file of the
    // user's own is opened, never through a symlink; a refused runtime folder raises what
    // RuntimeFolder does.
    TSharedMapping(bool create, std::string_view name, size_t size);
    ~TSharedMapping();
    TSharedMapping(const TSharedMapping&) = delete;
    TSharedMapping& operator=(const TSharedMapping&) = delete;

    // Maps the object's first size bytes in place of any earlier view. SharedMemoryTooSmall when
    // it holds fewer, since touching pages past its end would kill the process.
    void Map(size_t size);

    // The number of the opened object, never 0: its file descriptor + 1 on Linux, its handle on
    // Windows (whose handles fit 32 bits).
    uint32_t Handle() const;
    bool Created() const { return FCreated; }
    // The start of the view, null until it is mapped, and its size.
    void* View() const { return FView; }
    size_t Size() const { return FSize; }

private:
    [[noreturn]] void Refuse(int error, const std::string& what);

    // The file descriptor, or the handle on Windows.
    std::intptr_t FObject = -1;
    bool FCreated = false;
    void* FView = nullptr;
    size_t FSize = 0;
};

// Removes the name of an object, as its creating host does when it is done; programs that hold
// it keep it until they let it go. On Windows a name goes with the last handle to its object, and
// there is nothing to remove.
void RemoveSharedMapping(std::string_view name);
