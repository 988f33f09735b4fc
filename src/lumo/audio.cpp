#include "lumo/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "lumo/resourcefolder.h"
#include "lumo/sdlcontext.h"
#include "lumo/soundfile.h"

namespace lumo {

namespace {

const int _FREQUENCY_HZ = 44100;
const int _CHANNELS = 2;
const int _CHUNK_SAMPLES = 1024;
// Sounds that may overlap, e.g. a dash, a hit and the round's end.
const int _MIXING_CHANNELS = 16;

}  // namespace

Audio::Audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        printf("no audio device, playing without sound: %s\n",
               DescribeSDLFailure("starting SDL's audio drivers").c_str());
        return;
    }
    if (Mix_OpenAudio(_FREQUENCY_HZ, MIX_DEFAULT_FORMAT, _CHANNELS, _CHUNK_SAMPLES) < 0) {
        printf("no audio device, playing without sound: %s\n",
               DescribeSDLFailure(std::string("opening a stereo output on the audio driver ") +
                                  SDL_GetCurrentAudioDriver())
                   .c_str());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(_MIXING_CHANNELS);
    available = true;
    SetVolume(volume);
}

Audio::~Audio() {
    if (!available) {
        return;
    }
    // The chunks may still be playing; the mixer lets go of them before they are freed.
    Mix_HaltChannel(-1);
    sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::IsAvailable() const {
    return available;
}

void Audio::LoadSound(int id, const std::string& resourcePath) {
    if (!available) {
        return;
    }
    const std::string path = ResourcePath(resourcePath);
    SoundLoading sound = LoadSoundFile(path);
    if (!sound.chunk) {
        printf("could not load sound file %s: %s\n", path.c_str(), sound.reason.c_str());
        sounds.erase(id);
        return;
    }
    sounds[id] = std::move(sound.chunk);
}

void Audio::PlaySound(int id) {
    if (!available || muted) {
        return;
    }
    const auto sound = sounds.find(id);
    if (sound != sounds.end()) {
        // With every channel busy the sound is skipped: the effects are too short to miss.
        Mix_PlayChannel(-1, sound->second.get(), 0);
    }
}

void Audio::SetVolume(int percent) {
    volume = std::clamp(percent, 0, 100);
    if (available) {
        Mix_Volume(-1, volume * MIX_MAX_VOLUME / 100);
    }
}

int Audio::GetVolume() const {
    return volume;
}

void Audio::SetMuted(bool value) {
    muted = value;
    if (muted && available) {
        Mix_HaltChannel(-1);
    }
}

bool Audio::IsMuted() const {
    return muted;
}

}  // namespace lumo
