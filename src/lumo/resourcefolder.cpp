/*
 * Finds and holds the folder that resource paths start from. ListResourceFolders orders the
 * candidate folders, and FindResourceFolder picks the first that holds a probe file. The chosen
 * folder is stored process-wide through SetResourceFolder, and ResourcePath then puts it in front
 * of every resource path.
 */
#include "lumo/resourcefolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace lumo {

const char* const _WORKING_RESOURCE_FOLDER = "res";

namespace {

std::string& ResourceFolder() {
    // A function-local static, so it is set up on first use rather than depending on the order in
    // which other files' globals are initialised.
    static std::string folder = _WORKING_RESOURCE_FOLDER;
    return folder;
}

// Paths in messages read as the place they name, without "bin/../".
std::string Normal(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

std::string GetProgramFolder() {
    char* basePath = SDL_GetBasePath();
    if (basePath == nullptr) {
        return "";
    }
    const std::string folder = basePath;
    SDL_free(basePath);
    return folder;
}

}  // namespace

std::vector<std::string> ListResourceFolders(const std::string& explicitFolder,
                                             const std::string& programFolder,
                                             const std::string& applicationName) {
    if (!explicitFolder.empty()) {
        return {explicitFolder};
    }
    // The working directory's "res" comes first even when the program folder is known; e.g.
    // program folder /opt/g/bin and name g give res, /opt/g/bin/res, /opt/g/res,
    // /opt/g/share/g/res.
    std::vector<std::string> folders{_WORKING_RESOURCE_FOLDER};
    if (!programFolder.empty()) {
        const std::filesystem::path program(programFolder);
        folders.push_back(Normal(program / "res"));
        folders.push_back(Normal(program / ".." / "res"));
        folders.push_back(Normal(program / ".." / "share" / applicationName / "res"));
    }
    return folders;
}

std::optional<std::string> FindResourceFolder(const std::vector<std::string>& folders,
                                              const std::string& probeFile) {
    for (const std::string& folder : folders) {
        // Errors such as a missing permission count as not found, so the search moves on instead
        // of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / probeFile, ignored)) {
            return folder;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ListResourceFoldersOfProcess(const char* environmentVariable,
                                                      const std::string& applicationName) {
    const char* explicitFolder = std::getenv(environmentVariable);
    return ListResourceFolders(explicitFolder != nullptr ? explicitFolder : "", GetProgramFolder(),
                               applicationName);
}

void SetResourceFolder(const std::string& folder) {
    ResourceFolder() = folder;
}

const std::string& GetResourceFolder() {
    return ResourceFolder();
}

std::string ResourcePath(const std::string& relativePath) {
    // Joined with "/" as given, without normalising; e.g. "res" and "fonts/a.ttf" give
    // "res/fonts/a.ttf".
    return ResourceFolder() + "/" + relativePath;
}

}  // namespace lumo
