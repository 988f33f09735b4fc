#ifndef MINIGAME_SKIRMO_SKIRMOCOMPUTERCHARACTERCONTROLLER_H
#define MINIGAME_SKIRMO_SKIRMOCOMPUTERCHARACTERCONTROLLER_H

#include <vector>

#include "lumo/vector2.h"

namespace lumo {
class Game;
}
class SkirmoCharacter;
class SkirmoMinigame;

// The leading defender lunges when the attacker is closer than this, unless the level says
// otherwise, metres.
const float _SKIRMO_DEFENDER_DASH_DISTANCE = 3.0f;

// What a defender asks of its character in one physics step.
struct SkirmoDefenderIntent {
    lumo::Vector2 walkDirection;  // a unit vector or zero
    bool dash = false;
    lumo::Vector2 dashDirection;  // a unit vector or zero; used only when dash is set
};

// The pull of the arena centre and the attacker and the push of nearby fellow defenders on a
// defender at own (ground positions in metres); the leading defender is pulled harder towards
// the attacker. A weighted mean of unit directions, so at most 1 long.
lumo::Vector2 CalculateDefenderForce(const lumo::Vector2& own, const lumo::Vector2& attacker,
                                     bool leading,
                                     const std::vector<lumo::Vector2>& otherDefenders);

// The defender's walk direction from its force, and a lunge at the attacker when it leads and
// the attacker is closer than dashDistance (metres).
SkirmoDefenderIntent DecideDefenderIntent(const lumo::Vector2& own, const lumo::Vector2& attacker,
                                          bool leading,
                                          const std::vector<lumo::Vector2>& otherDefenders,
                                          float dashDistance = _SKIRMO_DEFENDER_DASH_DISTANCE);

// Steers one defender: towards the centre and the attacker, away from its fellow defenders, and
// at the attacker in a dash when it is the defender nearest to it.
class SkirmoComputerCharacterController {
public:
    // None is owned; game is kept for symmetry with the player's controller.
    SkirmoComputerCharacterController(lumo::Game* game, SkirmoMinigame* minigame,
                                      SkirmoCharacter* character);
    virtual ~SkirmoComputerCharacterController() = default;

    // Once per running physics step, after the player's controller.
    virtual void StepPhysicsTime();

private:
    std::vector<lumo::Vector2> GetOtherDefenderPositions() const;

    lumo::Game* game;
    SkirmoMinigame* minigame;
    SkirmoCharacter* character;
};

#endif
