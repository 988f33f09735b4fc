/*
 * Loads PNG pictures only after checking the size that their header states. LoadPicture opens the
 * file through OpenResourceFile, CheckPngHeader reads its first bytes, has ReadPngSize take width
 * and height from the IHDR chunk and rewinds the stream, and only a picture within maxSide on both
 * sides reaches SDL_image. GetMaxTextureSide gives a maxSide that the renderer can hold.
 */
#include "lumo/picturefile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "lumo/resourcefile.h"

namespace lumo {

namespace {

const unsigned char _PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the first chunk, which must be IHDR: length 13, type, width, height.
const unsigned char _IHDR_START[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
// 8 signature bytes, 8 bytes of IHDR length and type, then 4 each for width and height: 24.
constexpr std::size_t _PNG_SIZE_END = 24;

std::uint32_t ReadBigEndian32(const unsigned char* bytes) {
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
           (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
}

PictureLoading Refused(const std::string& reason) {
    PictureLoading loading;
    loading.status = REGULARFILE_REFUSED;
    loading.reason = reason;
    return loading;
}

std::string DescribeSize(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Empty when the stream starts a PNG of at most maxSide × maxSide pixels; leaves the stream at
// its start.
std::string CheckPngHeader(SDL_RWops* stream, int maxSide) {
    unsigned char header[_PNG_SIZE_END];
    // A file shorter than the header leaves count below 24, which ReadPngSize refuses.
    const std::size_t count = SDL_RWread(stream, header, 1, sizeof header);
    // The decoder must start at the first byte again; a failed seek refuses with SDL's message.
    if (SDL_RWseek(stream, 0, RW_SEEK_SET) != 0) {
        return SDL_GetError();
    }
    const std::optional<PictureSize> size = ReadPngSize(header, count);
    if (!size) {
        return "not a PNG picture";
    }
    const std::uint32_t limit = static_cast<std::uint32_t>(maxSide);
    if (size->width > limit || size->height > limit) {
        return DescribeSize(size->width, size->height) + " pixels, more than " +
               DescribeSize(limit, limit);
    }
    return "";
}

}  // namespace

std::optional<PictureSize> ReadPngSize(const unsigned char* bytes, std::size_t count) {
    if (count < _PNG_SIZE_END || std::memcmp(bytes, _PNG_SIGNATURE, sizeof _PNG_SIGNATURE) != 0 ||
        std::memcmp(bytes + sizeof _PNG_SIGNATURE, _IHDR_START, sizeof _IHDR_START) != 0) {
        return std::nullopt;
    }
    // Width and height are big-endian 32-bit numbers right after the IHDR type.
    return PictureSize{ReadBigEndian32(bytes + 16), ReadBigEndian32(bytes + 20)};
}

PictureLoading LoadPicture(const std::string& path, int maxSide) {
    ResourceFile file = OpenResourceFile(path, _MAX_PICTURE_FILE_BYTES);
    if (!file.stream) {
        PictureLoading loading = Refused(file.reason);
        // Keeps the file's own status, such as a missing file, instead of the refusal.
        loading.status = file.status;
        return loading;
    }
    const std::string refusal = CheckPngHeader(file.stream.get(), maxSide);
    if (!refusal.empty()) {
        return Refused(refusal);
    }
    PictureLoading loading;
    // With freesrc 1 SDL_image closes the stream, so file gives up its ownership instead of
    // closing it again.
    loading.surface.reset(IMG_LoadTyped_RW(file.stream.release(), 1, "PNG"));
    if (!loading.surface) {
        return Refused(IMG_GetError());
    }
    loading.status = REGULARFILE_OPENED;
    return loading;
}

int GetMaxTextureSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Without a renderer or its information, only the fixed limit applies.
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) {
        return _MAX_PICTURE_SIDE;
    }
    int side = _MAX_PICTURE_SIDE;
    // 0 means the renderer states no limit.
    if (info.max_texture_width > 0) {
        side = std::min(side, info.max_texture_width);
    }
    if (info.max_texture_height > 0) {
        side = std::min(side, info.max_texture_height);
    }
    return side;
}

}  // namespace lumo
