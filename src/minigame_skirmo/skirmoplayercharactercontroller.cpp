#include "minigame_skirmo/skirmoplayercharactercontroller.h"

#include "lumo/game.h"
#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmocharacter.h"

lumo::Vector2 CalculatePlayerWalkDirection(const lumo::Vector2& keyboardDirection,
                                           bool hasController, const lumo::Vector2& stick) {
    lumo::Vector2 direction = keyboardDirection;
    if (hasController) {
        // The stick's tilt only chooses the direction; the character always walks at full speed.
        direction = (direction + stick).GetNormalized(lumo::Vector2(0.0f, 0.0f));
    }
    return direction.GetRotated(_SKIRMO_CAMERA_ROTATION);
}

SkirmoPlayerCharacterController::SkirmoPlayerCharacterController(lumo::Game* game,
                                                                 SkirmoCharacter* character)
    : game(game), character(character) {}

void SkirmoPlayerCharacterController::StepPhysicsTime() {
    const bool hasController = game->GetNumJoyControllers() > 0;
    // Player 1 is the first controller; it is only asked for when there is one.
    const lumo::Input controllerInput = hasController ? game->GetInput(1) : lumo::Input();
    const lumo::Input keyboardInput = game->GetInput(0);
    const lumo::Vector2 direction = CalculatePlayerWalkDirection(
        keyboardInput.leftStickDirection, hasController, controllerInput.leftStick);
    if (IsDashWanted(keyboardInput, hasController, controllerInput)) {
        // Refused by the character unless it is walking and cooled down.
        character->RequestDashMove(direction);
    }
    character->SetInputDirection(direction);
}

// The watchlist only names the s key's button in the keyboard's record.
bool SkirmoPlayerCharacterController::IsDashWanted(const lumo::Input& keyboardInput,
                                                   bool hasController,
                                                   const lumo::Input& controllerInput) const {
    unsigned int dashButton = 0;
    if (game->GetKeyInput().IsKeycodeInWatchlist(SDLK_s, dashButton) &&
        dashButton < keyboardInput.buttons.size() && keyboardInput.buttons[dashButton]) {
        return true;
    }
    return hasController && controllerInput.buttons[SDL_CONTROLLER_BUTTON_A];
}
