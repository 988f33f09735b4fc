#include "characters.h"

#include <array>
#include <optional>

#include "defender.h"
#include "figure.h"
#include "player.h"
#include "rig.h"

namespace assetgen {

namespace {

constexpr int _CELL_SIZE = 32;
constexpr int _COLUMNS = 16;
constexpr int _ROWS = 8;
constexpr float _EIGHTH_TURN = 0.7853982f;

// One pose per kind of picture; each figure moves in its own way.
struct PoseSet {
    Pose standing;
    Pose stepLeft;
    Pose stepRight;
    Pose lunge;
    Pose knockedBack;
};

const PoseSet _PLAYER_POSES{
    {},
    {3.5f, 0.6f, 0.06f, -2.5f, 0.0f, 0.0f, 0.25f},
    {-3.5f, 0.6f, 0.06f, 2.5f, 0.0f, 0.0f, 0.25f},
    {4.5f, 1.5f, 0.45f, 0.0f, -1.0f, 0.0f, 1.0f},
    {-2.0f, 0.4f, -0.4f, 0.0f, 0.0f, 1.0f, 0.0f},
};

// Defenders stand guard with the spear half levelled and the shield forward.
const PoseSet _DEFENDER_POSES{
    {0.0f, 0.0f, 0.0f, 0.0f, 0.35f, 0.0f, 0.0f},   {3.5f, 0.6f, 0.05f, -1.0f, 0.35f, 0.0f, 0.0f},
    {-3.5f, 0.6f, 0.05f, 1.0f, 0.35f, 0.0f, 0.0f}, {4.5f, 1.5f, 0.35f, 0.0f, 1.0f, 0.0f, 0.0f},
    {-2.0f, 0.4f, -0.4f, 0.0f, 0.0f, 1.0f, 0.0f},
};

// The game shows columns 0, 2, 3, 5 and 7; the columns between repeat the nearest of those, and
// the unused columns from 8 on stay empty.
std::array<std::optional<Pose>, _COLUMNS> PosesByColumn(const PoseSet& poses) {
    return {poses.standing, poses.standing, poses.stepLeft,    poses.stepRight,
            poses.lunge,    poses.lunge,    poses.knockedBack, poses.knockedBack};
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
        RenderFigure(figure, facing, sheet, column * _CELL_SIZE, row * _CELL_SIZE);
    }
}

}  // namespace

Canvas DrawCharacterSheet(e_Figure figure) {
    Canvas sheet(_COLUMNS * _CELL_SIZE, _ROWS * _CELL_SIZE);
    const auto poses = PosesByColumn(GetPoses(figure));
    for (int column = 0; column < _COLUMNS; ++column) {
        if (poses[column]) {
            DrawColumn(sheet, figure, *poses[column], column);
        }
    }
    return sheet;
}

}  // namespace assetgen
