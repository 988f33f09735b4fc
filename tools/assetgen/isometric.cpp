/*
 * Converts between ground metres and picture pixels for the game's camera, and builds that
 * camera's 3D view axes. GroundToPicture turns the ground an eighth turn, scales it to pixels and
 * halves its height. PictureToGround undoes these steps, so ground (1, 0) maps to about (14.14,
 * 7.07) and back.
 */
#include "isometric.h"

#include <cmath>

namespace assetgen {

namespace {

const float _SQRT_HALF = std::sqrt(0.5f);
// The sine of the camera's 30-degree look-down angle: the ground's on-screen height factor.
constexpr float _GROUND_SQUASH = 0.5f;

}  // namespace

Vec2 GroundToPicture(const Vec2& metres) {
    return {_PIXELS_PER_METER * (metres.x - metres.y) * _SQRT_HALF,
            _PIXELS_PER_METER * _GROUND_SQUASH * (metres.x + metres.y) * _SQRT_HALF};
}

Vec2 PictureToGround(const Vec2& pixels) {
    const float difference = pixels.x / (_PIXELS_PER_METER * _SQRT_HALF);
    const float sum = pixels.y / (_PIXELS_PER_METER * _GROUND_SQUASH * _SQRT_HALF);
    return {0.5f * (sum + difference), 0.5f * (sum - difference)};
}

IsometricView GetIsometricView() {
    // asin(0.5) is the 30-degree look-down, which keeps up and toEye perpendicular.
    const float lookDown = std::asin(_GROUND_SQUASH);
    const Vec3 towardsViewer{_SQRT_HALF, _SQRT_HALF, 0.0f};
    const Vec3 vertical{0.0f, 0.0f, 1.0f};
    return {Vec3{_SQRT_HALF, -_SQRT_HALF, 0.0f},
            towardsViewer * -std::sin(lookDown) + vertical * std::cos(lookDown),
            towardsViewer * std::cos(lookDown) + vertical * std::sin(lookDown)};
}

}  // namespace assetgen
