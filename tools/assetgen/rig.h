#pragma once

#include "vec.h"

namespace assetgen {

// How a figure holds itself in one picture of its sheet; lengths in figure units.
struct Pose {
    float stride = 0.0f;    // how far the right foot is ahead; the left foot is as far behind
    float bob = 0.0f;       // how far the hips sink
    float lean = 0.0f;      // radians the upper body tips forwards (negative: backwards)
    float armSwing = 0.0f;  // how far the right hand swings ahead; the left swings the other way
    float reach = 0.0f;     // 1: both hands thrust forwards, -1: both swept back
    float flail = 0.0f;     // 1: arms thrown up, as when knocked off balance
    float flutter = 0.0f;   // 1: loose cloth blown straight back
};

// Body measurements of one kind of figure, standing upright.
struct Proportions {
    float hipHeight;
    float hipHalfWidth;
    float ankleHeight;
    float shoulderHeight;
    float shoulderHalfWidth;
    float armDrop;  // how far below the shoulder a hanging hand is
};

// The joints of a posed figure, in the figure's frame (x forward, y right, z up).
class Rig {
public:
    Rig(const Proportions& proportions, const Pose& pose);

    // Moves a point given on the upright upper body to where the pose's lean and bob carry it.
    Vec3 Upper(const Vec3& upright) const;
    float GetLean() const { return pose.lean; }
    const Pose& GetPose() const { return pose; }

    Vec3 Hip(float side) const;       // side +1: right, -1: left
    Vec3 Ankle(float side) const;     // on the ground line of the foot
    Vec3 Shoulder(float side) const;  // already carried by the lean
    Vec3 Hand(float side) const;      // already carried by the lean

private:
    Proportions proportions;
    Pose pose;
};

}  // namespace assetgen
