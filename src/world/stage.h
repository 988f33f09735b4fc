#ifndef WORLD_STAGE_H
#define WORLD_STAGE_H

#include <memory>
#include <string>
#include <vector>

#include "world/component.h"
#include "world/entity.h"
#include "world/system.h"

namespace lumo {
class Game;
}

/// The world container: owns the entities, steps the systems in the order they were added.
class Stage {
public:
    /// The game is not owned.
    explicit Stage(lumo::Game* game);
    /// Deletes the entities and their components; the systems are left alive.
    virtual ~Stage();

    /// Not owned.
    void AddSystem(System* system);
    /// Takes ownership.
    void AddAndManageEntity(Entity* entity);

    /// Steps every system's physics, in the order added.
    void StepPhysicsTime();
    /// Steps every system's graphics, in the order added.
    void StepGraphicsTime();

    /// The queries answer in stage order with pointers the stage keeps owning.
    std::vector<Entity*> GetEntitiesWithComponent(e_ComponentType type);
    /// A kind listed twice is looked up twice; an empty list matches every entity.
    std::vector<Entity*> GetEntitiesWithComponents(const std::vector<e_ComponentType>& types);
    /// A missing key reads as "", so an empty value also matches entities without the key.
    std::vector<Entity*> GetEntitiesWithProperty(const std::string& key, const std::string& value);

    /// Not owned.
    lumo::Game* game;
    /// In the order added; owned.
    std::vector<std::unique_ptr<Entity>> entities;
    /// In the order added; not owned.
    std::vector<System*> systems;
};

#endif
