#include "minigame_skirmo/skirmoplayercharactercontroller.h"

#include "lumo/game.h"
#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmocharacter.h"
#include "pendragame.h"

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
    const lumo::Vector2 stick = hasController ? game->GetInput(1).leftStick : lumo::Vector2();
    const lumo::Vector2 direction =
        CalculatePlayerWalkDirection(GetKeyboardWalkDirection(), hasController, stick);
    if (IsDashWanted(hasController)) {
        // Refused by the character unless it is walking and cooled down.
        character->RequestDashMove(direction);
    }
    character->SetInputDirection(direction);
}

// The four walking keys as a unit vector or zero, y down, as the arrows of a keyboard record.
lumo::Vector2 SkirmoPlayerCharacterController::GetKeyboardWalkDirection() const {
    const auto axis = [this](unsigned int positive, unsigned int negative) {
        return (game->IsActionDown(0, positive) ? 1.0f : 0.0f) -
               (game->IsActionDown(0, negative) ? 1.0f : 0.0f);
    };
    return lumo::Vector2(axis(ACTION_WALK_RIGHT, ACTION_WALK_LEFT),
                         axis(ACTION_WALK_DOWN, ACTION_WALK_UP))
        .GetNormalized(lumo::Vector2(0.0f, 0.0f));
}

bool SkirmoPlayerCharacterController::IsDashWanted(bool hasController) const {
    return game->IsActionDown(0, ACTION_DASH) ||
           (hasController && game->IsActionDown(1, ACTION_PAD_DASH));
}
