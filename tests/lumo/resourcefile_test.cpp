/*
 * Checks lumo::OpenResourceFile, which applies the regular-file and size checks and, on success,
 * hands the file back as an SDL stream. A refused file has an empty stream, with the status and
 * reason carried along. DescribeResourceFailure builds the log line for a failed load.
 */
#include "lumo/resourcefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/tempfolder.h"

namespace {

TEST(ResourceFile, StreamReadsTheCheckedFile) {
    TempFolder folder;
    std::ofstream(folder.File("sound.wav")) << "RIFF data";
    lumo::ResourceFile file = lumo::OpenResourceFile(folder.File("sound.wav"), 100);
    ASSERT_TRUE(file.stream);
    EXPECT_EQ(lumo::REGULARFILE_OPENED, file.status);
    // Nine is the length of "RIFF data".
    EXPECT_EQ(9, SDL_RWsize(file.stream.get()));
    char text[16] = {};
    // With an object size of 1 the count is in bytes; asking for 16 stops at the end of the file
    // after 9.
    EXPECT_EQ(9u, SDL_RWread(file.stream.get(), text, 1, sizeof text));
    EXPECT_STREQ("RIFF data", text);
}

TEST(ResourceFile, RefusedFileHasNoStreamAndAReason) {
    TempFolder folder;
    std::filesystem::create_symlink("/dev/zero", folder.File("sound.wav"));
    const lumo::ResourceFile zero = lumo::OpenResourceFile(folder.File("sound.wav"), 100);
    EXPECT_FALSE(zero.stream);
    EXPECT_EQ(lumo::REGULARFILE_REFUSED, zero.status);
    EXPECT_EQ("not a regular file", zero.reason);
    std::ofstream(folder.File("big.ttf")) << "0123456789";
    // A limit of 9 refuses the ten-byte file, and the reason gives both numbers.
    const lumo::ResourceFile big = lumo::OpenResourceFile(folder.File("big.ttf"), 9);
    EXPECT_FALSE(big.stream);
    EXPECT_EQ("10 bytes, more than the limit of 9", big.reason);
}

// A missing file keeps the line it always had; any other failure says why.
TEST(ResourceFile, FailureLineGivesTheReasonUnlessTheFileIsMissing) {
    // With the absent status the reason text is dropped, leaving prefix and file name only.
    EXPECT_EQ("could not load font file a.ttf",
              lumo::DescribeResourceFailure("could not load font file", "a.ttf",
                                            lumo::REGULARFILE_ABSENT, "No such file or directory"));
    EXPECT_EQ("could not load font file a.ttf: not a regular file",
              lumo::DescribeResourceFailure("could not load font file", "a.ttf",
                                            lumo::REGULARFILE_REFUSED, "not a regular file"));
}

}  // namespace
