// 03 · Sound effects and volume: a tick every half second and a tone on Space; Up and Down
// change the volume in steps of 10 %, M mutes. The two sounds are synthesised at start into WAV
// files, the format SDL_mixer reads everywhere; without a sound device the example runs silent.
// Usage: 03_sound [FRAMES]   (with FRAMES it ends by itself after that many frames)
#include <lumo/audio.h>
#include <lumo/game.h>
#include <lumo/resourcefolder.h>
#include <lumo/sdlrect.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
enum e_Sound { SOUND_TICK, SOUND_TONE };
const unsigned int _TICK_INTERVAL_MS = 500;

// A fading sine tone as a 16-bit mono WAV file.
void WriteTone(const std::string& path, double frequency_hz, unsigned int length_ms) {
    const Uint32 rate = 22050;  // samples per second
    const Uint32 samples = rate * length_ms / 1000;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (file == nullptr) {
        printf("could not write %s: %s\n", path.c_str(), SDL_GetError());
        return;
    }
    SDL_RWwrite(file, "RIFF", 4, 1);
    SDL_WriteLE32(file, 36 + samples * 2);
    SDL_RWwrite(file, "WAVEfmt ", 8, 1);
    SDL_WriteLE32(file, 16);  // size of the format block
    SDL_WriteLE16(file, 1);   // PCM
    SDL_WriteLE16(file, 1);   // mono
    SDL_WriteLE32(file, rate);
    SDL_WriteLE32(file, rate * 2);  // bytes per second
    SDL_WriteLE16(file, 2);         // bytes per sample
    SDL_WriteLE16(file, 16);        // bits per sample
    SDL_RWwrite(file, "data", 4, 1);
    SDL_WriteLE32(file, samples * 2);
    for (Uint32 i = 0; i < samples; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / samples;
        const double wave = std::sin(2.0 * M_PI * frequency_hz * i / rate);
        SDL_WriteLE16(file, static_cast<Uint16>(static_cast<Sint16>(8000.0 * fade * wave)));
    }
    SDL_RWclose(file);
}
}  // namespace

class SoundExample : public lumo::Game {
public:
    explicit SoundExample(unsigned int frames)
        : lumo::Game("example.config", "03 sound", true, 8, 8, false), framesLeft(frames) {
        SetInternalResolution(320, 180);
        GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
        // Sounds are loaded relative to the resource folder: here the folder we write them to.
        lumo::SetResourceFolder(std::filesystem::temp_directory_path().string());
        WriteTone(lumo::ResourcePath("lumo_tick.wav"), 1320.0, 40);
        WriteTone(lumo::ResourcePath("lumo_tone.wav"), 440.0, 300);
        audio.LoadSound(SOUND_TICK, "lumo_tick.wav");
        audio.LoadSound(SOUND_TONE, "lumo_tone.wav");
        audio.SetVolume(50);
    }

    // Update: key presses (edges, not held keys) and the tick, counted in physics time. The game
    // object keeps the keys as they were in the step before.
    void OnStepPhysicsTime() override {
        const lumo::InputChange input = TakeInput(0);
        const auto pressed = [&](SDL_Keycode key) {
            unsigned int button = 0;
            return GetKeyInput().IsKeycodeInWatchlist(key, button) &&
                   input.current.WentDown(input.previous, button);
        };
        if (pressed(SDLK_SPACE)) {
            audio.PlaySound(SOUND_TONE);
        }
        if (pressed(SDLK_UP) || pressed(SDLK_DOWN)) {
            audio.SetVolume(audio.GetVolume() + (pressed(SDLK_UP) ? 10 : -10));
        }
        if (pressed(SDLK_m)) {
            audio.SetMuted(!audio.IsMuted());
        }
        if (GetPhysicsTime_ms() % _TICK_INTERVAL_MS == 0) {
            audio.PlaySound(SOUND_TICK);
        }
    }

    // Draw: the volume as a bar, grey while muted, on a frame as wide as 100 %.
    void OnStepGraphicsTime() override {
        const SDL_Rect frame = lumo::ToSDLRect(InternalToContextRectangle({58, 80, 204, 20}));
        const SDL_Rect bar = lumo::ToSDLRect(
            InternalToContextRectangle({60, 82, static_cast<int32_t>(2 * audio.GetVolume()), 16}));
        SDL_SetRenderDrawColor(GetSDLRenderer(), 90, 90, 110, 255);
        SDL_RenderDrawRect(GetSDLRenderer(), &frame);
        const Uint8 level = audio.IsMuted() ? 100 : 240;
        SDL_SetRenderDrawColor(GetSDLRenderer(), level, audio.IsMuted() ? 100 : 160, 60, 255);
        SDL_RenderFillRect(GetSDLRenderer(), &bar);
        if (framesLeft > 0 && --framesLeft == 0) {
            TriggerExitEvent();
        }
    }

private:
    lumo::Audio audio;  // destroyed before the game object shuts SDL down
    unsigned int framesLeft;  // 0: until the window is closed or F12
};

int main(int argc, char* argv[]) {
    SoundExample example(argc > 1 ? static_cast<unsigned int>(std::atoi(argv[1])) : 0);
    example.Run();
    return 0;
}
