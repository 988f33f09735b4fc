/*
 * Builds and drives one character: an entity on the stage with position, motion, collision, shadow
 * and an animated sprite, whose velocity and facing angle are rewritten each physics step by the
 * active move. Requests swap the active move by fixed rules: a walk replaces only a walk, a dash
 * needs a walk and a passed cool-down, and a hurt replaces anything but a hurt. A finished move
 * falls back to walking at the input direction times the walk speed. The graphics step turns the
 * active move and ground speed into a look and selects the matching sprite sequence, whose index
 * depends on the order in which the sequences were registered.
 */
#include "minigame_skirmo/skirmocharacter.h"

#include "lumo/animatedsprite.h"
#include "lumo/game.h"
#include "lumo/utils.h"
#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmodashmove.h"
#include "minigame_skirmo/skirmohurtmove.h"
#include "minigame_skirmo/skirmowalkmove.h"
#include "world/components.h"
#include "world/entity.h"
#include "world/stage.h"

namespace {
// The grid of the sprite sheet, passed to LoadFile.
const unsigned int _SHEET_COLUMNS = 16;
const unsigned int _SHEET_ROWS = 8;
// One sequence per animation kind and direction, so the sequence for kind k and direction d sits
// at index 8k + d.
const unsigned int _DIRECTIONS = 8;
// Below this ground speed (m/s) a walking character is drawn standing.
const float _STANDING_SPEED = 1.0f;

const float _COLLISION_RADIUS = 0.45f;  // metres
const float _SHADOW_SIZE = 1.0f;        // metres
const float _SHADOW_INTENSITY = 0.75f;
const lumo::Vector2 _SPRITE_OFFSET(-1.25f, -1.25f);  // metres
const int _SPRITE_LAYER = 50;

// RGB multipliers for the sprite; the lethal dash is drawn redder than a plain dash.
const std::array<float, 3> _NO_TINT = {1.0f, 1.0f, 1.0f};
const std::array<float, 3> _LETHAL_DASH_TINT = {1.0f, 0.2f, 0.2f};
const std::array<float, 3> _DASH_TINT = {1.0f, 0.6f, 0.6f};
const float _HURT_ALPHA = 0.5f;

// The frames of one kind's sequence for the direction row d.
std::vector<lumo::AnimatedSpriteFrame> SequenceFrames(e_SkirmoAnimationKind kind, unsigned int d) {
    // Standing, and any kind without its own case, uses a single frame.
    switch (kind) {
        case ANIMATION_WALKING:
            return {{2, d, 400}, {3, d, 400}};
        case ANIMATION_DASHING:
            return {{0, d, 300}, {5, d, 800}, {0, d, 1000}};
        case ANIMATION_HURT:
            return {{7, d, 500}, {0, d, 2000}};
        case ANIMATION_STANDING:
            break;
    }
    return {{0, d, 1000}};
}
}  // namespace

// A walk at or below 1 m/s is drawn standing, so a ground speed of 0.8 shows standing and 3 shows
// walking. A dash's tint depends on whether it is lethal, and a hurt is drawn half transparent.
SkirmoCharacterLook ChooseCharacterLook(const SkirmoMove& activeMove, float groundSpeed) {
    switch (activeMove.GetType()) {
        case MOVE_WALK:
            if (groundSpeed > _STANDING_SPEED) {
                return {ANIMATION_WALKING, 1.0f, _NO_TINT};
            }
            break;
        case MOVE_DASH:
            // A move reporting MOVE_DASH is taken to be a SkirmoDashMove.
            if (static_cast<const SkirmoDashMove&>(activeMove).IsLethal()) {
                return {ANIMATION_DASHING, 1.0f, _LETHAL_DASH_TINT};
            }
            return {ANIMATION_DASHING, 1.0f, _DASH_TINT};
        case MOVE_HURT:
            return {ANIMATION_HURT, _HURT_ALPHA, _NO_TINT};
    }
    return {ANIMATION_STANDING, 1.0f, _NO_TINT};
}

void AddCharacterAnimationSequences(lumo::AnimatedSprite& sprite) {
    // Kind is the outer loop and direction the inner one, which yields the 8k + d layout used by
    // StepGraphicsTime. This relies on the kinds from standing to hurt being consecutive values.
    for (int kind = ANIMATION_STANDING; kind <= ANIMATION_HURT; ++kind) {
        for (unsigned int d = 0; d < _DIRECTIONS; ++d) {
            sprite.AddSequence(SequenceFrames(static_cast<e_SkirmoAnimationKind>(kind), d));
        }
    }
}

SkirmoCharacter::SkirmoCharacter(lumo::Game* game, Stage* stage, e_SkirmoTeam team,
                                 const std::string& spriteSheet, const lumo::Vector2& startPosition)
    : game(game),
      entity(new Entity()),
      team(team),
      walkSpeed(_SKIRMO_PLAYERCHARACTER_MAX_VELOCITY),
      dashPeakSpeed(_SKIRMO_DASH_PEAK_SPEED) {
    // The entity joins the stage before any component is added.
    stage->AddAndManageEntity(entity);
    CreateComponents(spriteSheet, startPosition);
    // A new character starts with a walk toward zero velocity.
    activeMove = std::make_unique<SkirmoWalkMove>(lumo::Vector2(0.0f, 0.0f));
    // Faces the origin. A zero start position gets the default vector as the fallback direction.
    facingAngle = (-startPosition).GetNormalized(lumo::Vector2::GetDefaultVector()).GetAngle();
}

SkirmoCharacter::~SkirmoCharacter() = default;

void SkirmoCharacter::CreateComponents(const std::string& spriteSheet,
                                       const lumo::Vector2& startPosition) {
    auto* position = entity->AddComponent<PositionComponent>();
    position->position = startPosition;

    entity->AddComponent<MotionComponent>();

    auto* collision = entity->AddComponent<CollisionComponent>();
    collision->radius = _COLLISION_RADIUS;

    auto* shadow = entity->AddComponent<ShadowComponent>();
    shadow->size = _SHADOW_SIZE;
    shadow->intensity = _SHADOW_INTENSITY;

    auto animated = std::make_unique<lumo::AnimatedSprite>(game->GetSDLRenderer());
    animated->LoadFile(spriteSheet, lumo::FILTER_NEAREST, _SHEET_COLUMNS, _SHEET_ROWS);
    AddCharacterAnimationSequences(*animated);
    sprite = animated.get();
    auto* spriteComponent = entity->AddComponent<SpriteComponent>();
    spriteComponent->sprite = std::move(animated);
    spriteComponent->offset = _SPRITE_OFFSET;
    spriteComponent->layer = _SPRITE_LAYER;
}

void SkirmoCharacter::StepPhysicsTime() {
    const unsigned int step_ms = game->GetPhysicsTimeStep_ms();
    if (auto* motion = entity->GetComponentIfExists<MotionComponent>()) {
        SkirmoMoveFrame frame;
        frame.velocity = motion->velocity;
        frame.angle = facingAngle;
        // The move receives the current velocity, the facing angle and the input, and both results
        // are written back. Without a motion component the move is not stepped, but its completion
        // is still checked.
        SkirmoMoveFrame next = activeMove->StepTime(frame, inputDirection, step_ms);
        motion->velocity = next.velocity;
        facingAngle = next.angle;
    }
    // Input (1, 0) with a walk speed of 10 gives a new walk toward (10, 0).
    if (activeMove->IsComplete()) {
        activeMove =
            std::make_unique<SkirmoWalkMove>(inputDirection * walkSpeed);
    }
    // The animation advances in physics time, so it stops while physics is not stepped.
    sprite->StepTime(step_ms);
}

void SkirmoCharacter::StepGraphicsTime() {
    const unsigned int d = lumo::ConvertAngleTo8WayDirection(facingAngle);
    // The ground speed is the length of the velocity.
    SkirmoCharacterLook look = ChooseCharacterLook(*activeMove, GetCurrentMotionXY().GetLength());
    sprite->SetAlpha(look.alpha);
    sprite->SetRGBMultiplier(look.color[0], look.color[1], look.color[2]);
    sprite->SelectSequence(_DIRECTIONS * look.kind + d);
}

void SkirmoCharacter::SetInputDirection(const lumo::Vector2& direction) {
    inputDirection = direction;
}

const lumo::Vector2& SkirmoCharacter::GetInputDirection() const {
    return inputDirection;
}

// Refused during a dash or a hurt. Unlike the other requests, a walk raises no signal.
bool SkirmoCharacter::RequestWalkMove(const lumo::Vector2& targetVelocity) {
    if (activeMove->GetType() != MOVE_WALK) {
        return false;
    }
    activeMove = std::make_unique<SkirmoWalkMove>(targetVelocity);
    return true;
}

bool SkirmoCharacter::RequestDashMove(const lumo::Vector2& direction) {
    const unsigned int now_ms = game->GetPhysicsTime_ms();
    // Unsigned difference: the cool-down also holds across a wrap of the physics clock.
    if (activeMove->GetType() != MOVE_WALK || now_ms - lastDashTime_ms <= dashCooldown_ms) {
        return false;
    }
    // A zero direction dashes the way the character faces, starting from its current velocity.
    activeMove = std::make_unique<SkirmoDashMove>(direction.GetNormalized(GetFacingDirection()),
                                                  GetCurrentMotionXY(), dashPeakSpeed);
    lastDashTime_ms = now_ms;
    // Raised after the new move and its time are stored, so listeners see the dash already active.
    moveStartedSignal(MOVE_DASH);
    return true;
}

bool SkirmoCharacter::RequestHurtMove(const lumo::Vector2& direction) {
    if (activeMove->GetType() == MOVE_HURT) {
        return false;
    }
    // A hurt may interrupt a walk or a dash, and a zero direction falls back to the facing
    // direction.
    activeMove = std::make_unique<SkirmoHurtMove>(direction.GetNormalized(GetFacingDirection()));
    moveStartedSignal(MOVE_HURT);
    return true;
}

void SkirmoCharacter::SetWalkSpeed(float speed) {
    walkSpeed = speed;
}

void SkirmoCharacter::SetDashPeakSpeed(float speed) {
    dashPeakSpeed = speed;
}

void SkirmoCharacter::SetDashCooldown_ms(unsigned int cooldown_ms) {
    dashCooldown_ms = cooldown_ms;
}

e_SkirmoMoveType SkirmoCharacter::GetActiveMoveType() const {
    return activeMove->GetType();
}

SkirmoMove* SkirmoCharacter::GetActiveMove() {
    return activeMove.get();
}

Entity* SkirmoCharacter::GetEntity() {
    return entity;
}

e_SkirmoTeam SkirmoCharacter::GetTeam() const {
    return team;
}

float SkirmoCharacter::GetFacingAngle() const {
    return facingAngle;
}

lumo::Vector2 SkirmoCharacter::GetCurrentPositionXY() const {
    const auto* position = entity->GetComponentIfExists_const<PositionComponent>();
    // Returns the origin when the entity has no position.
    return position ? position->position : lumo::Vector2(0.0f, 0.0f);
}

lumo::Vector2 SkirmoCharacter::GetCurrentMotionXY() const {
    const auto* motion = entity->GetComponentIfExists_const<MotionComponent>();
    return motion ? motion->velocity : lumo::Vector2(0.0f, 0.0f);
}

lumo::Vector2 SkirmoCharacter::GetFacingDirection() const {
    // Rotates the default vector by the facing angle.
    return lumo::Vector2::GetDefaultVector().GetRotated(facingAngle);
}
