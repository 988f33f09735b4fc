/*
 * Checks lumo::OpenRegularFile, which takes a path and a byte limit and returns a status, a reason
 * text and a file handle. The tests expect a handle only with the opened status. Anything that is
 * not a regular file once links are followed is refused, and so is any file over the limit. A
 * missing target is reported as absent. One test reads through the returned handle, and another
 * runs the call in a child process so that a file with no permissions is refused.
 */
#include "lumo/regularfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/childrun.h"
#include "common/tempfolder.h"

namespace {

namespace fs = std::filesystem;

// Ten bytes is exactly the length of "0123456789", so "small" sits on the limit and the
// eleven-byte "large" is one over it.
constexpr std::uint64_t _LIMIT_BYTES = 10;

TEST(RegularFile, OpensOnlyRegularFilesWithinTheLimit) {
    TempFolder folder;
    std::ofstream(folder.File("small")) << "0123456789";
    std::ofstream(folder.File("large")) << "0123456789A";
    // "link" resolves to the regular file "small", "zero" to a device, and "dangling" to a name
    // that is never created.
    fs::create_symlink(folder.File("small"), folder.File("link"));
    fs::create_symlink("/dev/zero", folder.File("zero"));
    fs::create_symlink(folder.File("nothing"), folder.File("dangling"));
    fs::create_directory(folder.File("folder"));
    ASSERT_EQ(0, mkfifo(folder.File("fifo").c_str(), 0600));
    struct Case {
        std::string path;
        lumo::e_RegularFileStatus status;
        std::string reason;
    };
    const Case cases[] = {
        {folder.File("small"), lumo::REGULARFILE_OPENED, ""},
        {folder.File("link"), lumo::REGULARFILE_OPENED, ""},
        // Opening a FIFO for reading would wait for a writer for good.
        {folder.File("fifo"), lumo::REGULARFILE_REFUSED, "not a regular file"},
        {"/dev/null", lumo::REGULARFILE_REFUSED, "not a regular file"},
        {folder.File("zero"), lumo::REGULARFILE_REFUSED, "not a regular file"},
        {folder.File("folder"), lumo::REGULARFILE_REFUSED, "not a regular file"},
        {folder.File("large"), lumo::REGULARFILE_REFUSED, "11 bytes, more than the limit of 10"},
        {folder.File("missing"), lumo::REGULARFILE_ABSENT, "No such file or directory"},
        {folder.File("dangling"), lumo::REGULARFILE_ABSENT, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const lumo::RegularFileOpening opening = lumo::OpenRegularFile(c.path, _LIMIT_BYTES);
        EXPECT_EQ(c.status, opening.status);
        EXPECT_EQ(c.reason, opening.reason);
        // A handle at or above zero must come with the opened status, and a negative one with
        // every other status.
        EXPECT_EQ(c.status == lumo::REGULARFILE_OPENED, opening.file.Get() >= 0);
    }
}

TEST(RegularFile, OpenedFileReadsFromTheStart) {
    TempFolder folder;
    std::ofstream(folder.File("small")) << "0123456789";
    const lumo::RegularFileOpening opening = lumo::OpenRegularFile(folder.File("small"), 10);
    ASSERT_EQ(lumo::REGULARFILE_OPENED, opening.status);
    char text[16] = {};
    // The buffer is bigger than the file and zero-filled, so getting exactly 10 bytes shows the
    // offset starts at zero and leaves a terminated string.
    EXPECT_EQ(10, read(opening.file.Get(), text, sizeof text));
    EXPECT_STREQ("0123456789", text);
}

TEST(RegularFile, UnreadableFileIsRefused) {
    TempFolder folder;
    const std::string path = folder.File("secret");
    std::ofstream(path) << "x";
    // The folder stays searchable for the child; only the file itself loses its permissions.
    chmod(folder.GetFolder().c_str(), 0755);
    chmod(path.c_str(), 0);
    // The child's printed status and reason come back in run.output, where they are compared as
    // one line.
    const ChildRun run = RunInChild(true, [&] {
        const lumo::RegularFileOpening opening = lumo::OpenRegularFile(path, _LIMIT_BYTES);
        printf("%d %s\n", opening.status, opening.reason.c_str());
    });
    if (run.exitCode == _CHILD_COULD_NOT_DROP_ROOT) {
        GTEST_SKIP() << "running as root and cannot become the user nobody";
    }
    EXPECT_EQ(std::to_string(lumo::REGULARFILE_REFUSED) + " Permission denied\n", run.output);
}

}  // namespace
