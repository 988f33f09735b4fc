/*
 * Adds the game-controller mappings of one file, read through OpenResourceFile, to SDL's table and
 * reports how many it added.
 */
#include "lumo/controllermappings.h"

#include <SDL.h>

#include <cstdio>

#include "lumo/resourcefile.h"

namespace lumo {

const char* const _CONTROLLER_MAPPINGS_FILE = "gamecontrollerdb.txt";

int LoadControllerMappings(const std::string& path) {
    const std::string what = "could not load controller mappings";
    ResourceFile file = OpenResourceFile(path, _MAX_CONTROLLER_MAPPINGS_BYTES);
    // A missing file is not treated as an error and prints nothing.
    if (file.status == REGULARFILE_ABSENT) {
        return 0;
    }
    if (!file.stream) {
        printf("%s\n", DescribeResourceFailure(what, path, file.status, file.reason).c_str());
        return -1;
    }
    // SDL frees the stream; mappings from SDL_GAMECONTROLLERCONFIG have the higher priority and
    // are not replaced.
    const int added = SDL_GameControllerAddMappingsFromRW(file.stream.release(), 1);
    // A negative count is passed on after printing why SDL refused the file.
    if (added < 0) {
        printf("%s\n",
               DescribeResourceFailure(what, path, REGULARFILE_REFUSED, SDL_GetError()).c_str());
    }
    return added;
}

}  // namespace lumo
