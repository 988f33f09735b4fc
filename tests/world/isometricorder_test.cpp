/*
 * Checks the order SortByIsometricVisualDepth gives. A larger sprite layer draws first whatever
 * the position. Within a layer, a smaller depth key built from x, y and z draws first, and equal
 * keys keep their input order. DrawOrder builds one entity per Drawable and reads the names back
 * after the sort.
 */
#include "world/isometricorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/components.h"
#include "world/entity.h"

namespace {

struct Drawable {
    std::string name;
    int32_t layer;
    float x;
    float y;
    float z;
};

// Sorts entities made from the drawables and gives back their names in draw order.
std::vector<std::string> DrawOrder(const std::vector<Drawable>& drawables) {
    // owned keeps the entities alive until their names are read, while only the raw pointers are
    // sorted.
    std::vector<std::unique_ptr<Entity>> owned;
    std::vector<Entity*> entities;
    for (const Drawable& drawable : drawables) {
        auto entity = std::make_unique<Entity>();
        entity->properties.Set("name", drawable.name);
        auto* position = entity->AddComponent<PositionComponent>();
        position->position = lumo::Vector2(drawable.x, drawable.y);
        position->z = drawable.z;
        auto* sprite = entity->AddComponent<SpriteComponent>();
        sprite->layer = drawable.layer;
        entities.push_back(entity.get());
        owned.push_back(std::move(entity));
    }
    SortByIsometricVisualDepth(entities);
    std::vector<std::string> names;
    for (Entity* entity : entities) {
        names.push_back(entity->properties.Get("name", ""));
    }
    return names;
}

}  // namespace

TEST(IsometricOrder, SortsByLayerThenDepthKeyKeepingTies) {
    struct Case {
        const char* what;
        std::vector<Drawable> drawables;
        std::vector<std::string> expected;
    };
    // Raised, with z 1.5, draws after ground at x 2.9, so z weighs more than x in the key. In the
    // last case three entities share the key 1 and keep their order.
    const Case cases[] = {
        {"smaller x + y first", {{"a", 50, 0, 2, 0}, {"b", 50, 1, 0, 0}}, {"b", "a"}},
        {"larger layer first whatever the position",
         {{"character", 50, -9, -9, 0}, {"floor", 60, 9, 9, 0}, {"mark", -1, -20, 0, 0}},
         {"floor", "character", "mark"}},
        {"height counts twice",
         {{"raised", 50, 0, 0, 1.5f}, {"ground", 50, 2.9f, 0, 0}},
         {"ground", "raised"}},
        {"equal keys keep stage order",
         {{"first", 50, 1, 0, 0},
          {"second", 50, 0, 1, 0},
          {"third", 50, 0.5f, 0.5f, 0},
          {"before", 50, 0, 0, 0}},
         {"before", "first", "second", "third"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawOrder(c.drawables), c.expected) << c.what;
    }
}

TEST(IsometricOrder, PredicateIsStrict) {
    Entity a;
    a.AddComponent<PositionComponent>();
    a.AddComponent<SpriteComponent>();
    // Sorting needs a strict ordering, so an entity compared with itself must not come before
    // itself.
    EXPECT_FALSE(SortEntitiesByIsometricVisualDepth(&a, &a));
}
