#ifndef MINIGAME_SKIRMO_SKIRMOCHARACTER_H
#define MINIGAME_SKIRMO_SKIRMOCHARACTER_H

#include <array>
#include <memory>
#include <string>

#include <boost/signals2/signal.hpp>

#include "lumo/vector2.h"
#include "minigame_skirmo/skirmomove.h"

namespace lumo {
class AnimatedSprite;
class Game;
}  // namespace lumo
class Entity;
class Stage;

// Least physics time between the starts of two dashes of a character, unless set otherwise, ms.
const unsigned int _SKIRMO_DASH_COOLDOWN_MS = 1200;

enum e_SkirmoTeam { TEAM_ATTACKER = 0, TEAM_DEFENDER = 1 };

// Animation kinds; the sprite's sequence for a kind and an eight-way direction d is 8 * kind + d.
enum e_SkirmoAnimationKind {
    ANIMATION_STANDING = 0,
    ANIMATION_WALKING = 1,
    ANIMATION_DASHING = 2,
    ANIMATION_HURT = 3
};

// How a character is drawn in one frame.
struct SkirmoCharacterLook {
    e_SkirmoAnimationKind kind;
    float alpha;
    std::array<float, 3> color;  // red, green, blue multipliers, 0..1
};

// The look for the active move at a ground speed in m/s. A character at rest is drawn opaque and
// untinted, whatever move it came to rest from.
SkirmoCharacterLook ChooseCharacterLook(const SkirmoMove& activeMove, float groundSpeed);

// Adds the 32 sequences of a character sheet (16 x 8 cells, one row per eight-way direction).
void AddCharacterAnimationSequences(lumo::AnimatedSprite& sprite);

// One fighter: an entity on the stage with position, motion, collision circle, shadow and an
// animated sprite, driven by exactly one move at a time.
class SkirmoCharacter {
public:
    // game and stage are not owned; the entity is added to the stage, which owns it. spriteSheet
    // is a picture path; startPosition is in metres. The character faces the arena centre.
    SkirmoCharacter(lumo::Game* game, Stage* stage, e_SkirmoTeam team,
                    const std::string& spriteSheet, const lumo::Vector2& startPosition);
    virtual ~SkirmoCharacter();

    SkirmoCharacter(const SkirmoCharacter&) = delete;
    SkirmoCharacter& operator=(const SkirmoCharacter&) = delete;

    // Runs the active move, replaces it by a walk towards the input once complete, and advances
    // the animation by one physics step.
    void StepPhysicsTime();
    // Picks the animation sequence, tint and alpha for the move and facing.
    void StepGraphicsTime();

    // A unit vector or zero; takes effect when the next walk move starts.
    void SetInputDirection(const lumo::Vector2& direction);
    const lumo::Vector2& GetInputDirection() const;

    // Each returns true when the move was started. A walk replaces only a walk; a dash needs a
    // walk and the cool-down; a hurt move replaces anything but a hurt move. A zero dash or hurt
    // direction falls back to the facing direction.
    bool RequestWalkMove(const lumo::Vector2& targetVelocity);
    bool RequestDashMove(const lumo::Vector2& direction);
    bool RequestHurtMove(const lumo::Vector2& direction);

    // m/s at full input; 10 unless set. Takes effect when the next walk move starts.
    void SetWalkSpeed(float speed);
    // m/s at the middle of the character's dashes; 13 unless set.
    void SetDashPeakSpeed(float speed);
    // Least physics time between the starts of two dashes, ms; 1200 unless set.
    void SetDashCooldown_ms(unsigned int cooldown_ms);

    e_SkirmoMoveType GetActiveMoveType() const;
    // Never null; owned by the character.
    SkirmoMove* GetActiveMove();

    // Owned by the stage.
    Entity* GetEntity();
    e_SkirmoTeam GetTeam() const;
    // Radians.
    float GetFacingAngle() const;

    // Metres; (0, 0) without a position component.
    lumo::Vector2 GetCurrentPositionXY() const;
    // m/s; (0, 0) without a motion component.
    lumo::Vector2 GetCurrentMotionXY() const;

    // Raised when a dash or a hurt move has started (walks, which renew all the time, are not
    // reported).
    boost::signals2::signal<void(e_SkirmoMoveType)> moveStartedSignal;

private:
    void CreateComponents(const std::string& spriteSheet, const lumo::Vector2& startPosition);
    lumo::Vector2 GetFacingDirection() const;

    lumo::Game* game;
    Entity* entity;
    e_SkirmoTeam team;
    lumo::Vector2 inputDirection;
    float facingAngle = 0.0f;
    std::unique_ptr<SkirmoMove> activeMove;
    // Physics time in ms.
    unsigned int lastDashTime_ms = 0;
    // Least physics time between the starts of two dashes, in ms.
    unsigned int dashCooldown_ms = _SKIRMO_DASH_COOLDOWN_MS;
    // m/s.
    float walkSpeed;
    float dashPeakSpeed;
    // Owned by the entity's sprite component.
    lumo::AnimatedSprite* sprite = nullptr;
};

#endif
