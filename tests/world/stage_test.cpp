/*
 * Checks entity component lookup, component defaults, and how the stage queries entities, steps
 * its systems and owns what is added to it. Two small helper types record their own destruction
 * and each step call, so a test can see ownership and call order.
 */
#include "world/stage.h"

#include <gtest/gtest.h>

#include <memory>

#include "world/components.h"

namespace {

// Records its own destruction, to see who deletes components.
struct TrackedComponent : public Component {
    // Sets the caller's flag on destruction. The flag must outlive the component.
    TrackedComponent(e_ComponentType type, bool* destroyed)
        : Component(type), destroyed(destroyed) {}
    ~TrackedComponent() override { *destroyed = true; }
    bool* destroyed;
};

// Appends P or G plus its name to a shared log, so the log shows the order of steps across
// systems.
struct RecordingSystem : public System {
    RecordingSystem(std::string name, std::string* log) : name(std::move(name)), log(log) {}
    void StepPhysicsTime() override { *log += "P" + name; }
    void StepGraphicsTime() override { *log += "G" + name; }
    std::string name;
    std::string* log;
};

// Gives the entity one plain Component record for each listed kind. The caller owns it until it is
// added to a stage.
Entity* MakeEntity(std::initializer_list<e_ComponentType> types) {
    auto* entity = new Entity();
    for (e_ComponentType type : types) {
        entity->AddComponent<Component>(type);
    }
    return entity;
}

}  // namespace

TEST(Entity, FirstComponentOfAKindWins) {
    Entity entity;
    auto* first = new PositionComponent();
    auto* second = new PositionComponent();
    entity.AddComponent<MotionComponent>();
    // The second position component is added too; lookup returns only the first one of a kind.
    entity.AddAndManageComponent(first);
    entity.AddAndManageComponent(second);

    EXPECT_EQ(entity.GetComponentIfExists(COMPONENT_POSITION), first);
    EXPECT_EQ(entity.GetComponentIfExists_const(COMPONENT_POSITION), first);
    EXPECT_EQ(entity.GetComponentIfExists<PositionComponent>(), first);
    // An absent kind gives nullptr in both the plain and the const form.
    EXPECT_EQ(entity.GetComponentIfExists(COMPONENT_LIGHT), nullptr);
    EXPECT_EQ(entity.GetComponentIfExists_const<CameraComponent>(), nullptr);
}

TEST(Entity, RecordsCarryTheirKindAndDefaults) {
    const CollisionComponent collision;
    EXPECT_EQ(collision.type, COMPONENT_COLLISION);
    EXPECT_EQ(collision.radius, 1.0f);
    EXPECT_EQ(collision.mass, 1.0f);
    const ShadowComponent shadow;
    EXPECT_EQ(shadow.type, COMPONENT_SHADOW);
    EXPECT_EQ(shadow.intensity, 0.75f);
    const CameraComponent camera;
    EXPECT_EQ(camera.type, COMPONENT_CAMERA);
    EXPECT_EQ(camera.scale, lumo::Vector2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(camera.fieldOfView, 0.7853982f);
    EXPECT_EQ(SpriteComponent().type, COMPONENT_SPRITE);
    EXPECT_TRUE(LightComponent().glow);
}

TEST(Entity, SpriteComponentWithoutSpriteIsDestroyedQuietly) {
    Entity entity;
    entity.AddComponent<SpriteComponent>();
    // The component starts with a null sprite, and the entity must still be destroyed cleanly at
    // the end of the scope.
    EXPECT_EQ(entity.GetComponentIfExists<SpriteComponent>()->sprite, nullptr);
}

TEST(Entity, DestroyingCollisionComponentDisconnectsItsSlots) {
    boost::signals2::connection connection;
    {
        CollisionComponent collision;
        connection = collision.onCollision.connect([](Entity*) {});
        EXPECT_TRUE(connection.connected());
    }
    // The connection object outlives the component, but its slot is cut when the component is
    // destroyed.
    EXPECT_FALSE(connection.connected());
}

TEST(Stage, QueriesAnswerInStageOrder) {
    Stage stage(nullptr);
    Entity* a = MakeEntity({COMPONENT_POSITION, COMPONENT_SPRITE});
    Entity* b = MakeEntity({COMPONENT_SPRITE});
    Entity* c = MakeEntity({COMPONENT_SPRITE, COMPONENT_POSITION, COMPONENT_LIGHT});
    Entity* d = MakeEntity({});
    for (Entity* entity : {a, b, c, d}) {
        stage.AddAndManageEntity(entity);
    }

    // Results keep the stage's insertion order, not the order the components were added.
    EXPECT_EQ(stage.GetEntitiesWithComponent(COMPONENT_SPRITE), (std::vector<Entity*>{a, b, c}));
    EXPECT_EQ(stage.GetEntitiesWithComponents({COMPONENT_SPRITE, COMPONENT_POSITION}),
              (std::vector<Entity*>{a, c}));
    // A kind listed twice counts once.
    EXPECT_EQ(stage.GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_POSITION}),
              (std::vector<Entity*>{a, c}));
    // An empty list matches every entity, even one without components.
    EXPECT_EQ(stage.GetEntitiesWithComponents({}), (std::vector<Entity*>{a, b, c, d}));
    EXPECT_TRUE(stage.GetEntitiesWithComponent(COMPONENT_CAMERA).empty());
}

TEST(Stage, PropertyQueryTreatsMissingKeyAsEmpty) {
    Stage stage(nullptr);
    Entity* named = MakeEntity({});
    named->properties.Set("name", "floor");
    Entity* empty = MakeEntity({});
    empty->properties.Set("name", "");
    Entity* unnamed = MakeEntity({});
    Entity* prefixed = MakeEntity({});
    prefixed->properties.Set("name", "floor ");
    for (Entity* entity : {named, empty, unnamed, prefixed}) {
        stage.AddAndManageEntity(entity);
    }

    EXPECT_EQ(stage.GetEntitiesWithProperty("name", "floor"), (std::vector<Entity*>{named}));
    // A missing key counts as an empty value. Matching is exact, so "floor " matches neither
    // query.
    EXPECT_EQ(stage.GetEntitiesWithProperty("name", ""), (std::vector<Entity*>{empty, unnamed}));
}

TEST(Stage, StepsSystemsInTheOrderAdded) {
    std::string log;
    RecordingSystem physics("1", &log);
    RecordingSystem render("2", &log);
    Stage stage(nullptr);
    stage.AddSystem(&physics);
    stage.AddSystem(&render);

    stage.StepPhysicsTime();
    stage.StepGraphicsTime();

    // Each step visits every system in the order added before the next step begins.
    EXPECT_EQ(log, "P1P2G1G2");
}

TEST(Stage, DeletesEntitiesAndComponentsButNotSystems) {
    bool destroyed = false;
    std::string log;
    RecordingSystem system("1", &log);
    {
        Stage stage(nullptr);
        stage.AddSystem(&system);
        auto* entity = new Entity();
        entity->AddComponent<TrackedComponent>(COMPONENT_LIGHT, &destroyed);
        stage.AddAndManageEntity(entity);
        EXPECT_FALSE(destroyed);
    }
    // The stage deletes its entities and their components when it goes out of scope.
    EXPECT_TRUE(destroyed);
    // Systems are only borrowed, so this one still works after the stage is gone.
    system.StepPhysicsTime();
    EXPECT_EQ(log, "P1");
}
