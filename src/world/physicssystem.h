#ifndef WORLD_PHYSICSSYSTEM_H
#define WORLD_PHYSICSSYSTEM_H

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "world/collisionhandler.h"
#include "world/system.h"

namespace lumo {
class Game;
}
class Entity;
class Stage;

/// Physics time during which a reported pair that keeps touching is not reported again; an entry
/// of the registry is dropped once it is older than this.
constexpr unsigned int _PHYSICSSYSTEM_COLLISION_NOREPEAT_TIME_MS = 100;
/// The renderer's default sprite resolution; physics itself works in metres only.
constexpr float _PIXELS_PER_METER = 20.0f;

/// One recently reported pair.
struct CollisionRegistryEntry {
    /// A report made just now; neither entity is owned.
    CollisionRegistryEntry(const Entity* first, const Entity* second);

    /// Not owned.
    const Entity* first;
    /// Not owned.
    const Entity* second;
    /// Physics time since the report.
    uint32_t elapsed_ms;
};

/// Moves entities by their velocity, pushes overlapping collision circles apart and reports each
/// newly touching pair once per quiet period.
class PhysicsSystem : public System {
public:
    /// Neither is owned; the game gives the physics step length.
    PhysicsSystem(const lumo::Game* game, Stage* stage);

    /// Motion, then collisions, then registry ageing.
    void StepPhysicsTime() override;
    /// Nothing to draw.
    void StepGraphicsTime() override;

    virtual ~PhysicsSystem();

    /// Not owned; null stops the handler calls (the signals are still raised).
    void SetCollisionHandler(CollisionHandler* handler);

    /// Moves every entity with position and motion by one physics step of its velocity.
    void ProcessMotion();
    /// Separates overlapping circles in one pass, then reports the pairs not reported recently:
    /// first's signal, second's signal, then the handler.
    void CheckAndProcessCollisions();
    /// Ages every entry by one physics step and drops those older than the quiet period.
    void UpdateCollisionRegistry();

    /// Remembers the pair as reported now.
    void RegisterCollision(const Entity* first, const Entity* second);
    /// In either order.
    bool HaveCollidedRecently(const Entity* a, const Entity* b) const;

private:
    // An unordered pair of entities, the lower address first.
    struct EntityPair {
        EntityPair(const Entity* a, const Entity* b);
        bool operator==(const EntityPair& other) const;

        const Entity* low;
        const Entity* high;
    };
    struct EntityPairHash {
        std::size_t operator()(const EntityPair& pair) const;
    };

    void ReportCollision(Entity* first, Entity* second);

    const lumo::Game* game;
    Stage* stage;
    CollisionHandler* collisionHandler = nullptr;
    // In the order reported.
    std::vector<CollisionRegistryEntry> collisionRegistry;
    // The registry's entries counted by unordered pair, for lookups in constant time.
    std::unordered_map<EntityPair, unsigned int, EntityPairHash> recentPairs;
};

#endif
