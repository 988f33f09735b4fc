#ifndef LUMO_CONTROLLERMAPPINGS_H
#define LUMO_CONTROLLERMAPPINGS_H

#include <cstdint>
#include <string>

namespace lumo {

/// The name of a file of game-controller mappings, in the format of SDL's community database.
extern const char* const _CONTROLLER_MAPPINGS_FILE;

/// The largest mappings file in bytes; SDL's whole community database is far smaller.
constexpr std::uint64_t _MAX_CONTROLLER_MAPPINGS_BYTES = std::uint64_t(4) << 20;

/// Adds the mappings of the file at path to SDL's, so that the controllers they name open as
/// game controllers; they count for controllers opened afterwards. Read through OpenResourceFile.
/// Returns the number of mappings added; 0 without a line when there is no file; -1 after one
/// line naming the file and why when it is there but cannot be read or parsed. Mappings set by
/// SDL_GAMECONTROLLERCONFIG stay in force over those of a file.
int LoadControllerMappings(const std::string& path);

}  // namespace lumo

#endif
