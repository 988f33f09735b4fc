// 01 · Input: the keyboard and every game controller, also one plugged in while it runs.
// Player 0 is the keyboard (arrow keys, Return), player n the controller in slot n − 1 (left
// stick, button A). Each player steers a square; confirm lights it up and rumbles a controller.
// Usage: 01_input [FRAMES]   (with FRAMES it ends by itself after that many frames)
#include <lumo/game.h>
#include <lumo/sdlrect.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

class InputExample : public lumo::Game {
public:
    explicit InputExample(unsigned int frames)
        : lumo::Game("example.config", "01 input", true, 8, 8, false), framesLeft(frames) {
        SetInternalResolution(320, 180);
        GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    }

    // Update: one physics step. The engine opens a controller the moment it is plugged in, so
    // the number of players is read anew every step.
    void OnStepPhysicsTime() override {
        const unsigned int players = 1 + GetNumJoyControllers();
        if (players != places.size()) {
            printf("players: %u\n", players);
        }
        places.resize(players, lumo::Vector2(160.0f, 90.0f));
        inputs.resize(players);
        for (unsigned int player = 0; player < players; ++player) {
            // Beside the input, the game object keeps it as it was in the step before.
            const lumo::InputChange input = TakeInput(player);
            places[player] += input.current.leftStick;  // internal pixels per step at full tilt
            if (player > 0 &&
                input.current.WentDown(input.previous, input.current.confirmButton)) {
                JoyRumble(static_cast<int>(player - 1), 0.5f, 200);
            }
            inputs[player] = input.current;
        }
    }

    // Draw: the internal picture's frame, then a square per player, white while its confirm
    // button is held.
    void OnStepGraphicsTime() override {
        const SDL_Rect frame = lumo::ToSDLRect(InternalToContextRectangle({0, 0, 320, 180}));
        SDL_SetRenderDrawColor(GetSDLRenderer(), 60, 60, 80, 255);
        SDL_RenderDrawRect(GetSDLRenderer(), &frame);
        for (unsigned int player = 0; player < places.size(); ++player) {
            const lumo::Input& input = inputs[player];
            const bool confirm = input.buttons[input.confirmButton];
            const Uint8 shade = static_cast<Uint8>(255 - 40 * player);
            SDL_SetRenderDrawColor(GetSDLRenderer(), confirm ? 255 : shade, confirm ? 255 : 80,
                                   confirm ? 255 : 40, 255);
            const lumo::SignedRectangle square(static_cast<int32_t>(places[player].x) - 8,
                                               static_cast<int32_t>(places[player].y) - 8, 16, 16);
            const SDL_Rect onScreen = lumo::ToSDLRect(InternalToContextRectangle(square));
            SDL_RenderFillRect(GetSDLRenderer(), &onScreen);
        }
        if (framesLeft > 0 && --framesLeft == 0) {
            TriggerExitEvent();
        }
    }

private:
    unsigned int framesLeft;            // 0: until the window is closed or F12
    std::vector<lumo::Vector2> places;  // internal pixels, one per player
    std::vector<lumo::Input> inputs;    // each player's input of the last step, for drawing
};

int main(int argc, char* argv[]) {
    InputExample example(argc > 1 ? static_cast<unsigned int>(std::atoi(argv[1])) : 0);
    example.Run();
    return 0;
}
