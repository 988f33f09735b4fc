// PhysicsSystem::StepPhysicsTime over a packed grid of overlapping circles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/testgame.h"
#include "medianreporter.h"
#include "world/circleseparation.h"
#include "world/components.h"
#include "world/physicssystem.h"
#include "world/stage.h"

namespace {

// Circles of radius 0.45 m every 0.6 m: each overlaps its eight grid neighbours.
constexpr float kSpacing = 0.6f;
constexpr float kRadius = 0.45f;

std::vector<lumo::Vector2> GridPositions(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    std::vector<lumo::Vector2> positions;
    for (int index = 0; index < count; ++index) {
        positions.emplace_back(kSpacing * static_cast<float>(index % side),
                               kSpacing * static_cast<float>(index / side));
    }
    return positions;
}

PositionComponent* AddCircle(Stage& stage, const lumo::Vector2& position) {
    auto* entity = new Entity();
    auto* positionComponent = entity->AddComponent<PositionComponent>();
    positionComponent->position = position;
    auto* collision = entity->AddComponent<CollisionComponent>();
    collision->radius = kRadius;
    entity->AddComponent<MotionComponent>();
    stage.AddAndManageEntity(entity);
    return positionComponent;
}

// Each step starts from the packed grid again, so every step separates and reports as many pairs
// as the first; the reset is a copy per circle, small beside the pair test.
void BM_PhysicsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TestGame game("", 0, 8);
    Stage stage(&game);
    PhysicsSystem physics(&game, &stage);
    const std::vector<lumo::Vector2> grid = GridPositions(count);
    std::vector<PositionComponent*> positions;
    for (const lumo::Vector2& position : grid) {
        positions.push_back(AddCircle(stage, position));
    }
    for (auto _ : state) {
        for (std::size_t k = 0; k < positions.size(); ++k) {
            positions[k]->position = grid[k];
        }
        physics.StepPhysicsTime();
    }
}
BENCHMARK(BM_PhysicsStep)
    ->Arg(4)
    ->Arg(64)
    ->Arg(1024)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// The separation pass alone, with and without the broad phase, on the same packed grid.
template <std::vector<CircleCouple> (*Separate)(std::vector<CollisionCircle>&)>
void BM_Separation(benchmark::State& state) {
    std::vector<CollisionCircle> grid;
    for (const lumo::Vector2& position : GridPositions(static_cast<int>(state.range(0)))) {
        grid.push_back({position, kRadius, 1.0f});
    }
    for (auto _ : state) {
        std::vector<CollisionCircle> circles = grid;
        benchmark::DoNotOptimize(Separate(circles));
    }
}
BENCHMARK_TEMPLATE(BM_Separation, SeparateCircles)
    ->Arg(64)
    ->Arg(1024)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Separation, SeparateCirclesAllPairs)
    ->Arg(64)
    ->Arg(1024)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    MedianReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 1;
    }
    for (const char* count : {"1024", "10000"}) {
        const double step_ns = reporter.GetMedian_ns(std::string("BM_PhysicsStep/") + count);
        if (step_ns > 0.0) {
            printf("physics step %s circles: %.1f us\n", count, step_ns / 1000.0);
        }
    }
    return 0;
}
