/*
 * Builds the defender figure from boxes and round cones placed through one Rig made from fixed
 * body proportions and the given pose. BuildDefenderFigure fills the material table, then each Add
 * function appends the shapes for one body part, reading joint positions and lean from that rig.
 * Each shape names its material by an e_DefenderMaterial value, which the renderer uses as an
 * index into the table.
 */
#include "defender.h"

#include <algorithm>
#include <cmath>

#include "raster.h"

namespace assetgen {

namespace {

// Each value is an index into the materials list built in BuildDefenderFigure, so the order here
// and the order there must match.
enum e_DefenderMaterial {
    PLATE,
    HELMET,
    SLIT,
    DARK_PLATE,
    TRIM,
    VISOR,
    SHAFT,
    BLADE,
};

const Proportions _DEFENDER_BODY{8.0f, 2.7f, 2.4f, 17.0f, 5.2f, 6.0f};

constexpr float _RADIANS_PER_DEGREE = 0.017453292f;
// Spear lengths are in model units along the spear from the right hand: the shaft reaches 7 back
// and 3.5 forward, and the blade adds 4, so butt to tip is 14.5.
constexpr float _SPEAR_AHEAD = 3.5f;
constexpr float _SPEAR_BEHIND = 7.0f;
constexpr float _BLADE_LENGTH = 4.0f;

// A box stretched between two points that differ only in x and z, like a leg seen from the side.
Shape BoxBetween(const Vec3& from, const Vec3& to, float halfForward, float halfSide,
                 int material) {
    // The half height is half the distance between the points, and atan2(x, z) is the tilt from
    // upright towards +x. For example, (0,0,0) to (0,0,8) gives tilt 0 and half height 4, while
    // (0,0,0) to (2,0,2) gives a quarter-pi tilt. A y difference still adds length but does not
    // turn the box.
    const Vec3 along = to - from;
    return Box((from + to) * 0.5f, {halfForward, halfSide, 0.5f * Length(along)}, 0.2f, material,
               std::atan2(along.x, along.z));
}

void AddTorso(Figure& figure, const Rig& rig) {
    const float lean = rig.GetLean();
    // Every torso box takes the rig's lean as its tilt, so all the torso pieces tip together.
    figure.shapes.push_back(
        Box(rig.Upper({0.0f, 0.0f, 15.2f}), {3.4f, 5.0f, 2.4f}, 0.3f, PLATE, lean));
    figure.shapes.push_back(
        Box(rig.Upper({0.0f, 0.0f, 11.8f}), {2.9f, 3.7f, 1.6f}, 0.2f, PLATE, lean));
    // A breastplate ridge gives the chest a keel, so the front reads even from the side.
    figure.shapes.push_back(
        Box(rig.Upper({2.8f, 0.0f, 14.6f}), {1.4f, 1.4f, 2.6f}, 0.1f, PLATE, lean, 0.785398f));
    figure.shapes.push_back(
        Box(rig.Upper({0.0f, 0.0f, 9.6f}), {3.1f, 4.1f, 1.0f}, 0.2f, DARK_PLATE, lean));
    figure.shapes.push_back(
        Box(rig.Upper({0.0f, 0.0f, 18.4f}), {2.0f, 2.4f, 0.8f}, 0.2f, DARK_PLATE, lean));
    for (float side : {1.0f, -1.0f}) {
        figure.shapes.push_back(
            Box(rig.Upper({0.0f, side * 5.6f, 17.6f}), {2.5f, 1.9f, 1.2f}, 0.2f, TRIM, lean));
    }
}

void AddHelmet(Figure& figure, const Rig& rig) {
    const float lean = rig.GetLean();
    figure.shapes.push_back(
        Box(rig.Upper({0.3f, 0.0f, 22.8f}), {3.0f, 3.0f, 3.0f}, 0.4f, HELMET, lean));
    figure.shapes.push_back(
        Box(rig.Upper({3.3f, 0.0f, 23.0f}), {0.3f, 2.5f, 0.9f}, 0.0f, SLIT, lean));
    for (float side : {1.0f, -1.0f}) {
        figure.shapes.push_back(
            Box(rig.Upper({3.45f, side * 1.3f, 23.0f}), {0.3f, 0.6f, 0.5f}, 0.0f, VISOR, lean));
    }
    // A fin over the helmet, rising towards the back.
    figure.shapes.push_back(
        Box(rig.Upper({-0.8f, 0.0f, 26.4f}), {3.4f, 0.7f, 1.1f}, 0.1f, TRIM, lean - 0.25f));
}

void AddLegs(Figure& figure, const Rig& rig) {
    for (float side : {1.0f, -1.0f}) {
        const Vec3 ankle = rig.Ankle(side);
        // The leg box runs from ankle to hip on the same side, following whatever positions the
        // rig gives. The foot sits 1.3 ahead of and 1.2 below the ankle.
        figure.shapes.push_back(BoxBetween(ankle, rig.Hip(side), 1.5f, 1.4f, DARK_PLATE));
        figure.shapes.push_back(
            Box(ankle + Vec3{1.3f, 0.0f, -1.2f}, {2.7f, 1.5f, 1.0f}, 0.2f, PLATE));
    }
}

// A tall shield on the left forearm, its flat side turned outwards.
void AddShield(Figure& figure, const Rig& rig) {
    // Side -1 is the figure's left hand, since +y is its right. The extra -1.4 in y moves the
    // shield further out on that side.
    const Vec3 centre = rig.Hand(-1.0f) + Vec3{0.6f, -1.4f, 0.8f};
    figure.shapes.push_back(Box(centre, {2.8f, 0.45f, 4.0f}, 0.3f, TRIM, rig.GetLean()));
    // The inner plate is smaller and 0.4 further out than the trim board, so it shows on the outer
    // face framed by TRIM.
    figure.shapes.push_back(
        Box(centre + Vec3{0.0f, -0.4f, 0.0f}, {2.0f, 0.4f, 3.2f}, 0.2f, PLATE, rig.GetLean()));
}

void AddArms(Figure& figure, const Rig& rig) {
    for (float side : {1.0f, -1.0f}) {
        const Vec3 hand = rig.Hand(side);
        figure.shapes.push_back(RoundCone(rig.Shoulder(side), 1.5f, hand, 1.2f, PLATE));
        figure.shapes.push_back(Box(hand, {1.3f, 1.3f, 1.3f}, 0.2f, DARK_PLATE));
    }
}

// Raised in guard, levelled in a thrust and flung up when knocked back.
float SpearElevation(const Pose& pose) {
    // Both pose values are clamped to 0..1 first. Reach picks the angle between 30 and 3 degrees,
    // and flail then blends that angle towards 80.
    const float levelled = Lerp(30.0f, 3.0f, std::clamp(pose.reach, 0.0f, 1.0f));
    return _RADIANS_PER_DEGREE * Lerp(levelled, 80.0f, std::clamp(pose.flail, 0.0f, 1.0f));
}

void AddSpear(Figure& figure, const Rig& rig) {
    const float elevation = SpearElevation(rig.GetPose());
    // Elevation 0 points along +x, the figure's forward direction, and larger values raise the tip
    // towards +z. Because y is 0, the spear stays in the forward vertical plane.
    const Vec3 direction{std::cos(elevation), 0.0f, std::sin(elevation)};
    const Vec3 hand = rig.Hand(1.0f);
    const Vec3 bladeBase = hand + direction * _SPEAR_AHEAD;
    figure.shapes.push_back(
        RoundCone(hand - direction * _SPEAR_BEHIND, 0.75f, bladeBase, 0.75f, SHAFT));
    figure.shapes.push_back(
        RoundCone(bladeBase, 1.8f, bladeBase + direction * _BLADE_LENGTH, 0.1f, BLADE));
}

}  // namespace

Figure BuildDefenderFigure(const Pose& pose) {
    Figure figure;
    // Each entry holds a colour, then emissive, then shiny. SLIT and VISOR keep their colour in
    // shadow, and the shiny entries can take the near-white highlight.
    figure.materials = {
        {{0.42f, 0.6f, 0.94f, 1.0f}, false, true},   // PLATE
        {{0.7f, 0.8f, 1.0f, 1.0f}, false, true},     // HELMET
        {{0.06f, 0.07f, 0.16f, 1.0f}, true},         // SLIT
        {{0.24f, 0.31f, 0.56f, 1.0f}},               // DARK_PLATE
        {{0.36f, 0.88f, 0.86f, 1.0f}, false, true},  // TRIM
        {{0.55f, 1.0f, 1.0f, 1.0f}, true},           // VISOR
        {{0.98f, 0.82f, 0.42f, 1.0f}},               // SHAFT
        {{0.9f, 0.97f, 1.0f, 1.0f}, false, true},    // BLADE
    };
    figure.outline = {0.05f, 0.07f, 0.2f, 1.0f};
    // The same rig feeds every Add call, so all the parts share one pose and lean.
    const Rig rig(_DEFENDER_BODY, pose);
    AddLegs(figure, rig);
    AddTorso(figure, rig);
    AddArms(figure, rig);
    AddHelmet(figure, rig);
    AddSpear(figure, rig);
    AddShield(figure, rig);
    return figure;
}

}  // namespace assetgen
