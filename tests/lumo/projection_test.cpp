/*
 * Checks the mapping between world metres and viewport pixels. WorldToScreenSpatial turns a
 * placement's position, height, scale and rotation into screen terms through a Camera with a
 * position, height, turn, scale and field of view. WorldToScreenVector maps a ground point, and
 * ScreenToWorldVector maps a pixel back to the ground. With an unturned camera, world x and y go
 * right and down on screen; each case checks worked pixel numbers.
 */
#include "lumo/projection.h"

#include "lumo/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pixels are compared to a thousandth, and metres after a round trip to a ten-thousandth.
const float kPixelTolerance = 1e-3f;
const float kMetreTolerance = 1e-4f;

// The minigame's view: 320 x 180 pixels, a right-angle field of view and a camera 9 m high, so
// that the ground shows 20 pixels per metre.
lumo::Camera MakeCamera(lumo::Vector2 position = lumo::Vector2(0.0f, 0.0f), float rotation = 0.0f,
                        lumo::Vector2 scale = lumo::Vector2(1.0f, 1.0f)) {
    lumo::Camera camera;
    camera.spatial.position = position;
    camera.spatial.z = 9.0f;
    camera.spatial.rotation = rotation;
    camera.spatial.scale = scale;
    camera.fieldOfView = lumo::_PI / 2;
    return camera;
}

lumo::Spatial Placement(lumo::Vector2 position, float z = 0.0f,
                        lumo::Vector2 scale = lumo::Vector2(1.0f, 1.0f), float rotation = 0.0f) {
    lumo::Spatial spatial;
    spatial.position = position;
    spatial.z = z;
    spatial.scale = scale;
    spatial.rotation = rotation;
    return spatial;
}

void ExpectNear(const lumo::Vector2& actual, const lumo::Vector2& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
}

// Its centre is (160, 90); an offset viewport moves the centre by its corner.
const lumo::Rectangle kViewport(0, 0, 320, 180);

TEST(Projection, CameraPositionLandsOnTheViewportCentre) {
    const lumo::Rectangle offsetViewport(10, 20, 320, 180);
    const lumo::Camera camera =
        MakeCamera(lumo::Vector2(3.0f, -2.0f), 0.7f, lumo::Vector2(1.0f, 0.5f));
    const lumo::Spatial screen =
        lumo::WorldToScreenSpatial(Placement(lumo::Vector2(3.0f, -2.0f)), offsetViewport, camera);
    // The camera's own position lands on the centre whatever its turn and scale: (10 + 160, 20 +
    // 90) = (170, 110). The unturned placement appears turned by minus the camera's 0.7.
    ExpectNear(screen.position, lumo::Vector2(170.0f, 110.0f), kPixelTolerance);
    EXPECT_NEAR(screen.rotation, -0.7f, 1e-6f);
}

TEST(Projection, GroundShowsTwentyPixelsPerMetre) {
    const lumo::Spatial screen = lumo::WorldToScreenSpatial(
        Placement(lumo::Vector2(1.0f, 2.0f), 0.0f, lumo::Vector2(1.6f, -0.8f)), kViewport,
        MakeCamera());
    // (1, 2) m moves 20 and 40 pixels from (160, 90). A scale of 1.6 becomes 1.6 × 20 = 32 pixels,
    // and the negative y scale keeps its sign.
    ExpectNear(screen.position, lumo::Vector2(180.0f, 130.0f), kPixelTolerance);
    // A sprite of 32 x 16 texels at 20 pixels per metre keeps its size; mirroring survives.
    ExpectNear(screen.scale, lumo::Vector2(32.0f, -16.0f), kPixelTolerance);
}

TEST(Projection, CameraScaleMovesPositionsButKeepsSizes) {
    const lumo::Spatial screen = lumo::WorldToScreenSpatial(
        Placement(lumo::Vector2(1.0f, 2.0f), 0.0f, lumo::Vector2(1.6f, 1.6f)), kViewport,
        MakeCamera(lumo::Vector2(0.0f, 0.0f), 0.0f, lumo::Vector2(2.0f, 0.5f)));
    // Camera scale (2, 0.5) stretches offsets only: x = 160 + 2 × 20 and y = 90 + 0.5 × 40, while
    // a scale of 1.6 still becomes 32.
    ExpectNear(screen.position, lumo::Vector2(200.0f, 110.0f), kPixelTolerance);
    ExpectNear(screen.scale, lumo::Vector2(32.0f, 32.0f), kPixelTolerance);
}

TEST(Projection, RaisedPlacementIsNearerTheCamera) {
    // Half-way up to the camera everything looks twice as far from the centre and twice as big.
    const lumo::Spatial screen = lumo::WorldToScreenSpatial(
        Placement(lumo::Vector2(1.0f, 0.0f), 4.5f, lumo::Vector2(1.6f, 1.6f)), kViewport,
        MakeCamera());
    // Doubled magnification gives x = 160 + 2 × 20 and y = 90, and a scale of 1.6 × 20 × 2 = 64.
    ExpectNear(screen.position, lumo::Vector2(200.0f, 90.0f), kPixelTolerance);
    ExpectNear(screen.scale, lumo::Vector2(64.0f, 64.0f), kPixelTolerance);
}

TEST(Projection, IsometricCameraPutsTheDiagonalStraightBelow) {
    const lumo::Camera camera =
        MakeCamera(lumo::Vector2(5.0f, 5.0f), -lumo::_PI / 4, lumo::Vector2(1.0f, 0.5f));
    const lumo::Spatial screen = lumo::WorldToScreenSpatial(
        Placement(lumo::Vector2(6.0f, 6.0f), 0.0f, lumo::Vector2(1.0f, 1.0f), -lumo::_PI / 4),
        kViewport, camera);
    // (1, 1) is sqrt(2) m along the screen's downward axis, squashed by half.
    ExpectNear(screen.position, lumo::Vector2(160.0f, 90.0f + 20.0f * std::sqrt(2.0f) * 0.5f),
               kPixelTolerance);
    // A placement turned like the camera stands upright on screen.
    EXPECT_NEAR(screen.rotation, 0.0f, 1e-6f);
}

TEST(Projection, WorldToScreenVectorMatchesTheGroundPlacement) {
    const lumo::Camera camera =
        MakeCamera(lumo::Vector2(1.0f, -3.0f), 0.4f, lumo::Vector2(1.5f, 0.5f));
    const lumo::Vector2 world(-2.5f, 4.0f);
    // At height 0, the vector mapping must agree with the full placement mapping, even for a
    // turned, unevenly scaled camera.
    ExpectNear(lumo::WorldToScreenVector(world, kViewport, camera),
               lumo::WorldToScreenSpatial(Placement(world), kViewport, camera).position,
               kPixelTolerance);
}

TEST(Projection, ScreenToWorldVectorUndoesWorldToScreenVector) {
    const lumo::Camera cameras[] = {
        MakeCamera(),
        MakeCamera(lumo::Vector2(2.0f, -1.0f), -lumo::_PI / 4, lumo::Vector2(1.0f, 0.5f)),
        MakeCamera(lumo::Vector2(-7.0f, 3.5f), 2.5f, lumo::Vector2(0.3f, 2.0f)),
    };
    const lumo::Rectangle viewports[] = {kViewport, lumo::Rectangle(16, 4, 1280, 720),
                                         lumo::Rectangle(0, 0, 100, 300)};
    const lumo::Vector2 points[] = {lumo::Vector2(0.0f, 0.0f), lumo::Vector2(16.0f, 0.0f),
                                    lumo::Vector2(-3.25f, 7.5f), lumo::Vector2(-12.0f, -9.0f)};
    // Three cameras, three viewports and four points give 36 round trips, covering turns, uneven
    // scales and off-origin viewports; each must come back within a ten-thousandth of a metre.
    for (const lumo::Camera& camera : cameras) {
        for (const lumo::Rectangle& viewport : viewports) {
            for (const lumo::Vector2& point : points) {
                const lumo::Vector2 screen = lumo::WorldToScreenVector(point, viewport, camera);
                ExpectNear(lumo::ScreenToWorldVector(screen, viewport, camera), point,
                           kMetreTolerance);
            }
        }
    }
}

}  // namespace
