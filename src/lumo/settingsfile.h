#ifndef LUMO_SETTINGSFILE_H
#define LUMO_SETTINGSFILE_H

#include <string>

namespace lumo {

/// The per-user settings folder of an application, ending in '/': "$XDG_CONFIG_HOME/<name>/", or
/// "$HOME/.config/<name>/" when XDG_CONFIG_HOME is unset or not absolute; empty when neither is
/// known. Not created here.
std::string GetUserSettingsFolder(const std::string& applicationName);

/// The per-user data folder of an application (records, saved games), ending in '/':
/// "$XDG_DATA_HOME/<name>/", or "$HOME/.local/share/<name>/" when XDG_DATA_HOME is unset or not
/// absolute; empty when neither is known. Not created here.
std::string GetUserDataFolder(const std::string& applicationName);

/// Which settings file a program uses: explicitPath when given; fileName in the working directory
/// when the program runs in its source tree (startedInSourceTree) or the working directory already
/// holds fileName; otherwise fileName in userFolder (the working directory when that is empty).
std::string ChooseSettingsFile(const std::string& explicitPath, bool startedInSourceTree,
                               const std::string& fileName, const std::string& userFolder);

/// Creates the folders above path that are missing; false, after a line saying that what the file
/// holds (its plural noun, e.g. "settings" or "records") is kept for this run only, when that
/// fails.
bool CreateFolderOfFile(const std::string& path, const std::string& contents = "settings");

}  // namespace lumo

#endif
