/*
 * Loads WAV sounds for SDL_mixer only after the header shows that decoding stays under the
 * conversion limit. LoadSoundFile opens the file with OpenResourceFile; CheckWavHeader reads its
 * first bytes, parses them with ReadWavFormat, asks the open mixer for its output format and
 * bounds the converted size with GetMaxConvertedSoundBytes. Only then is the stream handed to
 * Mix_LoadWAV_RW. Each failure returns a SoundLoading with a null chunk and the reason.
 */
#include "lumo/soundfile.h"

#include <SDL_mixer.h>

#include <cstring>

#include "lumo/resourcefile.h"

namespace lumo {

namespace {

// "RIFF", the size, "WAVE", then chunks of an id, a little-endian size and the data.
constexpr std::size_t _RIFF_HEADER_BYTES = 12;
constexpr std::size_t _CHUNK_HEADER_BYTES = 8;
constexpr std::size_t _FMT_BYTES = 16;

// The last byte is shifted in first, so the bytes 0x10 0x27 give 0x2710, which is 10000.
std::uint32_t ReadLittleEndian(const unsigned char* bytes, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

std::optional<WavFormat> ReadFmtChunk(const unsigned char* data) {
    WavFormat format;
    format.channels = static_cast<std::uint16_t>(ReadLittleEndian(data + 2, 2));
    format.frequency_hz = ReadLittleEndian(data + 4, 4);
    format.bitsPerSample = static_cast<std::uint16_t>(ReadLittleEndian(data + 14, 2));
    // Zero fields are refused because GetMaxConvertedSoundBytes divides by channels times bits and
    // by the frequency.
    if (format.channels == 0 || format.frequency_hz == 0 || format.bitsPerSample == 0) {
        return std::nullopt;
    }
    return format;
}

SoundLoading Refused(const std::string& reason) {
    SoundLoading loading;
    loading.reason = reason;
    return loading;
}

// Empty when the stream is a WAV file that converts to at most _MAX_CONVERTED_SOUND_BYTES for
// the open mixer; leaves the stream at its start.
std::string CheckWavHeader(SDL_RWops* stream) {
    unsigned char header[_WAV_HEADER_BYTES];
    const std::size_t count = SDL_RWread(stream, header, 1, sizeof header);
    const Sint64 fileBytes = SDL_RWsize(stream);
    // Rewinding lets Mix_LoadWAV_RW read from the start; a negative size means SDL cannot tell the
    // length.
    if (SDL_RWseek(stream, 0, RW_SEEK_SET) != 0 || fileBytes < 0) {
        return SDL_GetError();
    }
    const std::optional<WavFormat> format = ReadWavFormat(header, count);
    if (!format) {
        return "not a WAV sound";
    }
    int frequency_hz = 0;
    Uint16 sampleFormat = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_hz, &sampleFormat, &channels);
    // For 16-bit stereo output this is 16 / 8 × 2 = 4 bytes a frame.
    const int frameBytes = SDL_AUDIO_BITSIZE(sampleFormat) / 8 * channels;
    const std::uint64_t converted = GetMaxConvertedSoundBytes(
        *format, static_cast<std::uint64_t>(fileBytes), frequency_hz, frameBytes);
    if (converted > _MAX_CONVERTED_SOUND_BYTES) {
        return std::to_string(format->frequency_hz) + " Hz would take " +
               std::to_string(converted) + " bytes, more than the limit of " +
               std::to_string(_MAX_CONVERTED_SOUND_BYTES);
    }
    return "";
}

}  // namespace

std::optional<WavFormat> ReadWavFormat(const unsigned char* bytes, std::size_t count) {
    if (count < _RIFF_HEADER_BYTES || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::size_t at = _RIFF_HEADER_BYTES;
    // at never passes count: it starts at 12, at most count, and each step checks next against
    // count before moving, so the subtraction cannot wrap.
    while (count - at >= _CHUNK_HEADER_BYTES) {
        const std::uint32_t size = ReadLittleEndian(bytes + at + 4, 4);
        const unsigned char* data = bytes + at + _CHUNK_HEADER_BYTES;
        if (std::memcmp(bytes + at, "fmt ", 4) == 0) {
            // Both the chunk's declared size and the bytes actually read must cover the 16 format
            // bytes.
            if (size < _FMT_BYTES || count - at - _CHUNK_HEADER_BYTES < _FMT_BYTES) {
                return std::nullopt;
            }
            return ReadFmtChunk(data);
        }
        // Chunks are padded to an even size.
        const std::uint64_t next = std::uint64_t(at) + _CHUNK_HEADER_BYTES + size + (size & 1);
        if (next >= count) {
            return std::nullopt;
        }
        at = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

std::uint64_t GetMaxConvertedSoundBytes(const WavFormat& format, std::uint64_t fileBytes,
                                        int deviceFrequency_hz, int deviceFrameBytes) {
    // Every byte of the file counts as sound: the headers only make the real figure smaller.
    const std::uint64_t frames =
        fileBytes * 8 / (std::uint64_t(format.channels) * format.bitsPerSample);
    const std::uint64_t deviceFrames =
        frames * static_cast<std::uint64_t>(deviceFrequency_hz) / format.frequency_hz + 1;
    return deviceFrames * static_cast<std::uint64_t>(deviceFrameBytes);
}

SoundLoading LoadSoundFile(const std::string& path) {
    ResourceFile file = OpenResourceFile(path, _MAX_SOUND_FILE_BYTES);
    if (!file.stream) {
        return Refused(file.reason);
    }
    const std::string refusal = CheckWavHeader(file.stream.get());
    if (!refusal.empty()) {
        return Refused(refusal);
    }
    SoundLoading loading;
    // release hands the stream over; with freesrc 1, SDL_mixer closes it whether loading succeeds
    // or fails.
    loading.chunk.reset(Mix_LoadWAV_RW(file.stream.release(), 1));
    if (!loading.chunk) {
        return Refused(Mix_GetError());
    }
    return loading;
}

}  // namespace lumo
