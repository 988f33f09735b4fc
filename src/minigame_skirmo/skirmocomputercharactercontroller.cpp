/*
 * Steers one computer defender in each physics step. StepPhysicsTime reads the position of the
 * nearest attacker, decides whether this defender leads, and collects the positions of the other
 * defenders. DecideDefenderIntent then turns them into a walk direction through the force field of
 * CalculateDefenderForce, plus a lunge when the defender leads and is close. The result reaches
 * the character as its input direction and a dash request, which the character may refuse.
 */
#include "minigame_skirmo/skirmocomputercharactercontroller.h"

#include "lumo/utils.h"
#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmocharacter.h"

namespace {
// Weights of the pulls. The leading defender feels the attacker at 0.8 against the centre's 0.5,
// while the others feel it at 0.6.
const float _CENTRE_PULL = 0.5f;
const float _ATTACKER_PULL = 0.6f;
const float _LEADING_ATTACKER_PULL = 0.8f;
const float _DEFENDER_PUSH = 1.0f;
const float _DEFENDER_PUSH_RADIUS = 5.0f;  // metres
const float _DEFENDER_PUSH_EXPONENT = 2.0f;
// Below this the pulls nearly cancel and the defender stands still rather than jitter.
const float _LEAST_FORCE = 0.1f;

const int _SPOT_ATTRACT = 0;
const int _SPOT_REPEL = 1;

lumo::ForceSpot Attractor(const lumo::Vector2& position, float strength) {
    lumo::ForceSpot spot;
    spot.position = position;
    spot.type = _SPOT_ATTRACT;
    spot.useRadius = 0;
    spot.strength = strength;
    return spot;
}

// Every fellow defender becomes one repeller with the same strength 1, radius 5 m and exponent 2.
lumo::ForceSpot Repeller(const lumo::Vector2& position) {
    lumo::ForceSpot spot;
    spot.position = position;
    spot.type = _SPOT_REPEL;
    spot.useRadius = 1;
    spot.exponent = _DEFENDER_PUSH_EXPONENT;
    spot.strength = _DEFENDER_PUSH;
    spot.radius = _DEFENDER_PUSH_RADIUS;
    return spot;
}
}  // namespace

lumo::Vector2 CalculateDefenderForce(const lumo::Vector2& own, const lumo::Vector2& attacker,
                                     bool leading,
                                     const std::vector<lumo::Vector2>& otherDefenders) {
    std::vector<lumo::ForceSpot> spots;
    // The centre of the arena is the origin of the ground plane.
    spots.push_back(Attractor(lumo::Vector2(0.0f, 0.0f), _CENTRE_PULL));
    spots.push_back(Attractor(attacker, leading ? _LEADING_ATTACKER_PULL : _ATTACKER_PULL));
    for (const lumo::Vector2& other : otherDefenders) {
        spots.push_back(Repeller(other));
    }
    return lumo::CalculateForceFieldMovement(spots, own);
}

SkirmoDefenderIntent DecideDefenderIntent(const lumo::Vector2& own, const lumo::Vector2& attacker,
                                          bool leading,
                                          const std::vector<lumo::Vector2>& otherDefenders,
                                          float dashDistance) {
    const lumo::Vector2 zero(0.0f, 0.0f);
    SkirmoDefenderIntent intent;
    lumo::Vector2 force = CalculateDefenderForce(own, attacker, leading, otherDefenders);
    // For example, a force 0.05 long is below 0.1, so walkDirection keeps its default and the
    // defender stands still.
    if (force.GetLength() > _LEAST_FORCE) {
        intent.walkDirection = force.GetNormalized(zero);
    }
    lumo::Vector2 toTarget = attacker - own;
    // Only the leading defender lunges. With dashDistance 3 and the attacker 2.5 m away, dash is
    // set and dashDirection points at the attacker. When the two positions coincide the direction
    // is zero, and the character falls back to its facing.
    if (leading && toTarget.GetLength() < dashDistance) {
        intent.dash = true;
        intent.dashDirection = toTarget.GetNormalized(zero);
    }
    return intent;
}

SkirmoComputerCharacterController::SkirmoComputerCharacterController(lumo::Game* game,
                                                                     SkirmoMinigame* minigame,
                                                                     SkirmoCharacter* character)
    : game(game), minigame(minigame), character(character) {}

void SkirmoComputerCharacterController::StepPhysicsTime() {
    const lumo::Vector2 own = character->GetCurrentPositionXY();
    const lumo::Vector2 attacker =
        minigame->GetClosestCharacter(TEAM_ATTACKER, own)->GetCurrentPositionXY();
    // Exactly one defender leads: the one nearest to the attacker.
    const bool leading = minigame->GetClosestCharacter(TEAM_DEFENDER, attacker) == character;
    // dashDistance comes from the level's tuning rather than from the header's default.
    SkirmoDefenderIntent intent =
        DecideDefenderIntent(own, attacker, leading, GetOtherDefenderPositions(),
                             minigame->GetDefenderTuning().dashDistance);
    character->SetInputDirection(intent.walkDirection);
    if (intent.dash) {
        // A refused request (not walking, or still in the cool-down) is simply asked again in the
        // next step while the attacker stays in range.
        character->RequestDashMove(intent.dashDirection);
    }
}

// Leaves out this controller's own character by comparing pointers.
std::vector<lumo::Vector2> SkirmoComputerCharacterController::GetOtherDefenderPositions() const {
    std::vector<lumo::Vector2> positions;
    for (SkirmoCharacter* defender : minigame->GetCharacters(TEAM_DEFENDER)) {
        if (defender != character) {
            positions.push_back(defender->GetCurrentPositionXY());
        }
    }
    return positions;
}
