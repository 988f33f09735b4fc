// The smallest lumo program: a window, a sprite, and the arrow keys moving it. F12 or closing
// the window quits.
// Usage: lumo_hello [FRAMES]   (with FRAMES it ends by itself after that many frames)
#include <lumo/game.h>
#include <lumo/sprite.h>

#include <cstdlib>

class Hello : public lumo::Game {
public:
    // Settings in hello.config in the working directory; vsync on, 8 ms frames and physics steps.
    explicit Hello(unsigned int frames)
        : lumo::Game("hello.config", "Hello lumo", true, 8, 8),
          square(GetSDLRenderer()),
          framesLeft(frames) {
        SetInternalResolution(320, 180);
        GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
        square.Fill(16, 16, {1.0f, 0.8f, 0.2f, 1.0f});
        place.position = lumo::Vector2(160.0f, 90.0f);
        place.scale = lumo::Vector2(16.0f, 16.0f);
    }

    // Update: one pixel of the internal picture per physics step while an arrow key is held.
    void OnStepPhysicsTime() override {
        const lumo::KeyInput& keys = GetKeyInput();
        place.position.x += keys.IsPressed(SDLK_RIGHT) - keys.IsPressed(SDLK_LEFT);
        place.position.y += keys.IsPressed(SDLK_DOWN) - keys.IsPressed(SDLK_UP);
    }

    // Draw: the square at its place, converted to window pixels.
    void OnStepGraphicsTime() override {
        const float scale = static_cast<float>(GetContextPixelsPerInternalPixel());
        lumo::Spatial screen = place;
        const lumo::Coordinate corner = InternalToContextCoordinate(lumo::SignedCoordinate(
            static_cast<int32_t>(place.position.x), static_cast<int32_t>(place.position.y)));
        screen.position = lumo::Vector2(static_cast<float>(corner.x), static_cast<float>(corner.y));
        screen.scale = place.scale * scale;
        square.Draw(screen);
        if (framesLeft > 0 && --framesLeft == 0) {
            TriggerExitEvent();
        }
    }

private:
    lumo::Sprite square;
    lumo::Spatial place;      // internal pixels
    unsigned int framesLeft;  // 0: until the window is closed or F12
};

int main(int argc, char* argv[]) {
    Hello hello(argc > 1 ? static_cast<unsigned int>(std::atoi(argv[1])) : 0);
    hello.Run();
    return 0;
}
