#pragma once

#include "platform/runtime_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

// A host's object of the tool's fixed name holding size bytes, the offered intake at its start,
// made as a host in another language makes it: the file of the name in the runtime folder.
class TRawHostObject {
public:
    TRawHostObject(off_t size, float offered) {
        const int fd = open(ObjectPath().c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        EXPECT_GE(fd, 0) << "the object exists already";
        EXPECT_EQ(ftruncate(fd, size), 0);
        if (size >= 8) {
            EXPECT_EQ(pwrite(fd, &offered, sizeof offered, 4), ssize_t(sizeof offered));
        }
        close(fd);
    }
    ~TRawHostObject() { unlink(ObjectPath().c_str()); }
    TRawHostObject(const TRawHostObject&) = delete;
    TRawHostObject& operator=(const TRawHostObject&) = delete;

    // The offered intake that the tool sent back.
    float Sent() const {
        const int fd = open(ObjectPath().c_str(), O_RDONLY);
        float sent = 0;
        EXPECT_EQ(pread(fd, &sent, sizeof sent, 4), ssize_t(sizeof sent));
        close(fd);
        return sent;
    }

private:
    static std::string ObjectPath() { return RuntimeFolder() + "/ShareQuindel"; }
};
