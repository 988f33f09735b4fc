/*
 * Draws the icon by sampling 16 points in each pixel, mapping each to -1..1 across the icon,
 * colouring it with ColorAt and averaging the samples with alpha weighting. ColorAt paints its
 * layers in turn (glow, rim, gold goal, then ten lamps), so a later layer replaces an earlier one
 * wherever they overlap.
 */
#include "icon.h"

#include <array>
#include <cmath>

#include "lumo/angles.h"

namespace assetgen {

namespace {

constexpr int _SUBSAMPLES_PER_AXIS = 4;

// Radii as fractions of half the icon's width.
constexpr float _DISC_RADIUS = 0.96f;
// The rim spans 0.89 to 0.96. Lamps of radius 0.1 centred at 0.66 span 0.56 to 0.76, clear of both
// the rim and the goal.
constexpr float _RIM_WIDTH = 0.07f;
constexpr float _GOAL_RADIUS = 0.2f;
constexpr float _RING_RADIUS = 0.66f;
constexpr float _LAMP_RADIUS = 0.1f;

const Rgba _ARENA_BLUE{0.07f, 0.1f, 0.3f, 1.0f};
const Rgba _RIM{0.75f, 0.82f, 0.98f, 1.0f};
const Rgba _GOAL_GOLD{1.0f, 0.83f, 0.3f, 1.0f};
const std::array<Rgba, 5> _LAMP_COLORS{{{1.0f, 0.35f, 0.3f, 1.0f},
                                        {0.35f, 0.9f, 0.45f, 1.0f},
                                        {0.4f, 0.6f, 1.0f, 1.0f},
                                        {1.0f, 0.85f, 0.3f, 1.0f},
                                        {0.85f, 0.45f, 1.0f, 1.0f}}};

// The colour at (x, y), both from -1 to 1 with the centre at 0; transparent outside the disc.
Rgba ColorAt(float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    if (radius > _DISC_RADIUS) {
        return Rgba{};
    }
    // A soft glow from the centre makes the arena read as lit.
    Rgba color = Mix(_ARENA_BLUE, _GOAL_GOLD, 0.35f * (1.0f - SmoothStep(0.0f, 0.6f, radius)));
    if (radius > _DISC_RADIUS - _RIM_WIDTH) {
        color = _RIM;
    }
    if (radius < _GOAL_RADIUS) {
        color = _GOAL_GOLD;
    }
    // Lamps sit every 36 degrees, and lamp % 5 runs through the five colours twice. Lamps 0 and 5,
    // half a turn apart, therefore share a colour.
    for (int lamp = 0; lamp < 10; ++lamp) {
        const float angle = lumo::_TWO_PI * static_cast<float>(lamp) / 10.0f;
        const float dx = x - _RING_RADIUS * std::cos(angle);
        const float dy = y - _RING_RADIUS * std::sin(angle);
        if (dx * dx + dy * dy < _LAMP_RADIUS * _LAMP_RADIUS) {
            color = _LAMP_COLORS[lamp % _LAMP_COLORS.size()];
        }
    }
    return color;
}

}  // namespace

Canvas DrawIcon(int size) {
    Canvas canvas(size, size);
    const float half = 0.5f * static_cast<float>(size);
    const float weight = 1.0f / static_cast<float>(_SUBSAMPLES_PER_AXIS * _SUBSAMPLES_PER_AXIS);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Averaged with premultiplied alpha, so the transparent surround does not darken the
            // disc's edge.
            Rgba sum;
            // The sample index splits into a column, sample % 4, and a row, sample / 4. Each
            // sample sits at the centre of its sub-square.
            for (int sample = 0; sample < _SUBSAMPLES_PER_AXIS * _SUBSAMPLES_PER_AXIS; ++sample) {
                const float sx = static_cast<float>(x) +
                                 (static_cast<float>(sample % _SUBSAMPLES_PER_AXIS) + 0.5f) /
                                     _SUBSAMPLES_PER_AXIS;
                const float sy = static_cast<float>(y) +
                                 (static_cast<float>(sample / _SUBSAMPLES_PER_AXIS) + 0.5f) /
                                     _SUBSAMPLES_PER_AXIS;
                // Column 0 maps to -1 and column size maps to 1, so the icon's centre is the
                // disc's centre.
                const Rgba color = ColorAt((sx - half) / half, (sy - half) / half);
                sum.r += color.r * color.a * weight;
                sum.g += color.g * color.a * weight;
                sum.b += color.b * color.a * weight;
                sum.a += color.a * weight;
            }
            // Only covered pixels are divided. An edge pixel with 6 of 16 samples on the rim keeps
            // the rim colour at alpha 0.375.
            if (sum.a > 0.0f) {
                sum.r /= sum.a;
                sum.g /= sum.a;
                sum.b /= sum.a;
            }
            canvas.Set(x, y, sum);
        }
    }
    return canvas;
}

}  // namespace assetgen
