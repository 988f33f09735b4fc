#include "characters.h"

#include <array>
#include <optional>

#include "defender.h"
#include "figure.h"
#include "player.h"
#include "rig.h"

namespace assetgen {

namespace {

constexpr int _COLUMNS = 16;
constexpr int _ROWS = 8;
constexpr float _EIGHTH_TURN = 0.7853982f;

// One pose per kind of picture; each figure moves in its own way.
struct PoseSet {
    Pose standing;
    Pose rightFootAhead;
    Pose leftFootAhead;
    Pose lunge;
    Pose knockedBack;
};

// Fields: stride, bob, lean, armSwing, reach, flail, flutter.
const PoseSet _PLAYER_POSES{
    {},                                             // standing
    {3.5f, 0.6f, 0.06f, -2.5f, 0.0f, 0.0f, 0.25f},  // right foot ahead
    {-3.5f, 0.6f, 0.06f, 2.5f, 0.0f, 0.0f, 0.25f},  // left foot ahead
    {4.5f, 1.5f, 0.45f, 0.0f, -1.0f, 0.0f, 1.0f},   // lunge, arms swept back, cape flying
    {-2.0f, 0.4f, -0.4f, 0.0f, 0.0f, 1.0f, 0.0f},   // knocked back
};

// Defenders stand guard with the spear half levelled and the shield forward.
const PoseSet _DEFENDER_POSES{
    {0.0f, 0.0f, 0.0f, 0.0f, 0.35f, 0.0f, 0.0f},    // standing
    {3.5f, 0.6f, 0.05f, -1.0f, 0.35f, 0.0f, 0.0f},  // right foot ahead
    {-3.5f, 0.6f, 0.05f, 1.0f, 0.35f, 0.0f, 0.0f},  // left foot ahead
    {4.5f, 1.5f, 0.35f, 0.0f, 1.0f, 0.0f, 0.0f},    // lunge, spear thrust
    {-2.0f, 0.4f, -0.4f, 0.0f, 0.0f, 1.0f, 0.0f},   // knocked back
};

// The game shows columns 0, 2, 3, 5 and 7; column 1 repeats the standing pose, 4 the lunge and 6
// the knock-back, and the unused columns from 8 on stay empty.
std::array<std::optional<Pose>, _COLUMNS> PosesByColumn(const PoseSet& poses) {
    return {poses.standing, poses.standing, poses.rightFootAhead, poses.leftFootAhead,
            poses.lunge,    poses.lunge,    poses.knockedBack,    poses.knockedBack};
}

Figure BuildFigure(e_Figure figure, const Pose& pose) {
    return figure == e_Figure::FIGURE_PLAYER ? BuildPlayerFigure(pose) : BuildDefenderFigure(pose);
}

const PoseSet& GetPoses(e_Figure figure) {
    return figure == e_Figure::FIGURE_PLAYER ? _PLAYER_POSES : _DEFENDER_POSES;
}

void DrawColumn(Canvas& sheet, e_Figure kind, const Pose& pose, int column) {
    const Figure figure = BuildFigure(kind, pose);
    for (int row = 0; row < _ROWS; ++row) {
        const float facing = static_cast<float>(row + 1) * _EIGHTH_TURN;
        RenderFigure(figure, facing, sheet, column * _FIGURE_CELL_SIZE, row * _FIGURE_CELL_SIZE);
    }
}

}  // namespace

Canvas DrawCharacterSheet(e_Figure figure) {
    Canvas sheet(_COLUMNS * _FIGURE_CELL_SIZE, _ROWS * _FIGURE_CELL_SIZE);
    const auto poses = PosesByColumn(GetPoses(figure));
    for (int column = 0; column < _COLUMNS; ++column) {
        if (poses[column]) {
            DrawColumn(sheet, figure, *poses[column], column);
        }
    }
    return sheet;
}

}  // namespace assetgen
