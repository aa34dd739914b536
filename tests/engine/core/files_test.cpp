/*
 * Checks that Files::WriteSafely, given a staging name, replaces the target file whatever already
 * stands at that name. Each case puts one kind of obstacle there, writes from a second thread and
 * then looks at the target, the staging name and the places a link could lead to. The cases share
 * one folder, so the loop first clears what the case before left.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A folder of its own, gone again after the test.
class SafeWrites : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) / ("safe_writes_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(SafeWrites, WhateverStandsAtTheStagingNameIsReplacedAndNeverWrittenThrough) {
    const fs::path file = folder / "world";
    const fs::path staging = folder / "world_tmp";
    const fs::path other = folder / "other";
    const fs::path nowhere = folder / "nowhere";
    // The longer file would leave 97 letters after "new" if it were overwritten without being cut.
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a longer file left by a kill", [&] { std::ofstream(staging) << std::string(100, 'x'); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(staging.c_str(), 0600), 0); }},
        {"a link to another file", [&] { fs::create_symlink(other, staging); }},
        {"a link that leads nowhere", [&] { fs::create_symlink(nowhere, staging); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        for (const fs::path& path : {file, staging, nowhere}) fs::remove(path);
        ASSERT_FALSE(Files::WriteSafely(other, "kept"));
        make();

        // Opening a pipe for writing blocks until someone opens it for reading, so the write gets
        // its own thread and ten seconds.
        auto write = std::async(std::launch::async, [&] { return Files::WriteSafely(file, "new", staging); });
        if (write.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "The write waits for a reader";
            // The other end of the pipe lets the write go on.
            const int reader = open(staging.c_str(), O_RDONLY | O_NONBLOCK);
            // The reader stays open until the write has ended, since writing to a pipe without
            // readers raises SIGPIPE.
            write.wait();
            close(reader);
        }
        EXPECT_FALSE(write.get());
        // symlink_status looks at the name itself: a link moved into place does not pass as a
        // file, and below, a link to nowhere still counts as existing.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(Files::Read(file), "new");
        EXPECT_EQ(Files::Read(other), "kept");
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(staging)));
    }
}

}  // namespace
}  // namespace Engine
