#ifndef LUMO_RESOURCEFILE_H
#define LUMO_RESOURCEFILE_H

#include <cstdint>
#include <string>

#include "lumo/regularfile.h"
#include "lumo/sdlhandles.h"

namespace lumo {

// The largest files that are read as pictures, fonts and sounds; larger ones are refused before
// anything is read.
/// The largest picture file in bytes.
constexpr std::uint64_t _MAX_PICTURE_FILE_BYTES = std::uint64_t(64) << 20;
/// The largest font file in bytes.
constexpr std::uint64_t _MAX_FONT_FILE_BYTES = std::uint64_t(64) << 20;
/// The largest sound file in bytes.
constexpr std::uint64_t _MAX_SOUND_FILE_BYTES = std::uint64_t(16) << 20;

/// A resource file opened as an SDL stream, or why it was not.
struct ResourceFile {
    /// Reads the file; null when it was not opened. A loader that frees its source
    /// (freesrc = 1) takes it with release().
    RWopsPointer stream;
    /// Whether the file was opened, and if not, whether it was there.
    e_RegularFileStatus status = REGULARFILE_ABSENT;
    /// Why the file was not opened; empty when it was.
    std::string reason;
};

/// Opens a picture, font or sound file of at most maxBytes bytes as an SDL stream,
/// through OpenRegularFile: SDL_image, SDL_ttf and SDL_mixer then read only what was checked,
/// never a FIFO or a device, and never open a path themselves.
ResourceFile OpenResourceFile(const std::string& path, std::uint64_t maxBytes);

/// The console line of a resource that could not be loaded: "<what> <path>: <reason>", or just
/// "<what> <path>" for a file that is not there, which is what the line always said for it.
std::string DescribeResourceFailure(const std::string& what, const std::string& path,
                                    e_RegularFileStatus status, const std::string& reason);

}  // namespace lumo

#endif
