/*
 * Advances a stage's physics one step. Positions are integrated from velocities first. Every
 * collider's circle is then separated in one pass, the corrected positions are written back, and
 * touching pairs are reported. Finally the report registry is aged. A pair is reported only while
 * its unordered key is absent from recentPairs. The registry vector holds one entry per report and
 * recentPairs counts those entries per pair, so the two change together in RegisterCollision and
 * UpdateCollisionRegistry.
 */
#include "world/physicssystem.h"

#include <functional>

#include "lumo/game.h"
#include "world/circleseparation.h"
#include "world/components.h"
#include "world/stage.h"

namespace {

// Circle k describes colliders[k]; the couples returned by the separation are indices into this
// order, so the two vectors must stay aligned.
std::vector<CollisionCircle> GatherCircles(const std::vector<Entity*>& colliders) {
    std::vector<CollisionCircle> circles;
    circles.reserve(colliders.size());
    for (Entity* entity : colliders) {
        const CollisionComponent* collision = entity->GetComponentIfExists<CollisionComponent>();
        CollisionCircle circle;
        circle.position = entity->GetComponentIfExists<PositionComponent>()->position;
        circle.radius = collision->radius;
        circle.mass = collision->mass;
        circles.push_back(circle);
    }
    return circles;
}

}  // namespace

CollisionRegistryEntry::CollisionRegistryEntry(const Entity* first, const Entity* second)
    : first(first), second(second), elapsed_ms(0) {}

PhysicsSystem::PhysicsSystem(const lumo::Game* game, Stage* stage) : game(game), stage(stage) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::StepPhysicsTime() {
    ProcessMotion();
    CheckAndProcessCollisions();
    UpdateCollisionRegistry();
}

void PhysicsSystem::StepGraphicsTime() {}

void PhysicsSystem::SetCollisionHandler(CollisionHandler* handler) {
    collisionHandler = handler;
}

void PhysicsSystem::ProcessMotion() {
    // Velocities are per second, so the step in milliseconds is scaled by 0.001. Example: velocity
    // (2, 0) over an 8 ms step moves 0.016.
    const float step_ms = static_cast<float>(game->GetPhysicsTimeStep_ms());
    for (Entity* entity :
         stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_MOTION})) {
        PositionComponent* position = entity->GetComponentIfExists<PositionComponent>();
        const MotionComponent* motion = entity->GetComponentIfExists<MotionComponent>();
        position->position += (motion->velocity * step_ms) * 0.001f;
        position->z = position->z + motion->zVelocity * step_ms * 0.001f;
    }
}

void PhysicsSystem::CheckAndProcessCollisions() {
    const std::vector<Entity*> colliders =
        stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_COLLISION});
    std::vector<CollisionCircle> circles = GatherCircles(colliders);
    const std::vector<CircleCouple> couples = SeparateCircles(circles);
    for (std::size_t k = 0; k < colliders.size(); ++k) {
        // The separated positions are copied back by index, relying on the alignment made in
        // GatherCircles.
        colliders[k]->GetComponentIfExists<PositionComponent>()->position = circles[k].position;
    }
    // Positions are final before any report, so slots and the handler see the separated world.
    for (const CircleCouple& couple : couples) {
        ReportCollision(colliders[couple.first], colliders[couple.second]);
    }
}

void PhysicsSystem::ReportCollision(Entity* first, Entity* second) {
    if (HaveCollidedRecently(first, second)) {
        return;
    }
    // Registering before the signals means the pair already counts as recent while the signals and
    // handler run.
    RegisterCollision(first, second);
    // Every entity in a couple came from the list with a collision component, so the component
    // lookups here find one.
    first->GetComponentIfExists<CollisionComponent>()->onCollision(second);
    second->GetComponentIfExists<CollisionComponent>()->onCollision(first);
    if (collisionHandler != nullptr) {
        collisionHandler->OnCollide(first, second);
    }
}

void PhysicsSystem::UpdateCollisionRegistry() {
    const uint32_t step_ms = game->GetPhysicsTimeStep_ms();
    // An entry registered in this step is aged by this step too: with 8 ms steps a pair in
    // lasting contact is reported every thirteenth step.
    std::size_t kept = 0;
    // This compacts the vector in place, keeping the report order. Expired entries are skipped,
    // and each one takes one count from its pair's entry in recentPairs.
    for (CollisionRegistryEntry& entry : collisionRegistry) {
        entry.elapsed_ms += step_ms;
        if (entry.elapsed_ms > _PHYSICSSYSTEM_COLLISION_NOREPEAT_TIME_MS) {
            const auto recent = recentPairs.find(EntityPair(entry.first, entry.second));
            // The key is erased only when its count reaches zero, so a pair reported twice stays
            // recent until both entries have expired.
            if (--recent->second == 0) {
                recentPairs.erase(recent);
            }
        } else {
            collisionRegistry[kept++] = entry;
        }
    }
    collisionRegistry.erase(collisionRegistry.begin() + static_cast<std::ptrdiff_t>(kept),
                            collisionRegistry.end());
}

void PhysicsSystem::RegisterCollision(const Entity* first, const Entity* second) {
    collisionRegistry.emplace_back(first, second);
    ++recentPairs[EntityPair(first, second)];
}

bool PhysicsSystem::HaveCollidedRecently(const Entity* a, const Entity* b) const {
    return recentPairs.count(EntityPair(a, b)) > 0;
}

PhysicsSystem::EntityPair::EntityPair(const Entity* a, const Entity* b)
    : low(std::less<const Entity*>()(a, b) ? a : b), high(low == a ? b : a) {}

bool PhysicsSystem::EntityPair::operator==(const EntityPair& other) const {
    return low == other.low && high == other.high;
}

std::size_t PhysicsSystem::EntityPairHash::operator()(const EntityPair& pair) const {
    const std::size_t low = std::hash<const Entity*>()(pair.low);
    const std::size_t high = std::hash<const Entity*>()(pair.high);
    // The two pointer hashes are combined asymmetrically. Because EntityPair is already ordered,
    // both orders of the same entities hash alike.
    return low ^ (high + 0x9e3779b97f4a7c15ULL + (low << 6) + (low >> 2));
}
