/*
 * Builds the player's figure for one pose: a palette of materials, an outline colour and a list of
 * ellipsoids and round cones. Every position goes through a Rig made from the player's proportions
 * and the pose, so one pose moves all the parts together. BuildPlayerFigure fills the palette
 * first, then appends the shapes in the order limbs, body, cape, head.
 */
#include "player.h"

namespace assetgen {

namespace {

// The material list in BuildPlayerFigure is written in this same order, one entry per enumerator,
// so adding or moving an enumerator means changing that list in step.
enum e_PlayerMaterial {
    TUNIC,
    CAPE,
    SKIN,
    BOOTS,
    BELT,
    EYES,
    TROUSERS,
};

const Proportions _PLAYER_BODY{7.5f, 2.6f, 2.3f, 16.5f, 5.6f, 6.5f};

// Tunic and belt also take the lean, so the ellipsoids tilt with the upper body as well as moving
// with it.
void AddBody(Figure& figure, const Rig& rig) {
    const float lean = rig.GetLean();
    figure.shapes.push_back(
        Ellipsoid(rig.Upper({0.0f, 0.0f, 12.5f}), {5.2f, 6.2f, 6.0f}, TUNIC, lean));
    figure.shapes.push_back(
        Ellipsoid(rig.Upper({0.0f, 0.0f, 9.6f}), {5.5f, 6.5f, 1.4f}, BELT, lean));
}

void AddHead(Figure& figure, const Rig& rig) {
    figure.shapes.push_back(Ellipsoid(rig.Upper({1.2f, 0.0f, 22.0f}), {5.4f, 5.4f, 5.4f}, SKIN));
    figure.shapes.push_back(Ellipsoid(rig.Upper({-1.1f, 0.0f, 22.8f}), {5.7f, 5.7f, 5.7f}, CAPE));
    // The hood's drooping tip sticks out behind, so the back view is unmistakable too.
    figure.shapes.push_back(RoundCone(rig.Upper({-3.8f, 0.0f, 26.0f}), 2.2f,
                                      rig.Upper({-7.0f, 0.0f, 24.2f}), 0.8f, CAPE));
    // One eye for each side, mirrored across y.
    for (float side : {1.0f, -1.0f}) {
        figure.shapes.push_back(
            Ellipsoid(rig.Upper({5.9f, side * 1.9f, 22.4f}), {0.95f, 0.95f, 1.15f}, EYES));
    }
    figure.shapes.push_back(Ellipsoid(rig.Upper({6.6f, 0.0f, 20.9f}), {1.1f, 1.0f, 1.0f}, SKIN));
}

void AddCape(Figure& figure, const Rig& rig) {
    // The cape hangs from the shoulders and swings back about its top edge.
    const float swing = rig.GetLean() + 0.15f + 0.6f * rig.GetPose().flutter;
    const Vec3 top = rig.Upper({-4.2f, 0.0f, 19.0f});
    // The centre hangs 7 below the top edge; RotatedAboutY turns {0, 0, -7} into {-7 sin(swing),
    // 0, -7 cos(swing)}, so a positive swing moves the centre backwards along -x.
    const Vec3 centre = top + RotatedAboutY({0.0f, 0.0f, -7.0f}, swing);
    figure.shapes.push_back(Ellipsoid(centre, {1.0f, 6.0f, 8.0f}, CAPE, swing));
}

void AddLimbs(Figure& figure, const Rig& rig) {
    for (float side : {1.0f, -1.0f}) {
        const Vec3 ankle = rig.Ankle(side);
        // Legs run from the hip, which sinks with bob, to the ankle, which stays on the ground
        // line, so a bob shortens the legs instead of lifting the feet.
        figure.shapes.push_back(RoundCone(rig.Hip(side), 1.9f, ankle, 1.5f, TROUSERS));
        figure.shapes.push_back(
            Ellipsoid(ankle + Vec3{1.0f, 0.0f, -1.0f}, {2.6f, 1.6f, 1.3f}, BOOTS));
        const Vec3 hand = rig.Hand(side);
        figure.shapes.push_back(RoundCone(rig.Shoulder(side), 1.7f, hand, 1.4f, TUNIC));
        figure.shapes.push_back(Ellipsoid(hand, {1.6f, 1.6f, 1.6f}, SKIN));
    }
}

}  // namespace

Figure BuildPlayerFigure(const Pose& pose) {
    Figure figure;
    figure.materials = {
        {{1.0f, 0.58f, 0.16f, 1.0f}},              // TUNIC
        {{0.94f, 0.22f, 0.16f, 1.0f}},             // CAPE
        {{1.0f, 0.8f, 0.6f, 1.0f}},                // SKIN
        {{0.5f, 0.25f, 0.16f, 1.0f}},              // BOOTS
        {{1.0f, 0.88f, 0.3f, 1.0f}, false, true},  // BELT
        {{0.12f, 0.05f, 0.1f, 1.0f}, true},        // EYES
        {{0.66f, 0.32f, 0.18f, 1.0f}},             // TROUSERS
    };
    figure.outline = {0.2f, 0.06f, 0.05f, 1.0f};
    const Rig rig(_PLAYER_BODY, pose);
    AddLimbs(figure, rig);
    AddBody(figure, rig);
    AddCape(figure, rig);
    AddHead(figure, rig);
    return figure;
}

}  // namespace assetgen
