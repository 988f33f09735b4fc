#ifndef WORLD_CIRCLEBROADPHASE_H
#define WORLD_CIRCLEBROADPHASE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/circleseparation.h"

/// A spatial hash over circles: a uniform grid whose cells are a little wider than the widest
/// reach of any pair, so two circles that overlap lie in the same or in neighbouring cells, and
/// cells share a bucket table sized to the circle count. It may offer pairs that do not overlap,
/// never leaves out one that does.
class CircleBroadPhase {
public:
    /// Copies what it needs; later changes to the circles are not seen.
    explicit CircleBroadPhase(const std::vector<CollisionCircle>& circles);

    /// Replaces candidates by the indices j > i of the circles that may overlap circle i,
    /// ascending.
    void GetLaterCandidates(std::size_t i, std::vector<std::size_t>& candidates) const;

private:
    struct Cell {
        int64_t column;
        int64_t row;
    };
    // A placed circle as filed in its bucket.
    struct BucketEntry {
        std::size_t index;
        float x;
        float y;
        float radius;
    };

    std::size_t BucketOf(const Cell& cell) const;
    void FillBuckets(const std::vector<CollisionCircle>& circles);
    // Writes the bucket's circles after circle that may overlap it from candidates[kept] on;
    // returns the new count kept.
    std::size_t KeepLaterInBucket(std::size_t bucket, const BucketEntry& circle,
                                  std::vector<std::size_t>& candidates, std::size_t kept) const;

    double inverseCellSize;
    // Per circle: its cell, and where it is filed (unused for unplaced circles).
    std::vector<Cell> cells;
    std::vector<std::size_t> filedAt;
    // Bucket b holds entries[bucketStarts[b]] up to entries[bucketStarts[b + 1]], by index.
    std::vector<std::size_t> bucketStarts;
    std::vector<BucketEntry> entries;
    // Circles with a position or radius that is not finite, ascending: the exact test can accept
    // them with anything, so they are offered with every circle.
    std::vector<std::size_t> unplaced;
    std::vector<bool> isUnplaced;
};

#endif
