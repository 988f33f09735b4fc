/*
 * Keeps the stage's entity and system lists, steps each system in the order added, and answers
 * entity queries by a linear scan over all entities in the order they were added.
 */
#include "world/stage.h"

#include <algorithm>

Stage::Stage(lumo::Game* game) : game(game) {}

Stage::~Stage() = default;

void Stage::AddSystem(System* system) {
    systems.push_back(system);
}

void Stage::AddAndManageEntity(Entity* entity) {
    // emplace_back wraps the raw pointer in a unique_ptr, so the entity is deleted with the stage.
    entities.emplace_back(entity);
}

void Stage::StepPhysicsTime() {
    for (System* system : systems) {
        system->StepPhysicsTime();
    }
}

void Stage::StepGraphicsTime() {
    for (System* system : systems) {
        system->StepGraphicsTime();
    }
}

std::vector<Entity*> Stage::GetEntitiesWithComponent(e_ComponentType type) {
    return GetEntitiesWithComponents({type});
}

std::vector<Entity*> Stage::GetEntitiesWithComponents(const std::vector<e_ComponentType>& types) {
    std::vector<Entity*> found;
    for (const std::unique_ptr<Entity>& entity : entities) {
        // An entity matches only when every requested kind is present; std::all_of over an empty
        // list is true, so an empty list matches all.
        const bool hasAll = std::all_of(types.begin(), types.end(), [&](e_ComponentType type) {
            return entity->GetComponentIfExists(type) != nullptr;
        });
        if (hasAll) {
            found.push_back(entity.get());
        }
    }
    return found;
}

std::vector<Entity*> Stage::GetEntitiesWithProperty(const std::string& key,
                                                    const std::string& value) {
    std::vector<Entity*> found;
    for (const std::unique_ptr<Entity>& entity : entities) {
        if (entity->properties.Get(key, "") == value) {
            found.push_back(entity.get());
        }
    }
    return found;
}
