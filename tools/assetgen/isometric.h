#pragma once

#include "vec.h"

namespace assetgen {

// The game draws the ground at 20 pixels per metre before its camera halves the height.
constexpr float _PIXELS_PER_METER = 20.0f;

// Pixel offset from the picture's centre (y down) at which the ground point `metres` appears.
Vec2 GroundToPicture(const Vec2& metres);
// The ground point, in metres, shown at a pixel offset from the picture's centre.
Vec2 PictureToGround(const Vec2& pixels);

// The game's camera as an orthographic view of 3D space (z up, any unit): turned an eighth of a
// turn and looking down at 30 degrees, which is what halves the ground's height on screen.
struct IsometricView {
    Vec3 right;  // one unit to the right on screen
    Vec3 up;     // one unit up on screen
    Vec3 toEye;  // from the scene towards the viewer
};
IsometricView GetIsometricView();

}  // namespace assetgen
