/*
 * Checks how resource folders are listed, searched and used. ListResourceFolders builds the
 * candidates either from an explicitly named folder or from the program's folder and a name.
 * FindResourceFolder returns the first candidate that holds a given relative file.
 * SetResourceFolder changes a shared folder that ResourcePath puts in front of relative paths.
 * Because that folder is global state, the last test puts back the working-directory default.
 */
#include "lumo/resourcefolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/tempfolder.h"

namespace {

using Folders = std::vector<std::string>;

TEST(ResourceFolder, PlacesInTheOrderTheyAreTried) {
    struct Case {
        std::string explicitFolder;
        std::string programFolder;
        Folders expected;
    };
    // From "/opt/pendra/bin/" the list is the relative "res", then "res" beside the program, then
    // "res" in its parent, then "share/pendra/res" in its parent, where "pendra" is the third
    // argument.
    const Case cases[] = {
        {"", "/opt/pendra/bin/",
         {"res", "/opt/pendra/bin/res", "/opt/pendra/res", "/opt/pendra/share/pendra/res"}},
        {"", "/work/repo/build/",
         {"res", "/work/repo/build/res", "/work/repo/res", "/work/repo/share/pendra/res"}},
        // SDL does not always know the program's folder.
        {"", "", {"res"}},
        // A folder named explicitly is the only place: a wrong one is reported, not passed over.
        {"/data/pendra", "/usr/bin/", {"/data/pendra"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, lumo::ListResourceFolders(c.explicitFolder, c.programFolder, "pendra"))
            << c.explicitFolder << " " << c.programFolder;
    }
}

TEST(ResourceFolder, FirstFolderHoldingTheProbeFileWins) {
    TempFolder temp;
    const std::string empty = temp.File("empty");
    const std::string other = temp.File("other");
    const std::string first = temp.File("first");
    const std::string second = temp.File("second");
    for (const std::string& folder : {empty, other, first, second}) {
        std::filesystem::create_directories(folder + "/fonts");
    }
    std::ofstream(other + "/fonts/other.ttf") << "x";
    std::ofstream(first + "/fonts/probe.ttf") << "x";
    std::ofstream(second + "/fonts/probe.ttf") << "x";
    // A folder, not a file, under the probe's name does not count.
    std::filesystem::create_directories(empty + "/fonts/probe.ttf");

    // "missing" does not exist, "empty" has a folder under the probe's name and "other" lacks the
    // probe. Both "first" and "second" hold it, so only the list order makes "first" win.
    const Folders folders{temp.File("missing"), empty, other, first, second};
    EXPECT_EQ(first, lumo::FindResourceFolder(folders, "fonts/probe.ttf"));
    EXPECT_EQ(std::nullopt, lumo::FindResourceFolder({empty, other}, "fonts/probe.ttf"));
    // An empty list finds nothing.
    EXPECT_EQ(std::nullopt, lumo::FindResourceFolder({}, "fonts/probe.ttf"));
}

TEST(ResourceFolder, PathsStartInTheWorkingDirectoryUntilAFolderIsSet) {
    EXPECT_EQ("res/fonts/a.ttf", lumo::ResourcePath("fonts/a.ttf"));
    lumo::SetResourceFolder("/usr/share/pendra/res");
    EXPECT_EQ("/usr/share/pendra/res/fonts/a.ttf", lumo::ResourcePath("fonts/a.ttf"));
    // Later tests in the same process expect paths under "res" again.
    lumo::SetResourceFolder(lumo::_WORKING_RESOURCE_FOLDER);
}

}  // namespace
