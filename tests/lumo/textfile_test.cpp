/*
 * Tests the recognition and removal of temporary files that interrupted saves leave beside a
 * settings file. IsStaleTemporaryFile is checked as a pure function of a name, the target's name,
 * a hand-built stat, the player's uid and a fixed clock. The later tests create real files with
 * backdated times, symbolic links included, run Properties::SaveFile, and compare what it printed
 * and which folder entries remain.
 */
#include "lumo/textfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/stdoutcapture.h"
#include "common/tempfolder.h"
#include "lumo/properties.h"

namespace {

namespace fs = std::filesystem;

// A fixed clock and uid let each case build its stat by hand instead of reading one from disk.
constexpr time_t _NOW = 1000000;
constexpr uid_t _PLAYER = 1000;

struct stat StatusOf(mode_t type, uid_t owner, time_t changed) {
    struct stat status = {};
    // Permission bits are added to the file type so st_mode resembles that of a real entry.
    status.st_mode = type | 0600;
    status.st_uid = owner;
    status.st_mtime = changed;
    return status;
}

TEST(TextFile, StaleTemporaryFilesAreOnlyTheSavesOwnOldRegularFiles) {
    struct Case {
        const char* name;
        mode_t type;
        uid_t owner;
        time_t age_s;
        bool stale;
    };
    // Only one case is stale. A stale entry is a regular file owned by the player, more than 60 s
    // old (61 passes, 60 does not), and named exactly as the target plus ".tmp." plus eight
    // lowercase hex digits. Uppercase digits, seven or nine digits, an empty suffix, another
    // target or an extra prefix all fail.
    const Case cases[] = {
        {"pendra.config.tmp.0a1b2c3d", S_IFREG, _PLAYER, 61, true},
        {"pendra.config.tmp.0a1b2c3d", S_IFREG, _PLAYER, 60, false},  // a save may still run
        {"pendra.config.tmp.0a1b2c3d", S_IFREG, _PLAYER + 1, 3600, false},
        {"pendra.config.tmp.0a1b2c3d", S_IFLNK, _PLAYER, 3600, false},
        {"pendra.config.tmp.0a1b2c3d", S_IFDIR, _PLAYER, 3600, false},
        {"pendra.config.tmp.0A1B2C3D", S_IFREG, _PLAYER, 3600, false},
        {"pendra.config.tmp.0a1b2c3", S_IFREG, _PLAYER, 3600, false},
        {"pendra.config.tmp.0a1b2c3d4", S_IFREG, _PLAYER, 3600, false},
        {"pendra.config.tmp.", S_IFREG, _PLAYER, 3600, false},
        {"pendra.config.tmp", S_IFREG, _PLAYER, 3600, false},
        {"pendra.config", S_IFREG, _PLAYER, 3600, false},
        {"pendra.records.tmp.0a1b2c3d", S_IFREG, _PLAYER, 3600, false},
        {"xpendra.config.tmp.0a1b2c3d", S_IFREG, _PLAYER, 3600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.stale, lumo::IsStaleTemporaryFile(c.name, "pendra.config",
                                                      StatusOf(c.type, c.owner, _NOW - c.age_s),
                                                      _PLAYER, _NOW));
    }
}

void WriteAged(const std::string& path, time_t age_s) {
    std::ofstream(path) << "\"a\" \"b\"\n";
    // Access and modification times are both set to now minus the age. AT_SYMLINK_NOFOLLOW means a
    // link, if given, would have its own times changed.
    const timespec times[2] = {{time(nullptr) - age_s, 0}, {time(nullptr) - age_s, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

std::vector<std::string> Sorted(std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end());
    return entries;
}

// A save killed between writing and renaming leaves its temporary file; the next save of the
// same file takes it away, with a line, and leaves everything else.
TEST(TextFile, SaveRemovesWhatKilledSavesLeftBeside) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    WriteAged(path, 0);
    // Only 0000abcd qualifies. 0000fresh is old but not hex, 0000ef01 is too new, the other.config
    // file has another target, and 11112222 is a link rather than a regular file.
    WriteAged(path + ".tmp.0000abcd", 120);
    WriteAged(path + ".tmp.0000fresh", 120);
    WriteAged(path + ".tmp.0000ef01", 0);
    WriteAged(folder.File("other.config.tmp.0000abcd"), 120);
    fs::create_symlink(folder.File("other.config.tmp.0000abcd"), path + ".tmp.11112222");

    lumo::Properties properties;
    // The single printed line names the removed file.
    const std::string printed = PrintedBy([&] { properties.SaveFile(path); });
    EXPECT_EQ("removed " + path + ".tmp.0000abcd, left over from an interrupted save\n", printed);
    const std::vector<std::string> kept = {
        "other.config.tmp.0000abcd", "pendra.config", "pendra.config.tmp.0000ef01",
        "pendra.config.tmp.0000fresh", "pendra.config.tmp.11112222"};
    // Directory order is unspecified, so the entries are sorted before comparing.
    EXPECT_EQ(kept, Sorted(folder.Entries()));
}

// The temporary files lie beside the file a link points to, so that is where they are looked for.
TEST(TextFile, SaveThroughALinkCleansBesideItsTarget) {
    TempFolder folder;
    fs::create_directory(folder.File("real"));
    const std::string target = folder.File("real/pendra.config");
    WriteAged(target, 0);
    WriteAged(target + ".tmp.0000abcd", 120);
    // The link sits in the outer folder while the temporary file lies in real/, beside the target,
    // so removing it shows the cleanup looked beside the target.
    fs::create_symlink(target, folder.File("pendra.config"));

    lumo::Properties properties;
    PrintedBy([&] { properties.SaveFile(folder.File("pendra.config")); });
    EXPECT_FALSE(fs::exists(target + ".tmp.0000abcd"));
}

}  // namespace
