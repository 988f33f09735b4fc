#ifndef LUMO_SOUNDFILE_H
#define LUMO_SOUNDFILE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "lumo/sdlhandles.h"

namespace lumo {

/// The most bytes a sound may take once converted to the audio device's format: 64 MiB hold
/// more than six minutes of CD-quality stereo.
constexpr std::uint64_t _MAX_CONVERTED_SOUND_BYTES = std::uint64_t(64) << 20;

/// The bytes a WAV file reads from its start to find its format.
constexpr std::size_t _WAV_HEADER_BYTES = 4096;

/// The sample format a WAV file states in its "fmt " chunk.
struct WavFormat {
    std::uint16_t channels = 0;       ///< 1 mono, 2 stereo, …
    std::uint32_t frequency_hz = 0;   ///< frames a second
    std::uint16_t bitsPerSample = 0;  ///< of one channel
};

/// The format of a WAV file from its first count bytes: a RIFF WAVE file whose "fmt " chunk lies
/// within them and states at least one channel, a frequency and a sample size. None otherwise.
std::optional<WavFormat> ReadWavFormat(const unsigned char* bytes, std::size_t count);

/// The most bytes that fileBytes bytes of sound in format can become when converted to
/// deviceFrequency_hz frames a second of deviceFrameBytes bytes each (all channels).
std::uint64_t GetMaxConvertedSoundBytes(const WavFormat& format, std::uint64_t fileBytes,
                                        int deviceFrequency_hz, int deviceFrameBytes);

/// A sound loaded for the mixer, or why not.
struct SoundLoading {
    /// Owned by the caller; null when the sound was not loaded.
    ChunkPointer chunk;
    /// Why the sound was not loaded, SDL_mixer's message included; empty when it was.
    std::string reason;
};

/// Loads a WAV file (opened with OpenResourceFile) for the open mixer when its header promises
/// at most _MAX_CONVERTED_SOUND_BYTES in the mixer's format; anything else is refused before it
/// is decoded, since a low frequency in a small file can ask for gigabytes.
SoundLoading LoadSoundFile(const std::string& path);

}  // namespace lumo

#endif
