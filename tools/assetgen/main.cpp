// Draws every picture and synthesises every sound under res/ from scratch:
// pendra_assetgen <output-root>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "characters.h"
#include "floor.h"
#include "icon.h"
#include "lights.h"
#include "marker.h"
#include "sfx.h"

namespace {

// Pairs a path under the output root with the call that draws it; lambdas bind the argument, such
// as the figure kind or the icon size.
struct Picture {
    const char* relativePath;
    std::function<assetgen::Canvas()> draw;
};

// Built on the first call and kept for later calls; the list order is the order of writing, and
// the first failure stops the remaining pictures.
const std::vector<Picture>& GetPictures() {
    static const std::vector<Picture> pictures{
        {"engine/gfx/shadow32x16.png", assetgen::DrawShadow},
        {"engine/gfx/light.png", assetgen::DrawLight},
        {"engine/gfx/highlight.png", assetgen::DrawHighlight},
        {"skirmo/floor.png", assetgen::DrawFloor},
        {"skirmo/spritesheet_character_player.png",
         [] { return assetgen::DrawCharacterSheet(assetgen::e_Figure::FIGURE_PLAYER); }},
        {"skirmo/spritesheet_character_enemy.png",
         [] { return assetgen::DrawCharacterSheet(assetgen::e_Figure::FIGURE_DEFENDER); }},
        {"skirmo/marker.png", assetgen::DrawPlayerMarker},
        {"icons/pendra_16.png", [] { return assetgen::DrawIcon(16); }},
        {"icons/pendra_32.png", [] { return assetgen::DrawIcon(32); }},
        {"icons/pendra_48.png", [] { return assetgen::DrawIcon(48); }},
        {"icons/pendra_64.png", [] { return assetgen::DrawIcon(64); }},
        {"icons/pendra_128.png", [] { return assetgen::DrawIcon(128); }},
        {"icons/pendra_256.png", [] { return assetgen::DrawIcon(256); }},
    };
    return pictures;
}

// Pairs a path under the output root with the call that synthesises the samples.
struct Sound {
    const char* relativePath;
    std::function<assetgen::Samples()> synthesize;
};

const std::vector<Sound>& GetSounds() {
    static const std::vector<Sound> sounds{
        {"sfx/dash.wav", assetgen::SynthesizeDash},
        {"sfx/hit.wav", assetgen::SynthesizeHit},
        {"sfx/round_won.wav", assetgen::SynthesizeRoundWon},
        {"sfx/round_lost.wav", assetgen::SynthesizeRoundLost},
        {"sfx/menu_focus.wav", assetgen::SynthesizeMenuFocus},
        {"sfx/menu_press.wav", assetgen::SynthesizeMenuPress},
    };
    return sounds;
}

// The error_code overload reports failure instead of throwing, and it succeeds when the folder
// already exists.
bool CreateFolderFor(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        printf("could not create folder %s: %s\n", file.parent_path().c_str(),
               error.message().c_str());
        return false;
    }
    return true;
}

// The folder is made before drawing, so nothing is drawn for a path that cannot be created.
// SavePng prints its own message on failure.
bool WritePicture(const std::filesystem::path& root, const Picture& picture) {
    const std::filesystem::path file = root / picture.relativePath;
    if (!CreateFolderFor(file)) {
        return false;
    }
    const assetgen::Canvas canvas = picture.draw();
    if (!canvas.SavePng(file.string())) {
        return false;
    }
    printf("wrote %s (%dx%d)\n", file.c_str(), canvas.GetWidth(), canvas.GetHeight());
    return true;
}

bool WriteSound(const std::filesystem::path& root, const Sound& sound) {
    const std::filesystem::path file = root / sound.relativePath;
    if (!CreateFolderFor(file)) {
        return false;
    }
    const assetgen::Samples samples = sound.synthesize();
    if (!assetgen::SaveWav(file.string(), samples)) {
        return false;
    }
    // %zu matches the size_t from samples.size().
    printf("wrote %s (%zu samples)\n", file.c_str(), samples.size());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Exactly one argument, the output root; exit code 2 means bad usage and 1 means a failed
    // start or write. argv[0] is used only when argc is above zero.
    if (argc != 2) {
        printf("usage: %s <output-root>\n", argc > 0 ? argv[0] : "pendra_assetgen");
        return 2;
    }
    // IMG_Init returns the flags it managed to start, so the PNG bit is tested on its own.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        printf("could not start SDL_image's PNG support: %s\n", IMG_GetError());
        return 1;
    }
    int status = 0;
    for (const Picture& picture : GetPictures()) {
        if (!WritePicture(argv[1], picture)) {
            status = 1;
            break;
        }
    }
    // If any picture failed, the status check skips every sound; after the first failing sound the
    // loop keeps going but writes nothing more.
    for (const Sound& sound : GetSounds()) {
        if (status == 0 && !WriteSound(argv[1], sound)) {
            status = 1;
        }
    }
    // Reached after both loops whether or not a write failed, but not after the usage or start-up
    // exits.
    IMG_Quit();
    return status;
}
