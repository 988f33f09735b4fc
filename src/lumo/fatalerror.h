#ifndef LUMO_FATALERROR_H
#define LUMO_FATALERROR_H

#include <string>

namespace lumo {

/// The title of the error message boxes; "Error" until set.
void SetErrorBoxTitle(const std::string& title);

/// Shows text in a message box when a display may be there, in a separate process, so that the
/// caller goes on (and may end) at once while the player still reads it. Shuts SDL down first:
/// the box needs a display connection of its own.
void ShowErrorBox(const std::string& text);

/// Prints line and a line feed on standard output, shows it in an error box and ends the process
/// with status 1. For the failures a player must see: a missing font or picture, a broken renderer.
[[noreturn]] void ExitWithFatalError(const std::string& line);

}  // namespace lumo

#endif
