#ifndef LUMO_RESOURCEFOLDER_H
#define LUMO_RESOURCEFOLDER_H

#include <optional>
#include <string>
#include <vector>

namespace lumo {

/// The folder in the working directory that a program started in its source tree reads; also the
/// resource folder until SetResourceFolder names another.
extern const char* const _WORKING_RESOURCE_FOLDER;

/// The places an application's resource folder may be, the first one first.
/// explicitFolder: the folder an environment variable names, empty when unset; when given, it is
/// the only place. programFolder: the folder of the program (SDL_GetBasePath), empty when unknown;
/// beside it "res", in the build tree "../res", installed "../share/<applicationName>/res".
std::vector<std::string> ListResourceFolders(const std::string& explicitFolder,
                                             const std::string& programFolder,
                                             const std::string& applicationName);

/// The first folder that holds probeFile (relative to the folder), if any.
std::optional<std::string> FindResourceFolder(const std::vector<std::string>& folders,
                                              const std::string& probeFile);

/// The places for this process: the environment variable environmentVariable and the program's
/// folder as SDL reports it.
std::vector<std::string> ListResourceFoldersOfProcess(const char* environmentVariable,
                                                      const std::string& applicationName);

/// Process-wide: every resource path goes through ResourcePath.
void SetResourceFolder(const std::string& folder);
const std::string& GetResourceFolder();
/// The path of a resource file given relative to the resource folder, e.g. "fonts/a.ttf".
std::string ResourcePath(const std::string& relativePath);

}  // namespace lumo

#endif
