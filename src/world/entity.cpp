/*
 * Keeps an entity's owned components in order of addition and finds one by a linear search for the
 * first with a matching kind.
 */
#include "world/entity.h"

Entity::Entity() = default;

Entity::~Entity() = default;

void Entity::AddAndManageComponent(Component* component) {
    components.emplace_back(component);
}

Component* Entity::GetComponentIfExists(e_ComponentType type) {
    // The const lookup does the search; the cast only hands back a pointer held by a non-const
    // entity.
    return const_cast<Component*>(GetComponentIfExists_const(type));
}

Component* Entity::GetComponentIfExists_const(e_ComponentType type) const {
    for (const std::unique_ptr<Component>& component : components) {
        if (component->type == type) {
            return component.get();
        }
    }
    return nullptr;
}
