#include "lumo/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace lumo {

const char* const _NOT_A_REGULAR_FILE = "not a regular file";

namespace {

RegularFileOpening Refused(const std::string& reason) {
    RegularFileOpening opening;
    opening.status = REGULARFILE_REFUSED;
    opening.reason = reason;
    return opening;
}

RegularFileOpening MissingOrRefused(int error) {
    RegularFileOpening opening = Refused(std::strerror(error));
    if (error == ENOENT) {
        opening.status = REGULARFILE_ABSENT;
    }
    return opening;
}

// Empty when status describes a regular file of at most maxBytes.
std::string CheckStatus(const struct stat& status, std::uint64_t maxBytes) {
    if (!S_ISREG(status.st_mode)) {
        return _NOT_A_REGULAR_FILE;
    }
    const std::uint64_t size = static_cast<std::uint64_t>(status.st_size);
    if (size > maxBytes) {
        return std::to_string(size) + " bytes, more than the limit of " + std::to_string(maxBytes);
    }
    return "";
}

}  // namespace

RegularFileOpening OpenRegularFile(const std::string& path, std::uint64_t maxBytes) {
    // Checked before opening: opening a device can already do something (rewind a tape).
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        return MissingOrRefused(errno);
    }
    std::string refusal = CheckStatus(status, maxBytes);
    if (!refusal.empty()) {
        return Refused(refusal);
    }
    // Checked again on what was opened, in case something else took the file's place; not
    // blocking, so that a FIFO put there cannot hang the open.
    RegularFileOpening opening;
    opening.file = FileDescriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (opening.file.Get() < 0) {
        return MissingOrRefused(errno);
    }
    if (fstat(opening.file.Get(), &status) != 0) {
        return Refused(std::strerror(errno));
    }
    refusal = CheckStatus(status, maxBytes);
    if (!refusal.empty()) {
        return Refused(refusal);
    }
    opening.status = REGULARFILE_OPENED;
    return opening;
}

}  // namespace lumo
