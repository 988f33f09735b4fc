/*
 * Paints the arena floor by sampling a grid of points in each pixel, mapping each point through
 * PictureToGround to metres from the arena centre, and colouring it by its radius. Going outwards,
 * the bands are the goal, a white ring, the checkered tiled field with guide rings, the white rim,
 * a dark line, and a striped kerb apron that fades out. Tile shading and stone grain come from a
 * fixed hash, so the output is the same on every run.
 */
#include "floor.h"

#include <cmath>
#include <cstdint>

#include "isometric.h"

namespace assetgen {

namespace {

constexpr int _FLOOR_WIDTH = 720;
constexpr int _FLOOR_HEIGHT = 360;
constexpr int _SUBSAMPLES_PER_AXIS = 4;

// Radii in metres; the game ends a round beyond the rim and wins it inside the goal.
constexpr float _ARENA_RADIUS = 16.0f;
constexpr float _GOAL_RADIUS = 0.75f;
constexpr float _RIM_BAND = 0.3f;
constexpr float _RIM_EDGE = 0.12f;
constexpr float _APRON_FADE_START = 17.2f;
constexpr float _APRON_FADE_END = 17.95f;
constexpr float _TILE_SIZE = 2.0f;
constexpr float _GROUT_WIDTH = 0.07f;
constexpr float _GRAIN_SIZE = 0.25f;
constexpr float _GUIDE_RING_SPACING = 4.0f;
constexpr float _GUIDE_RING_WIDTH = 0.1f;
// The kerb stripes alternate around the circle, and each block spans 360 / 72 = 5 degrees.
constexpr int _KERB_BLOCKS = 72;

const Rgba _SAND{0.92f, 0.87f, 0.76f, 1.0f};
const Rgba _PALE_SLATE{0.79f, 0.82f, 0.86f, 1.0f};
const Rgba _GROUT{0.56f, 0.53f, 0.52f, 1.0f};
const Rgba _RIM_WHITE{0.99f, 0.98f, 0.94f, 1.0f};
const Rgba _RIM_LINE{0.22f, 0.18f, 0.22f, 1.0f};
const Rgba _KERB_CREAM{0.86f, 0.80f, 0.70f, 1.0f};
const Rgba _KERB_CLAY{0.84f, 0.52f, 0.42f, 1.0f};
const Rgba _GOAL_GOLD{1.0f, 0.83f, 0.30f, 1.0f};
const Rgba _GOAL_CORE{1.0f, 0.95f, 0.62f, 1.0f};
const Rgba _GOAL_LINE{0.36f, 0.24f, 0.12f, 1.0f};

// A fixed integer hash (a murmur-style finaliser), so the stone grain is the same on every run.
float HashToUnit(int32_t a, int32_t b, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(a) * 0x8da6b343u ^ static_cast<uint32_t>(b) * 0xd8163841u;
    h ^= seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // The top 24 bits divided by 2^24 give a value from 0 up to just under 1. The seed separates
    // the streams: 1 for tile shade, 2 for field grain and 3 for apron grain.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

int32_t CellIndex(float coordinate, float cellSize) {
    // Floor is used rather than truncation, so -0.1 m in 2 m cells is cell -1, not cell 0. With
    // truncation, the cells on either side of an axis would be twice as wide.
    return static_cast<int32_t>(std::floor(coordinate / cellSize));
}

// Distance to the nearest line of a grid of the given spacing.
float DistanceToGridLine(float coordinate, float spacing) {
    // within lies in [0, spacing) even for negative input. For example, -0.5 with spacing 2 gives
    // within 1.5, so the distance is min(1.5, 0.5) = 0.5.
    const float within = coordinate - spacing * std::floor(coordinate / spacing);
    return std::fmin(within, spacing - within);
}

// Grain following the world grid: each small square of stone is a little lighter or darker.
Rgba WithGrain(const Rgba& color, const Vec2& ground, uint32_t seed, float amount) {
    const float grain =
        HashToUnit(CellIndex(ground.x, _GRAIN_SIZE), CellIndex(ground.y, _GRAIN_SIZE), seed);
    // With amount 0.05, the factor ranges from 0.975 to 1.025.
    return Scaled(color, 1.0f + amount * (grain - 0.5f));
}

Rgba TileColor(const Vec2& ground) {
    const int32_t column = CellIndex(ground.x, _TILE_SIZE);
    const int32_t row = CellIndex(ground.y, _TILE_SIZE);
    // The parity of column + row makes the checkerboard, and & 1 still works below zero because -1
    // & 1 is 1. Tile shade then varies each tile by up to 3 percent either way.
    const Rgba& base = ((column + row) & 1) == 0 ? _SAND : _PALE_SLATE;
    const float tileShade = 1.0f + 0.06f * (HashToUnit(column, row, 1u) - 0.5f);
    const Rgba stone = WithGrain(Scaled(base, tileShade), ground, 2u, 0.05f);
    const float groutDistance = std::fmin(DistanceToGridLine(ground.x, _TILE_SIZE),
                                          DistanceToGridLine(ground.y, _TILE_SIZE));
    // Points within 0.035 m of a tile line, which is half the grout width, become grout.
    return groutDistance < 0.5f * _GROUT_WIDTH ? _GROUT : stone;
}

// Faint rings every few metres tell how far the goal still is.
Rgba WithGuideRings(const Rgba& floor, float radius) {
    // Inside the field, rings fall at radii 4, 8 and 12, each reaching 0.05 m to either side.
    const bool onRing = DistanceToGridLine(radius, _GUIDE_RING_SPACING) < 0.5f * _GUIDE_RING_WIDTH;
    return onRing ? Mix(floor, _GROUT, 0.55f) : floor;
}

Rgba GoalColor(float radius) {
    if (radius < 0.35f) {
        return _GOAL_CORE;
    }
    // Dark lines run from 0.35 to 0.42 and from 0.67 out to the goal's 0.75 edge, with gold
    // between them.
    if (radius < 0.42f || radius >= _GOAL_RADIUS - 0.08f) {
        return _GOAL_LINE;
    }
    return _GOAL_GOLD;
}

Rgba ApronColor(const Vec2& ground, float radius) {
    // turns maps atan2's -pi..pi range onto 0..1, so block runs from 0 to 72. Because 72 is even,
    // blocks 0 and 72 meet at the seam in the same cream.
    const float turns = std::atan2(ground.y, ground.x) / 6.2831855f + 0.5f;
    const int32_t block = static_cast<int32_t>(std::floor(turns * _KERB_BLOCKS));
    const Rgba& base = (block & 1) == 0 ? _KERB_CREAM : _KERB_CLAY;
    const Rgba stone = WithGrain(base, ground, 3u, 0.08f);
    const float fade = SmoothStep(_APRON_FADE_END, _APRON_FADE_START, radius);
    return Rgba{stone.r, stone.g, stone.b, fade};
}

// The floor's colour at one ground point, in metres from the arena centre.
Rgba FloorColorAt(const Vec2& ground) {
    const float radius = std::sqrt(ground.x * ground.x + ground.y * ground.y);
    // The tests go outwards by radius, and each one relies on the earlier ones failing. The goal
    // is below 0.75, the white ring runs to 1.05, tiles to 15.7, the rim to 16 and the line to
    // 16.12; the apron lies beyond.
    if (radius < _GOAL_RADIUS) {
        return GoalColor(radius);
    }
    if (radius < _GOAL_RADIUS + 0.3f) {
        return _RIM_WHITE;
    }
    if (radius < _ARENA_RADIUS - _RIM_BAND) {
        return WithGuideRings(TileColor(ground), radius);
    }
    if (radius < _ARENA_RADIUS) {
        return _RIM_WHITE;
    }
    if (radius < _ARENA_RADIUS + _RIM_EDGE) {
        return _RIM_LINE;
    }
    return ApronColor(ground, radius);
}

// Averages a grid of samples inside the pixel, weighting colours by their alpha.
Rgba SamplePixel(int x, int y) {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    for (int sy = 0; sy < _SUBSAMPLES_PER_AXIS; ++sy) {
        for (int sx = 0; sx < _SUBSAMPLES_PER_AXIS; ++sx) {
            // Subsample offsets are measured from the picture centre, so pixel 360 at sx 0 lies
            // 0.125 px right of the centre. The image centre therefore shows the ground origin.
            const Vec2 pixel{
                static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / _SUBSAMPLES_PER_AXIS -
                    0.5f * _FLOOR_WIDTH,
                static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / _SUBSAMPLES_PER_AXIS -
                    0.5f * _FLOOR_HEIGHT};
            const Rgba sample = FloorColorAt(PictureToGround(pixel));
            r += sample.r * sample.a;
            g += sample.g * sample.a;
            b += sample.b * sample.a;
            a += sample.a;
        }
    }
    // When every sample is transparent, an empty Rgba is returned without dividing by zero.
    if (a <= 0.0f) {
        return {};
    }
    // Dividing by the summed alpha undoes the weighting, and alpha becomes coverage. For example,
    // 4 opaque samples out of 16 give their average colour at alpha 0.25.
    return {r / a, g / a, b / a, a / (_SUBSAMPLES_PER_AXIS * _SUBSAMPLES_PER_AXIS)};
}

}  // namespace

Canvas DrawFloor() {
    Canvas canvas(_FLOOR_WIDTH, _FLOOR_HEIGHT);
    for (int y = 0; y < _FLOOR_HEIGHT; ++y) {
        for (int x = 0; x < _FLOOR_WIDTH; ++x) {
            canvas.Set(x, y, SamplePixel(x, y));
        }
    }
    return canvas;
}

}  // namespace assetgen
