#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commandline.h"
#include "framebenchmark.h"
#include "idlebenchmark.h"
#include "lumo/fatalerror.h"
#include "lumo/resourcefolder.h"
#include "lumo/settingsfile.h"
#include "pendragame.h"
#include "startup.h"

namespace {

const char* const _APPLICATION_NAME = "pendra";
const char* const _DATA_DIR_VARIABLE = "PENDRA_DATA_DIR";

// The exit status after --help, --version or a bad argument; none when the game should start.
std::optional<int> HandleCommandLine(const CommandLineParse& parse) {
    if (!parse.error.empty()) {
        fprintf(stderr, "pendra: %s\n%s", parse.error.c_str(), GetUsage().c_str());
        return 2;
    }
    if (parse.commandLine.showHelp) {
        printf("%s", GetHelp().c_str());
        return 0;
    }
    if (parse.commandLine.showVersion) {
        printf("%s\n", GetVersionLine().c_str());
        return 0;
    }
    return std::nullopt;
}

// False, after a message naming every place looked in, when no folder holds the resources.
bool FindResources() {
    const std::vector<std::string> folders =
        lumo::ListResourceFoldersOfProcess(_DATA_DIR_VARIABLE, _APPLICATION_NAME);
    const auto found = lumo::FindResourceFolder(folders, _PENDRA_RESOURCE_PROBE);
    if (!found) {
        std::string places;
        for (const std::string& folder : folders) {
            places += (places.empty() ? "" : ", ") + folder;
        }
        printf("could not find the game's resources (%s) in: %s\n", _PENDRA_RESOURCE_PROBE,
               places.c_str());
        lumo::ShowErrorBox("Pendra could not find its resources; looked in: " + places);
        return false;
    }
    lumo::SetResourceFolder(*found);
    return true;
}

// Beside the settings when they are in the working directory, otherwise in the player's data
// folder (the working directory when there is none).
std::string ChooseRecordsPath(const std::string& configPath) {
    if (configPath.find('/') == std::string::npos) {
        return _PENDRA_RECORDS_FILE;
    }
    return lumo::GetUserDataFolder(_APPLICATION_NAME) + _PENDRA_RECORDS_FILE;
}

std::string ChooseConfigPath(const CommandLine& commandLine) {
    return lumo::ChooseSettingsFile(
        commandLine.configPath, lumo::GetResourceFolder() == lumo::_WORKING_RESOURCE_FOLDER,
        _PENDRA_CONFIG_FILE, lumo::GetUserSettingsFolder(_APPLICATION_NAME));
}

}  // namespace

// SDL's header renames this to SDL_main on the platforms where SDL supplies main itself.
int main(int argc, char* argv[]) {
    // Console messages reach a log file line by line, also when the program is killed.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    lumo::SetErrorBoxTitle("Pendra");
    const CommandLineParse parse =
        ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (const std::optional<int> status = HandleCommandLine(parse)) {
        return *status;
    }
    if (!FindResources()) {
        return 1;
    }
    const std::optional<unsigned int> benchmarkFrames = parse.commandLine.benchmarkFrames;
    const std::optional<unsigned int> benchmarkIdleSeconds = parse.commandLine.benchmarkIdleSeconds;
    const bool benchmark = benchmarkFrames || benchmarkIdleSeconds;
    std::string configPath = ChooseConfigPath(parse.commandLine);
    // A benchmark leaves the records alone as it leaves the settings.
    const std::string recordsPath = benchmark ? "" : ChooseRecordsPath(configPath);
    // A settings folder that cannot be made (a file in its place, no permission) costs the
    // player only the saving: the game starts with the defaults.
    if (!benchmark && !lumo::CreateFolderOfFile(configPath)) {
        configPath.clear();
    }
    // 120 physics steps a second, and frames at the same rate; the arena benchmark runs unpaced,
    // the idle one as a player's game runs, and both leave the settings file as it was.
    const unsigned int timeStep_ms = 1000 / 120;
    PendraGame game(!benchmarkFrames, timeStep_ms, timeStep_ms, configPath, !benchmark,
                    recordsPath);
    ApplyCommandLineToGame(game, parse.commandLine);
    if (benchmarkFrames) {
        printf("%s\n",
               lumo::FormatFrameStatistics(RunFrameBenchmark(game, *benchmarkFrames)).c_str());
    } else if (benchmarkIdleSeconds) {
        printf("%s\n", FormatIdleStatistics(RunIdleBenchmark(game, *benchmarkIdleSeconds)).c_str());
    } else {
        game.Run();
    }
    return 0;
}
