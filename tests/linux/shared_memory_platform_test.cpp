/*
 * Checks the POSIX side of TSharedMapping: the object is a regular file named FName in the runtime
 * folder, created with mode 0600 and the requested size. Names that could leave that folder are
 * refused. Its descriptor is close-on-exec and closes with the mapping. Removing the name leaves
 * an open mapping usable.
 */
#include "platform/shared_memory.h"

#include "platform/runtime_folder.h"
#include "shared_memory_names.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST_F(SharedMappingTest, TheObjectIsAFileOfTheUsersAloneInTheRuntimeFolder) {
    TSharedMapping created(true, FName, 128);
    struct stat status;
    ASSERT_EQ(stat((RuntimeFolder() + "/" + FName).c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(status.st_size, 128);
}

// The file holds 128 bytes, so asking for a view of 129 must fail with ENXIO rather than map past
// the end.
TEST_F(SharedMappingTest, AViewBeyondTheFilesEndIsRefused) {
    TSharedMapping created(true, FName, 128);
    EXPECT_EQ(ErrorOf([&] { created.Map(129); }), ENXIO);
}

TEST_F(SharedMappingTest, NamesThatLeadOutOfTheRuntimeFolderAreRefused) {
    for (const char* name : {".", "..", "../ShareQuindel"})
        EXPECT_EQ(ErrorOf([&] { TSharedMapping(true, name, 16); }), EINVAL) << name;
}

TEST_F(SharedMappingTest, TheDescriptorGoesWithTheMapping) {
    auto mapping = std::make_unique<TSharedMapping>(true, FName, 16);
    mapping->Map(16);
    // The test takes Handle() minus one as the file descriptor behind the mapping.
    const int descriptor = static_cast<int>(mapping->Handle()) - 1;
    ASSERT_NE(fcntl(descriptor, F_GETFD), -1);
    EXPECT_NE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0) << "started programs inherit it";
    mapping.reset();
    // Once the mapping is destroyed, fcntl must fail on that descriptor, showing it was closed.
    EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
}

TEST_F(SharedMappingTest, ARemovedNameIsGoneWhileItsHolderKeepsTheBytes) {
    TSharedMapping holder(true, FName, 16);
    holder.Map(16);
    RemoveSharedMapping(FName);
    // Opening without creating fails with ENOENT once the name is removed, while the holder's view
    // still reads back what it wrote at byte 15.
    EXPECT_EQ(ErrorOf([&] { TSharedMapping(false, FName, 16); }), ENOENT);
    static_cast<unsigned char*>(holder.View())[15] = 1;
    EXPECT_EQ(static_cast<unsigned char*>(holder.View())[15], 1);
}

} // namespace
