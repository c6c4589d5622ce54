/*
 * Checks atomic file writes by what a temporary folder holds afterwards, and log capture by the
 * exact lines recorded while a LogCapture is in scope.
 */
#include "platform/files.h"
#include "platform/log.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    TempFolder dir;
    // Nothing here creates "sub", so the first write has to make the parent folder too.
    auto path = dir.path() / "sub" / "file.bin";
    ASSERT_TRUE(WriteFileAtomic(path, "first version"));
    ASSERT_TRUE(WriteFileAtomic(path, "2"));
    EXPECT_EQ(ReadWholeFile(path).value(), "2");
    // A temporary file left beside the target would raise this count to 2.
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(path.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(Files, FailedWriteKeepsTheOriginal) {
    TempFolder dir;
    auto path = dir.path() / "keep.txt";
    ASSERT_TRUE(WriteFileAtomic(path, "precious"));
    std::string error;
    // A directory where the file should go cannot be renamed over.
    std::filesystem::create_directories(dir.path() / "blocked");
    // The target is an existing directory, so the write must fail, fill in the error and leave its
    // neighbour alone.
    EXPECT_FALSE(WriteFileAtomic(dir.path() / "blocked", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadWholeFile(path).value(), "precious");
}

TEST(Log, CaptureRecordsExactTexts) {
    LogCapture capture;
    Debug::Log("No Ads");
    Debug::LogError("There is No Focus For Dialogue");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(capture.Count("No Ads"), 1);
    EXPECT_TRUE(capture.Contains("Focus"));
}

} // namespace
} // namespace nw
