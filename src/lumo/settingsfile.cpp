/*
 * Finds per-user folders from the XDG base variables or HOME, picks the settings file path, and
 * creates the folders a file needs. A folder from GetUserSettingsFolder can serve as
 * ChooseSettingsFile's userFolder, and the chosen path can go to CreateFolderOfFile.
 */
#include "lumo/settingsfile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace lumo {

namespace {

// A relative XDG base folder is invalid and must be ignored.
bool IsAbsoluteFolder(const char* value) {
    return value != nullptr && value[0] == '/';
}

// The folder the XDG variable names, else the given folder below HOME.
std::string GetUserFolder(const char* variable, const char* belowHome,
                          const std::string& applicationName) {
    const char* base = std::getenv(variable);
    // XDG_CONFIG_HOME=/x gives "/x/app/"; a relative value falls through to HOME, so HOME=/home/u
    // gives "/home/u/.config/app/".
    if (IsAbsoluteFolder(base)) {
        return std::string(base) + "/" + applicationName + "/";
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the empty result sends ChooseSettingsFile to the working
    // directory.
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + belowHome + applicationName + "/";
    }
    return "";
}

}  // namespace

std::string GetUserSettingsFolder(const std::string& applicationName) {
    return GetUserFolder("XDG_CONFIG_HOME", "/.config/", applicationName);
}

std::string GetUserDataFolder(const std::string& applicationName) {
    return GetUserFolder("XDG_DATA_HOME", "/.local/share/", applicationName);
}

std::string ChooseSettingsFile(const std::string& explicitPath, bool startedInSourceTree,
                               const std::string& fileName, const std::string& userFolder) {
    if (!explicitPath.empty()) {
        return explicitPath;
    }
    std::error_code ignored;
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    if (startedInSourceTree || std::filesystem::exists(fileName, ignored) || userFolder.empty()) {
        return fileName;
    }
    return userFolder + fileName;
}

bool CreateFolderOfFile(const std::string& path, const std::string& contents) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (folder.empty()) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        printf("could not create the %s folder %s: %s; %s are kept for this run only\n",
               contents.c_str(), folder.c_str(), error.message().c_str(), contents.c_str());
        return false;
    }
    return true;
}

}  // namespace lumo
