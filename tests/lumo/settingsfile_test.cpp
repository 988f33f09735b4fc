/*
 * Tests the lumo settings-file helpers: choosing the user settings folder from XDG_CONFIG_HOME and
 * HOME, choosing which settings path to use, and creating the folders above a file.
 * ScopedEnvironment and WorkingFolder change process-wide state and undo it in their destructors.
 * Objects declared later in a scope are destroyed first, so restores happen in reverse order and
 * each case leaves the environment and working directory as it found them.
 */
#include "lumo/settingsfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/tempfolder.h"

namespace {

// Sets (or with nullopt unsets) an environment variable and restores it on destruction.
class ScopedEnvironment {
public:
    // The prior value is read before anything is overwritten. A variable that was unset leaves
    // previous empty, so the destructor unsets it again rather than setting it to an empty string.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name(name) {
        const char* old = std::getenv(name);
        if (old != nullptr) {
            previous = old;
        }
        Set(value);
    }
    ~ScopedEnvironment() { Set(previous); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // Only the pointer is stored, so the name passed in must outlive the object; the tests pass
    // string literals.
    const char* name;
    std::optional<std::string> previous;
};

// A temporary folder as the working directory for the life of the object.
class WorkingFolder : public TempFolder {
public:
    // previous is filled in the initialiser list before the working directory changes. The
    // destructor body switches back before the TempFolder base destructor runs.
    WorkingFolder() : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(GetFolder());
    }
    ~WorkingFolder() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

TEST(SettingsFile, UserFolderFollowsXdgConfigHomeThenHome) {
    struct Case {
        std::optional<std::string> xdgConfigHome;
        std::optional<std::string> home;
        std::string expected;
    };
    // An absolute XDG_CONFIG_HOME wins and gets the name appended, so "/xdg" gives "/xdg/pendra/".
    // Otherwise HOME gets "/.config/pendra/" appended. With no usable HOME the result is empty.
    const Case cases[] = {
        {"/xdg", "/home/ann", "/xdg/pendra/"},
        {std::nullopt, "/home/ann", "/home/ann/.config/pendra/"},
        {"", "/home/ann", "/home/ann/.config/pendra/"},
        // A relative XDG_CONFIG_HOME is not valid and is passed over.
        {"relative/config", "/home/ann", "/home/ann/.config/pendra/"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(c.expected, lumo::GetUserSettingsFolder("pendra"))
            << c.xdgConfigHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

TEST(SettingsFile, ChoosesTheWorkingDirectoryOnlyWhereTheGameWasBeforeOrForItsSourceTree) {
    WorkingFolder working;
    const std::string user = working.File("user/");
    // With no game.config in the working folder and the flag false, the file in the user folder is
    // chosen. With the flag true, the bare name is chosen. With an empty user folder, the bare
    // name is the fallback. A non-empty explicit path overrides everything else.
    EXPECT_EQ(user + "game.config", lumo::ChooseSettingsFile("", false, "game.config", user));
    EXPECT_EQ("game.config", lumo::ChooseSettingsFile("", true, "game.config", user));
    EXPECT_EQ("game.config", lumo::ChooseSettingsFile("", false, "game.config", ""));
    EXPECT_EQ("/tmp/x.cfg", lumo::ChooseSettingsFile("/tmp/x.cfg", true, "game.config", user));

    // Once game.config exists in the working directory it is chosen even with the flag false,
    // while an explicit path still takes precedence.
    std::ofstream("game.config") << "\"a\" \"1\"\n";
    EXPECT_EQ("game.config", lumo::ChooseSettingsFile("", false, "game.config", user));
    EXPECT_EQ("/tmp/x.cfg", lumo::ChooseSettingsFile("/tmp/x.cfg", false, "game.config", user));
}

TEST(SettingsFile, CreatesMissingFoldersAboveTheFile) {
    TempFolder temp;
    EXPECT_TRUE(lumo::CreateFolderOfFile(temp.File("a/b/game.config")));
    EXPECT_TRUE(std::filesystem::is_directory(temp.File("a/b")));
    // Repeating the call on folders that now exist still succeeds, and a bare name with no folder
    // part needs nothing created.
    EXPECT_TRUE(lumo::CreateFolderOfFile(temp.File("a/b/game.config")));
    EXPECT_TRUE(lumo::CreateFolderOfFile("game.config"));

    // A regular file named "plain" stands where a folder is needed, so creating "plain/sub" fails.
    // find returning 0 means the message is printed at the very start of stdout.
    std::ofstream(temp.File("plain")) << "x";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(lumo::CreateFolderOfFile(temp.File("plain/sub/game.config")));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, output.find("could not create the settings folder " + temp.File("plain/sub")))
        << output;
}

}  // namespace
