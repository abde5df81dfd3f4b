#include "platform/shared_memory.h"

#include "platform/windows/win32.h"

#include <windows.h>

const int SharedMemoryNotFound = ERROR_FILE_NOT_FOUND;
const int SharedMemoryExists = ERROR_ALREADY_EXISTS;
// The system refuses a view beyond the end of a mapping as access to memory it does not own.
const int SharedMemoryTooSmall = ERROR_ACCESS_DENIED;
const int SharedMemoryInvalid = ERROR_INVALID_PARAMETER;

namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, WindowsCategory(), what);
}

// The name up to its first zero character, in the bytes the host gave it to CreateFileMappingA;
// an empty name would make an object that nobody else can open.
std::string ObjectName(std::string_view name) {
    name = name.substr(0, name.find('\0'));
    if (name.empty())
        Fail(SharedMemoryInvalid, "shared memory name");
    return std::string(name);
}

HANDLE Object(std::intptr_t object) {
    return reinterpret_cast<HANDLE>(object);
}

} // namespace

// The object lives in the user's session, as the host creates it; its handle is not inherited by
// the programs that this one starts.
TSharedMapping::TSharedMapping(bool create, std::string_view name, size_t size) {
    const std::string object = ObjectName(name);
    if (create && size == 0)
        Fail(SharedMemoryInvalid, object);
    HANDLE handle = nullptr;
    if (create) {
        const auto bytes = static_cast<unsigned long long>(size);
        handle = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE,
                                    static_cast<DWORD>(bytes >> 32), static_cast<DWORD>(bytes),
                                    object.c_str());
        FCreated = handle != nullptr && GetLastError() != ERROR_ALREADY_EXISTS;
    } else {
        handle = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, object.c_str());
    }
    if (handle == nullptr)
        throw LastError(object);
    FObject = reinterpret_cast<std::intptr_t>(handle);
}

TSharedMapping::~TSharedMapping() {
    if (FView != nullptr)
        UnmapViewOfFile(FView);
    CloseHandle(Object(FObject));
}

uint32_t TSharedMapping::Handle() const {
    return static_cast<uint32_t>(FObject);
}

// A size of 0 would map the whole object.
void TSharedMapping::Map(size_t size) {
    if (size == 0)
        Fail(SharedMemoryInvalid, "shared memory");
    void* view = MapViewOfFile(Object(FObject), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, size);
    if (view == nullptr)
        throw LastError("shared memory");
    if (FView != nullptr)
        UnmapViewOfFile(FView);
    FView = view;
    FSize = size;
}

// The system removes a name with the last handle to its object.
void RemoveSharedMapping(std::string_view) {}
