/*
 * Opens a checked regular file through OpenRegularFile and wraps its descriptor first in a C
 * stream, then in an SDL stream. Ownership of the descriptor passes along at each step, and a
 * failed step turns into a refusal with its reason.
 */
#include "lumo/resourcefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lumo {

ResourceFile OpenResourceFile(const std::string& path, std::uint64_t maxBytes) {
    RegularFileOpening opening = OpenRegularFile(path, maxBytes);
    ResourceFile resource;
    resource.status = opening.status;
    resource.reason = opening.reason;
    if (opening.status != REGULARFILE_OPENED) {
        return resource;
    }
    FILE* file = fdopen(opening.file.Get(), "rb");
    if (file == nullptr) {
        resource.status = REGULARFILE_REFUSED;
        resource.reason = std::strerror(errno);
        return resource;
    }
    // Released only after fdopen succeeds: from here on the FILE owns the descriptor, and an
    // earlier release would leave it unclosed if fdopen failed.
    opening.file.Release();
    // The stream closes the file with it.
    resource.stream.reset(SDL_RWFromFP(file, SDL_TRUE));
    if (!resource.stream) {
        fclose(file);
        resource.status = REGULARFILE_REFUSED;
        resource.reason = SDL_GetError();
    }
    return resource;
}

std::string DescribeResourceFailure(const std::string& what, const std::string& path,
                                    e_RegularFileStatus status, const std::string& reason) {
    const std::string line = what + " " + path;
    return status == REGULARFILE_ABSENT ? line : line + ": " + reason;
}

}  // namespace lumo
