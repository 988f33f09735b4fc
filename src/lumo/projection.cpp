/*
 * Maps between ground coordinates and viewport pixels for a camera looking down from spatial.z.
 * Offsets from the camera are turned into the camera's axes and divided by the ground half-height
 * visible at the placement's height, which comes from the field of view. They are then multiplied
 * by the camera's scale and moved into the viewport's pixels. ScreenToWorldVector runs the same
 * steps backwards at height 0, and WorldToScreenVector reuses WorldToScreenSpatial with a Spatial
 * that holds only the position.
 */
#include "lumo/projection.h"

#include <cmath>

namespace lumo {

namespace {

// Width over height in pixels, e.g. 800 x 600 gives 1.333.
float AspectRatio(const Rectangle& viewport) {
    return static_cast<float>(viewport.size.x) / static_cast<float>(viewport.size.y);
}

// World units spanning half the view's height at the given height below the camera.
float ViewHalfHeight(const Camera& camera, float z) {
    // tan of half the vertical field of view times the camera's height above z, computed in
    // double; e.g. a 90° field of view with the camera 10 above z gives tan(45°) · 10 = 10.
    const double halfHeight = std::tan(static_cast<double>(camera.fieldOfView) / 2.0) *
                              (static_cast<double>(camera.spatial.z) - static_cast<double>(z));
    return static_cast<float>(halfHeight);
}

// From view units (the viewport's height is 1, its centre 0) to pixels.
Vector2 ViewToViewport(Vector2 view, const Rectangle& viewport) {
    // Scaling x by 1/aspect here and by the width below measures both axes in viewport heights:
    // for 800 x 600 at the origin, view x 0.25 becomes 0.1875, then 0.6875, then 550 px, which is
    // 150 px right of the centre 400, as the same y would be.
    view.x *= 1.0f / AspectRatio(viewport);
    view += 0.5f;
    view *= Vector2(static_cast<float>(viewport.size.x), static_cast<float>(viewport.size.y));
    view +=
        Vector2(static_cast<float>(viewport.position.x), static_cast<float>(viewport.position.y));
    return view;
}

Vector2 ViewportToView(Vector2 screen, const Rectangle& viewport) {
    screen -=
        Vector2(static_cast<float>(viewport.position.x), static_cast<float>(viewport.position.y));
    screen /= Vector2(static_cast<float>(viewport.size.x), static_cast<float>(viewport.size.y));
    screen -= Vector2(0.5f);
    // Undoes the x scaling of ViewToViewport, so the two functions invert each other for the same
    // viewport.
    screen /= Vector2(1.0f / AspectRatio(viewport), 1.0f);
    return screen;
}

}  // namespace

Vector2 WorldToScreenVector(const Vector2& world, const Rectangle& viewport, const Camera& camera) {
    Spatial ground;
    ground.position = world;
    return WorldToScreenSpatial(ground, viewport, camera).position;
}

Vector2 ScreenToWorldVector(const Vector2& screen, const Rectangle& viewport,
                            const Camera& camera) {
    Vector2 world = ViewportToView(screen, viewport);
    world /= camera.spatial.scale;
    world *= ViewHalfHeight(camera, 0.0f);
    world.Rotate(camera.spatial.rotation);
    world += camera.spatial.position;
    return world;
}

Spatial WorldToScreenSpatial(const Spatial& spatial, const Rectangle& viewport,
                             const Camera& camera) {
    Spatial result = spatial;
    result.position -= camera.spatial.position;
    result.position.Rotate(-camera.spatial.rotation);
    result.rotation -= camera.spatial.rotation;

    const float halfHeight = ViewHalfHeight(camera, spatial.z);
    result.position /= Vector2(halfHeight, halfHeight);
    result.position *= camera.spatial.scale;
    result.scale /= Vector2(halfHeight, halfHeight);

    result.position = ViewToViewport(result.position, viewport);
    const float aspect = AspectRatio(viewport);
    result.scale *=
        Vector2(static_cast<float>(viewport.size.x) / aspect, static_cast<float>(viewport.size.y));
    return result;
}

}  // namespace lumo
