#ifndef LUMO_REGULARFILE_H
#define LUMO_REGULARFILE_H

#include <cstdint>
#include <limits>
#include <string>

#include "lumo/filedescriptor.h"

namespace lumo {

/// How OpenRegularFile ended.
enum e_RegularFileStatus {
    /// A regular file within the limit, open for reading.
    REGULARFILE_OPENED,
    /// Nothing exists at the path.
    REGULARFILE_ABSENT,
    /// Something exists but was not opened: no permission, not a regular file, too large.
    REGULARFILE_REFUSED
};

/// What OpenRegularFile found.
struct RegularFileOpening {
    /// Whether the file was opened, and if not, whether it was there.
    e_RegularFileStatus status = REGULARFILE_ABSENT;
    /// Open for reading when status is REGULARFILE_OPENED.
    FileDescriptor file;
    /// Why the file was not opened (strerror's text or our own, also for an absent one); empty
    /// when opened.
    std::string reason;
};

/// The reason given for a device, FIFO, socket or folder.
extern const char* const _NOT_A_REGULAR_FILE;

/// No size limit for OpenRegularFile.
constexpr std::uint64_t _ANY_FILE_SIZE = std::numeric_limits<std::uint64_t>::max();

/// Opens a regular file, or one a link points to, for reading, when it holds at most maxBytes
/// bytes. Never blocks and never reads from anything else: devices, FIFOs, sockets and folders
/// are refused before and again after the open, so a FIFO or a link to /dev/zero put in a
/// file's place can neither hang nor flood the caller.
RegularFileOpening OpenRegularFile(const std::string& path, std::uint64_t maxBytes);

}  // namespace lumo

#endif
