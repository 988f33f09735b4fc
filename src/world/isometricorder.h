#ifndef WORLD_ISOMETRICORDER_H
#define WORLD_ISOMETRICORDER_H

#include <vector>

class Entity;

/// The draw-order predicate: true when a is drawn before b. A larger sprite layer comes first;
/// within a layer the smaller x + y + 2 z does (further up the screen under the isometric camera,
/// height counting twice because an entity is drawn displaced by (-z, -z)). Both entities need a
/// SpriteComponent and a PositionComponent.
bool SortEntitiesByIsometricVisualDepth(Entity* a, Entity* b);

/// Back-to-front order; stable, so entities with equal layer and key keep their order.
void SortByIsometricVisualDepth(std::vector<Entity*>& entities);

#endif
