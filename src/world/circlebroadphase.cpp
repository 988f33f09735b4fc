#include "world/circlebroadphase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// Cells are wider than any reach by this factor, which leaves room for the rounding of the
// float distance test and of the cell arithmetic below.
constexpr double _CELL_MARGIN = 1.001;
// The exact test reads lengths below 1e-6 m as 0, an overlap for any positive reach, so no cell
// and no distance bound may be narrower than such a length.
constexpr double _SMALLEST_REACH = 1e-5;
// Far cells are merged: clamping keeps neighbouring circles in neighbouring cells while the
// double arithmetic stays precise to well under a cell.
constexpr double _FARTHEST_CELL = 1099511627776.0;  // 2^40

bool IsPlaced(const CollisionCircle& circle) {
    return std::isfinite(circle.position.x) && std::isfinite(circle.position.y) &&
           std::isfinite(circle.radius);
}

int64_t CellCoordinate(float coordinate, double inverseCellSize) {
    const double cell = std::floor(static_cast<double>(coordinate) * inverseCellSize);
    return static_cast<int64_t>(std::clamp(cell, -_FARTHEST_CELL, _FARTHEST_CELL));
}

double CellSizeFor(const std::vector<CollisionCircle>& circles) {
    double widestRadius = 0.0;
    for (const CollisionCircle& circle : circles) {
        if (IsPlaced(circle)) {
            widestRadius = std::max(widestRadius, static_cast<double>(circle.radius));
        }
    }
    return std::max(2.0 * widestRadius, _SMALLEST_REACH) * _CELL_MARGIN;
}

// False only when the exact test surely finds the circles apart; computes the squared distance
// from the float difference as the exact test does, with a margin for its rounding.
bool MayOverlap(float ax, float ay, float aRadius, float bx, float by, float bRadius) {
    const float reach = aRadius + bRadius;
    if (!(reach > 0.0f)) {
        return true;  // Rare; left to the exact test, which also sees not-a-number distances.
    }
    const double dx = bx - ax;
    const double dy = by - ay;
    const double bound = std::max(static_cast<double>(reach), _SMALLEST_REACH) * _CELL_MARGIN;
    return !(dx * dx + dy * dy > bound * bound);
}

}  // namespace

CircleBroadPhase::CircleBroadPhase(const std::vector<CollisionCircle>& circles)
    : inverseCellSize(1.0 / CellSizeFor(circles)),
      cells(circles.size()),
      filedAt(circles.size()),
      isUnplaced(circles.size(), false) {
    for (std::size_t k = 0; k < circles.size(); ++k) {
        if (IsPlaced(circles[k])) {
            cells[k] = {CellCoordinate(circles[k].position.x, inverseCellSize),
                        CellCoordinate(circles[k].position.y, inverseCellSize)};
        } else {
            unplaced.push_back(k);
            isUnplaced[k] = true;
        }
    }
    FillBuckets(circles);
}

std::size_t CircleBroadPhase::BucketOf(const Cell& cell) const {
    const uint64_t mixed = static_cast<uint64_t>(cell.column) * 0x9e3779b97f4a7c15ULL ^
                           static_cast<uint64_t>(cell.row) * 0xc2b2ae3d27d4eb4fULL;
    return static_cast<std::size_t>((mixed ^ (mixed >> 29)) & (bucketStarts.size() - 2));
}

// A counting sort by bucket that keeps each bucket in index order.
void CircleBroadPhase::FillBuckets(const std::vector<CollisionCircle>& circles) {
    std::size_t bucketCount = 1;
    while (bucketCount < 2 * circles.size()) {
        bucketCount *= 2;
    }
    bucketStarts.assign(bucketCount + 1, 0);
    for (std::size_t k = 0; k < circles.size(); ++k) {
        if (!isUnplaced[k]) {
            ++bucketStarts[BucketOf(cells[k]) + 1];
        }
    }
    std::partial_sum(bucketStarts.begin(), bucketStarts.end(), bucketStarts.begin());
    std::vector<std::size_t> next(bucketStarts.begin(), bucketStarts.end() - 1);
    entries.resize(circles.size() - unplaced.size());
    for (std::size_t k = 0; k < circles.size(); ++k) {
        if (!isUnplaced[k]) {
            filedAt[k] = next[BucketOf(cells[k])]++;
            entries[filedAt[k]] = {k, circles[k].position.x, circles[k].position.y,
                                   circles[k].radius};
        }
    }
}

void CircleBroadPhase::GetLaterCandidates(std::size_t i,
                                          std::vector<std::size_t>& candidates) const {
    candidates.clear();
    if (isUnplaced[i]) {
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            candidates.push_back(j);
        }
        return;
    }
    // Neighbouring cells may share a bucket; each bucket is read once.
    std::array<std::size_t, 9> buckets;
    std::size_t count = 0;
    for (int64_t column = cells[i].column - 1; column <= cells[i].column + 1; ++column) {
        for (int64_t row = cells[i].row - 1; row <= cells[i].row + 1; ++row) {
            const std::size_t bucket = BucketOf({column, row});
            if (std::find(buckets.begin(), buckets.begin() + count, bucket) ==
                buckets.begin() + count) {
                buckets[count++] = bucket;
            }
        }
    }
    // Sized once for every entry of the buckets, then cut to the ones kept.
    std::size_t capacity = unplaced.size();
    for (std::size_t k = 0; k < count; ++k) {
        capacity += bucketStarts[buckets[k] + 1] - bucketStarts[buckets[k]];
    }
    candidates.resize(capacity);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
        kept = KeepLaterInBucket(buckets[k], entries[filedAt[i]], candidates, kept);
    }
    for (auto j = std::upper_bound(unplaced.begin(), unplaced.end(), i); j != unplaced.end(); ++j) {
        candidates[kept++] = *j;
    }
    candidates.resize(kept);
    std::sort(candidates.begin(), candidates.end());
}

// A bucket holds its entries in index order, so the later circles are its tail. Branch-free:
// every tail entry is written, and kept only when it may overlap.
std::size_t CircleBroadPhase::KeepLaterInBucket(std::size_t bucket, const BucketEntry& circle,
                                                std::vector<std::size_t>& candidates,
                                                std::size_t kept) const {
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(bucketStarts[bucket]);
    const auto last = entries.begin() + static_cast<std::ptrdiff_t>(bucketStarts[bucket + 1]);
    const auto later = std::upper_bound(
        first, last, circle.index,
        [](std::size_t index, const BucketEntry& entry) { return index < entry.index; });
    for (auto other = later; other != last; ++other) {
        candidates[kept] = other->index;
        kept += static_cast<std::size_t>(
            MayOverlap(circle.x, circle.y, circle.radius, other->x, other->y, other->radius));
    }
    return kept;
}
