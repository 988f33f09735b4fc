#ifndef MINIGAME_SKIRMO_SKIRMOPLAYERCHARACTERCONTROLLER_H
#define MINIGAME_SKIRMO_SKIRMOPLAYERCHARACTERCONTROLLER_H

#include "lumo/vector2.h"

namespace lumo {
class Game;
}
class SkirmoCharacter;

// The world direction the player's character wants to walk, from the keyboard's arrow vector
// and, when a controller is present, its left stick; turned to match the camera so that "right"
// on the input moves the character towards the right of the screen. A unit vector or zero.
lumo::Vector2 CalculatePlayerWalkDirection(const lumo::Vector2& keyboardDirection,
                                           bool hasController, const lumo::Vector2& stick);

// Steers the player's character from the keyboard and the first game controller, through the
// bindings: the walking keys or the left stick to walk, the dash key or button to dash.
class SkirmoPlayerCharacterController {
public:
    // Neither is owned.
    SkirmoPlayerCharacterController(lumo::Game* game, SkirmoCharacter* character);
    virtual ~SkirmoPlayerCharacterController() = default;

    // Once per running physics step, before the characters move.
    virtual void StepPhysicsTime();

private:
    lumo::Vector2 GetKeyboardWalkDirection() const;
    bool IsDashWanted(bool hasController) const;

    lumo::Game* game;
    SkirmoCharacter* character;
};

#endif
