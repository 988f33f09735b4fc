/*
 * Places a figure's joints from its body proportions and one pose. Upper-body points turn by the
 * lean about a pivot at hip height and sink by the bob, while the ankles stay on the ground line.
 */
#include "rig.h"

#include <algorithm>

namespace assetgen {

namespace {

Vec3 Blend(const Vec3& from, const Vec3& to, float t) {
    return from + (to - from) * t;
}

}  // namespace

Rig::Rig(const Proportions& proportions, const Pose& pose) : proportions(proportions), pose(pose) {}

// With lean 0 the point only drops by bob; otherwise its offset from the pivot turns about y
// first.
Vec3 Rig::Upper(const Vec3& upright) const {
    const Vec3 pivot{0.0f, 0.0f, proportions.hipHeight};
    const Vec3 sunk{0.0f, 0.0f, -pose.bob};
    return pivot + sunk + RotatedAboutY(upright - pivot, pose.lean);
}

Vec3 Rig::Hip(float side) const {
    return {0.0f, side * proportions.hipHalfWidth, proportions.hipHeight - pose.bob};
}

// Bob and lean are not applied, so the feet stay planted; side +1 puts the right foot stride
// ahead, and -1 puts the left foot as far behind.
Vec3 Rig::Ankle(float side) const {
    return {side * pose.stride, side * proportions.hipHalfWidth, proportions.ankleHeight};
}

Vec3 Rig::Shoulder(float side) const {
    return Upper({0.0f, side * proportions.shoulderHalfWidth, proportions.shoulderHeight});
}

Vec3 Rig::Hand(float side) const {
    const float width = proportions.shoulderHalfWidth;
    const float shoulder = proportions.shoulderHeight;
    const Vec3 hanging{side * pose.armSwing, side * (width + 1.2f), shoulder - proportions.armDrop};
    const Vec3 forward{6.0f, side * 2.5f, shoulder - 3.0f};
    const Vec3 back{-5.0f, side * (width + 0.5f), shoulder - 4.5f};
    const Vec3 raised{2.5f, side * (width + 2.5f), shoulder + 3.5f};
    // The sign of reach picks the target: 0.5 goes halfway to forward, -0.5 goes halfway to back.
    // Only flail is clamped to 0 … 1, and the blended point is then carried by Upper.
    const Vec3 reached = pose.reach >= 0.0f ? Blend(hanging, forward, pose.reach)
                                            : Blend(hanging, back, -pose.reach);
    return Upper(Blend(reached, raised, std::clamp(pose.flail, 0.0f, 1.0f)));
}

}  // namespace assetgen
