#ifndef WORLD_CIRCLESEPARATION_H
#define WORLD_CIRCLESEPARATION_H

#include <cstddef>
#include <vector>

#include "lumo/vector2.h"

/// A collision circle as the separation sees it; metres.
struct CollisionCircle {
    /// The centre; moved by the separation.
    lumo::Vector2 position;
    /// Metres.
    float radius = 1.0f;
    /// Relative weight; pairs whose masses add up to 0 or less move evenly.
    float mass = 1.0f;
};

/// Two overlapping circles, by index, first < second.
struct CircleCouple {
    /// Index into the circles.
    std::size_t first;
    /// Index into the circles, above first.
    std::size_t second;
};

/// One pass over every pair: each overlapping circle moves to the mean of the positions its pairs
/// proposed (computed from the positions before the pass); others stay. Returns the overlapping
/// pairs ordered by first, then second. A broad phase skips pairs that are far apart.
std::vector<CircleCouple> SeparateCircles(std::vector<CollisionCircle>& circles);

/// The same pass testing every pair: slower, identical results to the last bit.
std::vector<CircleCouple> SeparateCirclesAllPairs(std::vector<CollisionCircle>& circles);

#endif
