#ifndef LUMO_AUDIO_H
#define LUMO_AUDIO_H

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "lumo/sdlhandles.h"

namespace lumo {

/// Short sound effects by id through SDL_mixer. Without an audio device the program goes on in
/// silence after one console line; a sound file that does not load costs one line and silence for
/// that sound. Needs SDL started; must be destroyed before SDL shuts down.
class Audio {
public:
    /// Opens the default audio device; prints one line and stays silent when there is none.
    Audio();
    ~Audio();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// False when no audio device opened.
    bool IsAvailable() const;

    /// resourcePath is relative to the resource folder, e.g. "sfx/dash.wav": a WAV file, read
    /// through LoadSoundFile. Replaces the sound the id had; without a device nothing is loaded.
    void LoadSound(int id, const std::string& resourcePath);
    /// Starts the sound once, mixed with those still playing; nothing for an id without a sound,
    /// without a device or while muted.
    void PlaySound(int id);

    /// 0 … 100, clamped; applies to every sound.
    void SetVolume(int percent);
    /// Percent, 0 … 100.
    int GetVolume() const;
    /// Silences every sound while set; the volume is kept.
    void SetMuted(bool muted);
    /// True while SetMuted(true) holds.
    bool IsMuted() const;

private:
    bool available = false;
    int volume = 100;  // percent
    bool muted = false;
    std::map<int, ChunkPointer> sounds;
};

}  // namespace lumo

#endif
