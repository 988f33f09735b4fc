#include "lumo/settingsfile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace lumo {

namespace {

// A relative XDG_CONFIG_HOME is invalid and must be ignored.
bool IsAbsoluteFolder(const char* value) {
    return value != nullptr && value[0] == '/';
}

}  // namespace

std::string GetUserSettingsFolder(const std::string& applicationName) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsoluteFolder(configHome)) {
        return std::string(configHome) + "/" + applicationName + "/";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.config/" + applicationName + "/";
    }
    return "";
}

std::string ChooseSettingsFile(const std::string& explicitPath, bool startedInSourceTree,
                               const std::string& fileName, const std::string& userFolder) {
    if (!explicitPath.empty()) {
        return explicitPath;
    }
    std::error_code ignored;
    if (startedInSourceTree || std::filesystem::exists(fileName, ignored) || userFolder.empty()) {
        return fileName;
    }
    return userFolder + fileName;
}

bool CreateFolderOfFile(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        printf("could not create the settings folder %s: %s; settings are kept for this run only\n",
               folder.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace lumo
