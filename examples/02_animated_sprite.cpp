// 02 · An animated sprite sheet: a block bouncing through six cells of one picture, played by
// elapsed physics time. The sheet is drawn here at start and saved as a PNG, as a painter would
// deliver it; lumo cuts it into a grid and steps through the cells.
// Usage: 02_animated_sprite [FRAMES]   (with FRAMES it ends by itself after that many frames)
#include <lumo/animatedsprite.h>
#include <lumo/game.h>
#include <lumo/sdlhandles.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
const int _CELL = 16;  // sheet pixels
const int _CELLS = 6;  // in one row
const int _ZOOM = 6;   // internal pixels per sheet pixel

// Six 16 × 16 cells side by side: a block on a floor line, squashed as it lands, then rising and
// slowing near the top.
std::string DrawSheet() {
    lumo::SurfacePointer sheet(
        SDL_CreateRGBSurfaceWithFormat(0, _CELL * _CELLS, _CELL, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect blocks[_CELLS] = {{2, 10, 12, 5}, {4, 5, 8, 8}, {4, 3, 8, 8},
                                     {4, 2, 8, 8},   {4, 1, 8, 8}, {4, 0, 8, 8}};
    for (int cell = 0; cell < _CELLS; ++cell) {
        const SDL_Rect floor{cell * _CELL, _CELL - 1, _CELL, 1};
        SDL_FillRect(sheet.get(), &floor, SDL_MapRGBA(sheet->format, 90, 90, 110, 255));
        SDL_Rect block = blocks[cell];
        block.x += cell * _CELL;
        SDL_FillRect(sheet.get(), &block, SDL_MapRGBA(sheet->format, 255, 200, 60, 255));
    }
    const std::string path = (std::filesystem::temp_directory_path() / "lumo_bounce.png").string();
    IMG_SavePNG(sheet.get(), path.c_str());
    return path;
}
}  // namespace

class SpriteExample : public lumo::Game {
public:
    explicit SpriteExample(unsigned int frames)
        : lumo::Game("example.config", "02 animated sprite", true, 8, 8, false),
          block(GetSDLRenderer()),
          framesLeft(frames) {
        SetInternalResolution(320, 180);
        block.LoadFile(DrawSheet(), lumo::FILTER_NEAREST, _CELLS, 1);
        // Up and down: cells 0 … 5 and back, 80 ms each.
        std::vector<lumo::AnimatedSpriteFrame> bounce;
        for (int cell : {0, 1, 2, 3, 4, 5, 4, 3, 2, 1}) {
            bounce.emplace_back(cell, 0, 80);
        }
        block.SelectSequence(block.AddSequence(bounce));
    }

    // Update: the animation counts physics time, never the wall clock.
    void OnStepPhysicsTime() override { block.StepTime(GetPhysicsTimeStep_ms()); }

    // Draw: the current cell in the middle, enlarged; Draw takes context pixels.
    void OnStepGraphicsTime() override {
        const lumo::Coordinate centre =
            InternalToContextCoordinate(lumo::SignedCoordinate(160, 90));
        const float size = static_cast<float>(_CELL * _ZOOM * GetContextPixelsPerInternalPixel());
        lumo::Spatial screen;
        screen.position = lumo::Vector2(static_cast<float>(centre.x), static_cast<float>(centre.y));
        screen.scale = lumo::Vector2(size, size);
        block.Draw(screen);
        if (framesLeft > 0 && --framesLeft == 0) {
            TriggerExitEvent();
        }
    }

private:
    lumo::AnimatedSprite block;
    unsigned int framesLeft;  // 0: until the window is closed or F12
};

int main(int argc, char* argv[]) {
    SpriteExample example(argc > 1 ? static_cast<unsigned int>(std::atoi(argv[1])) : 0);
    example.Run();
    return 0;
}
