// The single-instance lock and where its file lies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/single_instance.h"

namespace {

// Gives the lock a private place to lie in. SetUp points XDG_RUNTIME_DIR at a folder named after
// the process id, and the tests check the path, the exclusive hold and the refusal there. A lock
// can still be held when a test body ends, so TearDown releases it first, then deletes the folder
// and puts the variable back.
class SingleInstance : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        saved = runtime != nullptr ? runtime : "";
        // An unset variable and an empty one both leave saved empty, so this flag tells TearDown
        // whether to set or unset.
        hadRuntime = runtime != nullptr;
        folder =
            std::filesystem::temp_directory_path() / ("zovurid-lock-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    void TearDown() override {
        platform::ReleaseSingleInstanceLock();
        std::filesystem::remove_all(folder);
        if (hadRuntime) {
            setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
    }
    std::filesystem::path folder;
    std::string saved;
    bool hadRuntime = false;
};

TEST_F(SingleInstance, TheLockFileLiesInTheRuntimeFolderElseInTempWithTheUserId) {
    EXPECT_EQ(platform::SingleInstanceLockPath("Quillmont"), folder / "Quillmont.lock");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(platform::SingleInstanceLockPath("Quillmont"),
              std::filesystem::temp_directory_path() /
                  ("Quillmont-" + std::to_string(getuid()) + ".lock"));
}

TEST_F(SingleInstance, OnlyOneHolderAtATime) {
    ASSERT_TRUE(platform::AcquireSingleInstanceLock("Quillmont"));
    EXPECT_FALSE(platform::AcquireSingleInstanceLock("Quillmont"));
    // Under flock a second open owns its lock separately, even within one process, so it can stand
    // for another instance.
    const int other = open((folder / "Quillmont.lock").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    platform::ReleaseSingleInstanceLock();
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // The outside descriptor holds the lock now; closing it drops that lock, and the next call
    // succeeds.
    EXPECT_FALSE(platform::AcquireSingleInstanceLock("Quillmont"));
    close(other);
    EXPECT_TRUE(platform::AcquireSingleInstanceLock("Quillmont"));
}

TEST_F(SingleInstance, AFolderThatCannotHoldTheFileRefuses) {
    setenv("XDG_RUNTIME_DIR", (folder / "missing").c_str(), 1);
    EXPECT_FALSE(platform::AcquireSingleInstanceLock("Quillmont"));
}

} // namespace
