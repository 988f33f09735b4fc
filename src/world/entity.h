#ifndef WORLD_ENTITY_H
#define WORLD_ENTITY_H

#include <memory>
#include <utility>
#include <vector>

#include "lumo/properties.h"
#include "world/component.h"

/// A game object: a bag of components plus a free-form property store.
class Entity {
public:
    Entity();
    virtual ~Entity();

    /// Appends and takes ownership; a second component of a kind already present is kept too.
    void AddAndManageComponent(Component* component);
    /// Creates a T from args, appends it as AddAndManageComponent does and returns it; the
    /// entity owns it.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        components.push_back(std::move(component));
        return added;
    }

    /// The first component of that kind, in order of addition, or null.
    Component* GetComponentIfExists(e_ComponentType type);
    /// The same lookup on a const entity.
    Component* GetComponentIfExists_const(e_ComponentType type) const;

    /// The same lookup, cast to the record of T's kind.
    template <typename T>
    T* GetComponentIfExists() {
        return static_cast<T*>(GetComponentIfExists(T::componentType));
    }
    template <typename T>
    /// The typed lookup on a const entity.
    const T* GetComponentIfExists_const() const {
        return static_cast<const T*>(GetComponentIfExists_const(T::componentType));
    }

    /// Free-form values by key, e.g. for Stage::GetEntitiesWithProperty.
    lumo::Properties properties;
    /// In order of addition; owned.
    std::vector<std::unique_ptr<Component>> components;
};

#endif
