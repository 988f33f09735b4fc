/*
 * Orders entities back to front for drawing: by sprite layer, descending, then by a depth key
 * taken from the position.
 */
#include "world/isometricorder.h"

#include <algorithm>

#include "world/components.h"
#include "world/entity.h"

namespace {

float DepthKey(Entity* entity) {
    const PositionComponent* position = entity->GetComponentIfExists<PositionComponent>();
    // There is no null check, so a missing PositionComponent is dereferenced. Example: x 1, y 2, z
    // 0.5 give 1 + 2 + 1 = 4, the same key as a ground entity at (2, 2).
    return position->position.x + position->position.y + 2.0f * position->z;
}

}  // namespace

bool SortEntitiesByIsometricVisualDepth(Entity* a, Entity* b) {
    const int32_t layerA = a->GetComponentIfExists<SpriteComponent>()->layer;
    const int32_t layerB = b->GetComponentIfExists<SpriteComponent>()->layer;
    if (layerA != layerB) {
        return layerA > layerB;
    }
    return DepthKey(a) < DepthKey(b);
}

void SortByIsometricVisualDepth(std::vector<Entity*>& entities) {
    std::stable_sort(entities.begin(), entities.end(), SortEntitiesByIsometricVisualDepth);
}
