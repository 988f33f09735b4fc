#ifndef WORLD_COMPONENT_H
#define WORLD_COMPONENT_H

/// The kind tag of a component; each kind has exactly one record type (world/components.h).
enum e_ComponentType {
    COMPONENT_POSITION = 0,
    COMPONENT_MOTION = 1,
    COMPONENT_COLLISION = 2,
    COMPONENT_SPRITE = 3,
    COMPONENT_SHADOW = 4,
    COMPONENT_LIGHT = 5,
    COMPONENT_CAMERA = 6,
    COMPONENT_MARKER = 7
};

/// Base of every component record: data only, behaviour lives in the systems.
class Component {
public:
    /// type: the kind of the concrete record.
    explicit Component(e_ComponentType type) : type(type) {}
    /// Destroyed by its entity.
    virtual ~Component() = default;

    /// The kind, fixed at construction.
    const e_ComponentType type;
};

#endif
