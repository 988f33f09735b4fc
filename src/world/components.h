#ifndef WORLD_COMPONENTS_H
#define WORLD_COMPONENTS_H

#include <array>
#include <cstdint>
#include <memory>

#include <boost/signals2/signal.hpp>

#include "lumo/sprite.h"
#include "lumo/vector2.h"
#include "world/component.h"

class Entity;

// The seven component records. Each carries its kind as componentType so that
// Entity::GetComponentIfExists<T>() can find and cast it. World lengths are metres, speeds
// metres per second, angles radians.

/// Where the entity is.
struct PositionComponent : public Component {
    /// The kind Entity::GetComponentIfExists<T>() looks for.
    static constexpr e_ComponentType componentType = COMPONENT_POSITION;
    PositionComponent() : Component(componentType) {}

    /// On the ground plane.
    lumo::Vector2 position;
    /// Height above the ground; the entity is drawn displaced by (-z, -z). For the camera entity
    /// it is the camera height.
    float z = 0.0f;
};

/// How fast the entity moves; the physics system moves it.
struct MotionComponent : public Component {
    /// The kind Entity::GetComponentIfExists<T>() looks for.
    static constexpr e_ComponentType componentType = COMPONENT_MOTION;
    MotionComponent() : Component(componentType) {}

    /// Metres per second on the ground plane.
    lumo::Vector2 velocity;
    /// Metres per second upwards; the physics system moves z by it.
    float zVelocity = 0.0f;
};

/// A circle that the physics system keeps apart from the others and reports contacts of.
struct CollisionComponent : public Component {
    /// The kind Entity::GetComponentIfExists<T>() looks for.
    static constexpr e_ComponentType componentType = COMPONENT_COLLISION;
    CollisionComponent() : Component(componentType) {}

    /// Metres.
    float radius = 1.0f;
    /// Relative weight in the separation of overlapping circles; must be positive.
    float mass = 1.0f;
    /// Raised with the other entity for every newly reported collision of this entity.
    boost::signals2::signal<void(Entity*)> onCollision;
};

/// What the render system draws at the entity.
struct SpriteComponent : public Component {
    /// The kind Entity::GetComponentIfExists<T>() looks for.
    static constexpr e_ComponentType componentType = COMPONENT_SPRITE;
    SpriteComponent() : Component(componentType) {}

    /// Owned; may be null (then nothing is drawn), may be a lumo::AnimatedSprite.
    std::unique_ptr<lumo::Sprite> sprite;
    /// Added to the entity position before projection.
    lumo::Vector2 offset;
    /// Draw-order class: a larger layer is drawn earlier, further behind.
    int32_t layer = 0;
};

/// A small picture the render system draws at the entity after the lighting pass, at full
/// brightness, over every sprite and kept inside the picture, so that it stays visible in the
/// dark and at the edge (a marker over the player's character, say).
struct MarkerComponent : public Component {
    /// The kind Entity::GetComponentIfExists<T>() looks for.
    static constexpr e_ComponentType componentType = COMPONENT_MARKER;
    MarkerComponent() : Component(componentType) {}

    /// Owned; may be null (then nothing is drawn).
    std::unique_ptr<lumo::Sprite> sprite;
    /// Added to the entity position before projection, metres.
    lumo::Vector2 offset;
};

/// A blob the render system draws on the ground under the entity.
struct ShadowComponent : public Component {
    /// The kind Entity::GetComponentIfExists<T>() looks for.
    static constexpr e_ComponentType componentType = COMPONENT_SHADOW;
    ShadowComponent() : Component(componentType) {}

    /// The blob is 2 x size wide and size high before projection.
    float size = 1.0f;
    /// Carried along; the drawn shadow does not depend on it.
    float intensity = 0.75f;
};

/// A light at the entity, stamped into the lightmap.
struct LightComponent : public Component {
    /// The kind Entity::GetComponentIfExists<T>() looks for.
    static constexpr e_ComponentType componentType = COMPONENT_LIGHT;
    LightComponent() : Component(componentType) {}

    /// Becomes the on-screen radius after projection.
    float size = 1.0f;
    /// Red, green, blue, nominally 0..1.
    std::array<float, 3> color = {1.0f, 1.0f, 1.0f};
    /// Also draw an additive glow over the lit scene.
    bool glow = true;
};

/// Makes its entity the viewpoint; the camera position and height are the entity's
/// PositionComponent position and z.
struct CameraComponent : public Component {
    /// The kind Entity::GetComponentIfExists<T>() looks for.
    static constexpr e_ComponentType componentType = COMPONENT_CAMERA;
    CameraComponent() : Component(componentType) {}

    /// Per-axis factor on projected positions, not on sprite sizes.
    lumo::Vector2 scale = lumo::Vector2(1.0f, 1.0f);
    /// Full view angle.
    float fieldOfView = 0.7853982f;
    /// The world is turned by -rotation.
    float rotation = 0.0f;
};

#endif
