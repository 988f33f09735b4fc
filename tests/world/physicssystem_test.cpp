/*
 * Checks PhysicsSystem inside a Stage stepped in 8 ms steps. Motion adds velocity times the step,
 * and overlapping circles are separated. Each newly overlapping pair fires onCollision on both
 * entities and then calls the handler once. A registry of recent pairs, in either order, keeps a
 * lasting or repeated contact from being reported again until its entry ages out at 104 ms. The
 * log shared by the signal lambdas and LoggingHandler records the order of every report.
 */
#include "world/physicssystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testgame.h"
#include "world/circleseparation.h"
#include "world/components.h"
#include "world/stage.h"

namespace {

constexpr float kTolerance = 1e-5f;

// Logs every call with the names of the two entities.
class LoggingHandler : public CollisionHandler {
public:
    // The log must outlive the handler, which is why the fixture declares it first.
    explicit LoggingHandler(std::vector<std::string>* log) : log(log) {}
    void OnCollide(Entity* first, Entity* second) override {
        log->push_back("handler " + Name(first) + " " + Name(second));
    }
    // Gives ? for an entity without a name.
    static std::string Name(const Entity* entity) { return entity->properties.Get("name", "?"); }

private:
    std::vector<std::string>* log;
};

// A stage with the physics system and the log of every signal and handler call; 8 ms steps.
class PhysicsSystemTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so game and stage exist before physics gets their
    // addresses, and log exists before handler gets its address.
    PhysicsSystemTest() : physics(&game, &stage), handler(&log) {
        stage.AddSystem(&physics);
        physics.SetCollisionHandler(&handler);
    }

    Entity* AddCircle(const std::string& name, lumo::Vector2 position, float mass = 1.0f) {
        auto* entity = new Entity();
        entity->properties.Set("name", name);
        auto* positionComponent = entity->AddComponent<PositionComponent>();
        positionComponent->position = position;
        auto* collision = entity->AddComponent<CollisionComponent>();
        collision->radius = 0.45f;
        collision->mass = mass;
        // Each circle logs itself as receiver and then the other entity, so one pair yields "a b"
        // then "b a".
        collision->onCollision.connect([this, entity](Entity* other) {
            log.push_back("signal " + LoggingHandler::Name(entity) + " " +
                          LoggingHandler::Name(other));
        });
        stage.AddAndManageEntity(entity);
        return entity;
    }

    // Assumes the entity has a position component.
    static lumo::Vector2 PositionOf(Entity* entity) {
        return entity->GetComponentIfExists<PositionComponent>()->position;
    }

    // Keeps the two circles overlapping by putting them back where they started.
    static void Reset(Entity* entity, lumo::Vector2 position) {
        entity->GetComponentIfExists<PositionComponent>()->position = position;
    }

    TestGame game{"", 0, 8};
    Stage stage{&game};
    PhysicsSystem physics;
    std::vector<std::string> log;
    LoggingHandler handler;
};

}  // namespace

TEST_F(PhysicsSystemTest, MotionAddsVelocityTimesStep) {
    auto* entity = new Entity();
    auto* position = entity->AddComponent<PositionComponent>();
    position->position = lumo::Vector2(1.0f, 2.0f);
    position->z = 0.5f;
    auto* motion = entity->AddComponent<MotionComponent>();
    motion->velocity = lumo::Vector2(10.0f, -5.0f);
    motion->zVelocity = 2.0f;
    stage.AddAndManageEntity(entity);
    // An entity with motion but no position must be stepped without failing.
    auto* still = new Entity();
    still->AddComponent<MotionComponent>();
    stage.AddAndManageEntity(still);

    stage.StepPhysicsTime();

    // 1 + 10 × 0.008 = 1.08, 2 - 5 × 0.008 = 1.96, and z is 0.5 + 2 × 0.008 = 0.516, while the
    // velocity itself stays unchanged.
    EXPECT_NEAR(position->position.x, 1.08f, kTolerance);
    EXPECT_NEAR(position->position.y, 1.96f, kTolerance);
    EXPECT_NEAR(position->z, 0.516f, kTolerance);
    EXPECT_EQ(motion->velocity, lumo::Vector2(10.0f, -5.0f));
}

TEST_F(PhysicsSystemTest, ReportsSignalsThenHandlerAfterSeparating) {
    Entity* a = AddCircle("a", {0, 0});
    Entity* b = AddCircle("b", {0.5f, 0});
    std::vector<lumo::Vector2> positionsSeen;
    // Connected after the logger from AddCircle, so it runs second and sees positions that are
    // already separated.
    a->GetComponentIfExists<CollisionComponent>()->onCollision.connect(
        [&](Entity*) { positionsSeen.push_back(PositionOf(a)); });

    stage.StepPhysicsTime();

    EXPECT_EQ(log, (std::vector<std::string>{"signal a b", "signal b a", "handler a b"}));
    EXPECT_NEAR(PositionOf(a).x, -0.1f, kTolerance);
    EXPECT_NEAR(PositionOf(b).x, 0.6f, kTolerance);
    ASSERT_EQ(positionsSeen.size(), 1u);
    EXPECT_NEAR(positionsSeen[0].x, -0.1f, kTolerance);
    EXPECT_TRUE(physics.HaveCollidedRecently(a, b));
    EXPECT_TRUE(physics.HaveCollidedRecently(b, a));
}

TEST_F(PhysicsSystemTest, WithoutHandlerStillSeparatesAndSignals) {
    physics.SetCollisionHandler(nullptr);
    // Mass 3 against 1 splits the removed 0.2 as 0.05 and 0.15.
    Entity* a = AddCircle("a", {0, 0}, 3.0f);
    Entity* b = AddCircle("b", {0.5f, 0}, 1.0f);

    stage.StepPhysicsTime();

    EXPECT_EQ(log, (std::vector<std::string>{"signal a b", "signal b a"}));
    EXPECT_NEAR(PositionOf(a).x, -0.05f, kTolerance);
    EXPECT_NEAR(PositionOf(b).x, 0.65f, kTolerance);
}

TEST_F(PhysicsSystemTest, TouchingCirclesAreNotReported) {
    Entity* a = AddCircle("a", {0, 0});
    // 0.9 is exactly twice the radius, so the circles touch without overlapping and nothing is
    // registered.
    Entity* b = AddCircle("b", {0.9f, 0});

    stage.StepPhysicsTime();

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PositionOf(a), lumo::Vector2(0, 0));
    EXPECT_EQ(PositionOf(b), lumo::Vector2(0.9f, 0));
    EXPECT_FALSE(physics.HaveCollidedRecently(a, b));
}

TEST_F(PhysicsSystemTest, LastingContactIsReportedEveryThirteenthStep) {
    Entity* a = AddCircle("a", {0, 0});
    Entity* b = AddCircle("b", {0.5f, 0});
    std::vector<int> reportSteps;

    // Resetting before every step keeps the contact lasting, so only the registry decides when a
    // report fires.
    for (int step = 0; step < 30; ++step) {
        Reset(a, {0, 0});
        Reset(b, {0.5f, 0});
        const size_t before = log.size();
        stage.StepPhysicsTime();
        if (log.size() > before) {
            reportSteps.push_back(step);
        }
    }

    // Aged in its own step: 8 ms after the report, 96 ms after twelve steps, dropped at 104 ms.
    EXPECT_EQ(reportSteps, (std::vector<int>{0, 13, 26}));
}

TEST_F(PhysicsSystemTest, ReversedOrderIsTheSamePair) {
    Entity* a = AddCircle("a", {0, 0});
    Entity* b = AddCircle("b", {0.5f, 0});
    // Registering b, a beforehand silences the a, b contact, yet separation still moves the
    // circles.
    physics.RegisterCollision(b, a);

    stage.StepPhysicsTime();

    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(PositionOf(a).x, -0.1f, kTolerance);
}

TEST_F(PhysicsSystemTest, PairTouchingAgainWithinQuietPeriodIsNotReported) {
    Entity* a = AddCircle("a", {0, 0});
    Entity* b = AddCircle("b", {0.5f, 0});
    stage.StepPhysicsTime();
    ASSERT_EQ(log.size(), 3u);

    // Apart for five steps, then in contact again 48 ms after the report.
    Reset(b, {5, 0});
    for (int step = 0; step < 5; ++step) {
        stage.StepPhysicsTime();
    }
    Reset(b, {0.5f, 0});
    // The entry is 48 ms old here, still inside the 104 ms quiet period.
    stage.StepPhysicsTime();
    EXPECT_EQ(log.size(), 3u);

    // Apart again until the entry has aged out.
    Reset(b, {5, 0});
    // The touching step and six more steps bring the entry to 104 ms.
    for (int step = 0; step < 6; ++step) {
        stage.StepPhysicsTime();
    }
    EXPECT_FALSE(physics.HaveCollidedRecently(a, b));
    Reset(a, {0, 0});
    Reset(b, {0.5f, 0});
    stage.StepPhysicsTime();
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(PhysicsSystemTest, EveryOverlappingPairIsReportedInDiscoveryOrder) {
    AddCircle("a", {-0.8f, 0});
    AddCircle("b", {0, 0});
    AddCircle("c", {0, 0.8f});

    stage.StepPhysicsTime();

    // Pairs are reported in the order separation finds them, a b and then b c; a and c do not
    // overlap.
    EXPECT_EQ(log, (std::vector<std::string>{"signal a b", "signal b a", "handler a b",
                                             "signal b c", "signal c b", "handler b c"}));
}

TEST_F(PhysicsSystemTest, PairRegisteredTwiceStaysRecentUntilItsLaterEntryAgesOut) {
    Entity* a = AddCircle("a", {0, 0});
    Entity* b = AddCircle("b", {5, 0});
    physics.RegisterCollision(a, b);
    for (int step = 0; step < 6; ++step) {
        physics.UpdateCollisionRegistry();
    }
    // Adds a second entry aged 0 while the first is already at 48 ms.
    physics.RegisterCollision(b, a);

    // The first entry goes at 104 ms, the second six steps later.
    for (int step = 0; step < 7; ++step) {
        physics.UpdateCollisionRegistry();
    }
    EXPECT_TRUE(physics.HaveCollidedRecently(a, b));
    for (int step = 0; step < 6; ++step) {
        physics.UpdateCollisionRegistry();
    }
    EXPECT_FALSE(physics.HaveCollidedRecently(a, b));
}

TEST_F(PhysicsSystemTest, CrowdIsReportedInTheOrderOfEveryPair) {
    std::vector<CollisionCircle> circles;
    for (int k = 0; k < 64; ++k) {
        // An 8 × 8 grid 0.6 apart overlaps along rows, columns and diagonals, since 0.6 × 1.414 ≈
        // 0.85 is under 0.9.
        const lumo::Vector2 position(0.6f * static_cast<float>(k % 8),
                                     0.6f * static_cast<float>(k / 8));
        AddCircle(std::to_string(k), position);
        circles.push_back({position, 0.45f, 1.0f});
    }
    std::vector<std::string> expected;
    // SeparateCirclesAllPairs also moves circles, which gives the expected positions; names are
    // indices, so its couples map straight to entity names.
    for (const CircleCouple& couple : SeparateCirclesAllPairs(circles)) {
        const std::string first = std::to_string(couple.first);
        const std::string second = std::to_string(couple.second);
        expected.push_back("signal " + first + " " + second);
        expected.push_back("signal " + second + " " + first);
        expected.push_back("handler " + first + " " + second);
    }

    stage.StepPhysicsTime();

    EXPECT_EQ(log, expected);
    const std::vector<Entity*> entities = stage.GetEntitiesWithComponent(COMPONENT_COLLISION);
    // Assumes the entities come back in the order they were added.
    for (std::size_t k = 0; k < circles.size(); ++k) {
        EXPECT_EQ(PositionOf(entities[k]), circles[k].position) << k;
    }
}
