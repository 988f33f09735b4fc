#ifndef WORLD_COLLISIONHANDLER_H
#define WORLD_COLLISIONHANDLER_H

class Entity;

/// Receives the newly reported collisions of a PhysicsSystem. The physics system never deletes
/// its handler, hence the protected, non-virtual destructor.
class CollisionHandler {
public:
    /// Called once per newly reported pair, after both entities' onCollision signals.
    virtual void OnCollide(Entity* first, Entity* second) = 0;

protected:
    ~CollisionHandler() = default;
};

#endif
