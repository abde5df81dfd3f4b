#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <windows.h>

// A host's object of the tool's fixed name holding size bytes, the offered intake at its start,
// made as a host in another language makes it: the paging file's mapping of the name. The system
// makes no mapping of 0 bytes, so that host has none.
class TRawHostObject {
public:
    TRawHostObject(DWORD size, float offered) {
        if (size == 0)
            return;
        FObject = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                     "ShareQuindel");
        EXPECT_TRUE(FObject != nullptr && GetLastError() != ERROR_ALREADY_EXISTS)
            << "the object exists already";
        FView = static_cast<unsigned char*>(MapViewOfFile(FObject, FILE_MAP_WRITE, 0, 0, size));
        EXPECT_NE(FView, nullptr);
        if (FView != nullptr && size >= 8)
            std::memcpy(FView + 4, &offered, sizeof offered);
    }
    ~TRawHostObject() {
        if (FView != nullptr)
            UnmapViewOfFile(FView);
        if (FObject != nullptr)
            CloseHandle(FObject);
    }
    TRawHostObject(const TRawHostObject&) = delete;
    TRawHostObject& operator=(const TRawHostObject&) = delete;

    // The offered intake that the tool sent back.
    float Sent() const {
        float sent = 0;
        if (FView != nullptr)
            std::memcpy(&sent, FView + 4, sizeof sent);
        return sent;
    }

private:
    HANDLE FObject = nullptr;
    unsigned char* FView = nullptr;
};
