/*
 * Tests Spatial, a 2-D placement with position, height z, rotation and scale, and its composition
 * with a parent through *=. It also tests SpatialNode, whose derived placement follows parent
 * pointers up to the root, and the Camera defaults. Results are compared component by component
 * within _TOLERANCE, because quarter turns through float trigonometry are not exact.
 */
#include "lumo/spatial.h"

#include "lumo/angles.h"

#include <gtest/gtest.h>

namespace {

using lumo::Spatial;
using lumo::SpatialNode;
using lumo::Vector2;

// An absolute tolerance per component, small enough to catch a wrong sign or order yet above float
// rounding at these magnitudes.
constexpr float _TOLERANCE = 1e-5f;
using lumo::_PI;

Spatial MakeSpatial(Vector2 position, float z, float rotation, Vector2 scale) {
    Spatial spatial;
    spatial.position = position;
    spatial.z = z;
    spatial.rotation = rotation;
    spatial.scale = scale;
    return spatial;
}

void ExpectNear(const Spatial& expected, const Spatial& actual) {
    EXPECT_NEAR(expected.position.x, actual.position.x, _TOLERANCE);
    EXPECT_NEAR(expected.position.y, actual.position.y, _TOLERANCE);
    EXPECT_NEAR(expected.z, actual.z, _TOLERANCE);
    EXPECT_NEAR(expected.rotation, actual.rotation, _TOLERANCE);
    EXPECT_NEAR(expected.scale.x, actual.scale.x, _TOLERANCE);
    EXPECT_NEAR(expected.scale.y, actual.scale.y, _TOLERANCE);
}

TEST(Spatial, DefaultIsTheIdentityPlacement) {
    const Spatial spatial;
    EXPECT_EQ(Vector2(0.0f, 0.0f), spatial.position);
    EXPECT_EQ(0.0f, spatial.z);
    EXPECT_EQ(0.0f, spatial.rotation);
    EXPECT_EQ(Vector2(1.0f, 1.0f), spatial.scale);
}

TEST(Spatial, ComposingWithAParentScalesRotatesThenMoves) {
    struct Case {
        Spatial child;
        Spatial parent;
        Spatial expected;
    };
    // First case: child (1, 0) scaled by 2 gives (2, 0), a quarter turn gives (0, 2), and the move
    // gives (10, 2). Rotations add and scales multiply. Second case: (1, 1) scaled by (3, 1) gives
    // (3, 1), which turns to (-1, 3), and z is 0.5 + 2. The identity parent of the third case
    // leaves the child unchanged.
    const Case cases[] = {
        {MakeSpatial({1.0f, 0.0f}, 0.0f, 0.0f, {1.0f, 1.0f}),
         MakeSpatial({10.0f, 0.0f}, 0.0f, _PI / 2.0f, {2.0f, 2.0f}),
         MakeSpatial({10.0f, 2.0f}, 0.0f, _PI / 2.0f, {2.0f, 2.0f})},
        // A non-uniform scale shows that scaling comes before the rotation.
        {MakeSpatial({1.0f, 1.0f}, 0.5f, 0.25f, {1.0f, -1.0f}),
         MakeSpatial({0.0f, 0.0f}, 2.0f, _PI / 2.0f, {3.0f, 1.0f}),
         MakeSpatial({-1.0f, 3.0f}, 2.5f, 0.25f + _PI / 2.0f, {3.0f, -1.0f})},
        {MakeSpatial({4.0f, -2.0f}, 1.0f, 1.0f, {2.0f, 3.0f}), Spatial(),
         MakeSpatial({4.0f, -2.0f}, 1.0f, 1.0f, {2.0f, 3.0f})},
    };
    for (const Case& c : cases) {
        Spatial composed = c.child;
        // The right operand of *= is the parent; the child is composed into it in place.
        composed *= c.parent;
        ExpectNear(c.expected, composed);
    }
}

TEST(SpatialNode, DerivedSpatialComposesUpToTheRoot) {
    SpatialNode root;
    root.spatial = MakeSpatial({10.0f, 0.0f}, 1.0f, _PI / 2.0f, {2.0f, 2.0f});
    SpatialNode middle;
    middle.parent = &root;
    middle.spatial = MakeSpatial({1.0f, 0.0f}, 1.0f, 0.0f, {1.0f, 1.0f});
    SpatialNode leaf;
    leaf.parent = &middle;
    leaf.spatial = MakeSpatial({0.0f, 1.0f}, 1.0f, 0.0f, {1.0f, 1.0f});

    // The expectation is built by hand bottom-up, middle into root and then leaf into that, so
    // GetDerivedSpatial must compose in the same order.
    Spatial middleInWorld = middle.spatial;
    middleInWorld *= root.spatial;
    Spatial expected = leaf.spatial;
    expected *= middleInWorld;
    ExpectNear(expected, leaf.GetDerivedSpatial());
    // Leaf (0, 1) plus middle (1, 0) gives (1, 1). Scaled by 2 it becomes (2, 2), turned a quarter
    // it becomes (-2, 2), and moved by (10, 0) it becomes (8, 2). The z values add as 1 + 1 + 1 =
    // 3.
    ExpectNear(MakeSpatial({8.0f, 2.0f}, 3.0f, _PI / 2.0f, {2.0f, 2.0f}), leaf.GetDerivedSpatial());
}

TEST(SpatialNode, WithoutParentIsItsOwnPlacement) {
    SpatialNode node;
    EXPECT_EQ(nullptr, node.parent);
    node.spatial = MakeSpatial({1.0f, 2.0f}, 3.0f, 4.0f, {5.0f, 6.0f});
    ExpectNear(node.spatial, node.GetDerivedSpatial());
}

TEST(Camera, DefaultLooksFromTheOriginWithAnEighthTurnFieldOfView) {
    const lumo::Camera camera;
    ExpectNear(Spatial(), camera.spatial);
    EXPECT_FLOAT_EQ(_PI / 4.0f, camera.fieldOfView);
}

}  // namespace
