/*
 * Times three uses of the path finder on one maze-like grid: a full corner-to-corner path, a
 * nearest-node query from inside a wall, and a reachability test after a cell has changed.
 */
#include <benchmark/benchmark.h>

#include "platform/pathfinding/PathFinder.h"

using namespace Platform;
using namespace Platform::Pathfinding;

namespace {

// A 128 x 128 level with long walls that leave a gap at alternate ends, so paths snake.
GridGraph& MakeLevel(PathFinder& finder) {
    GridGraph& g = finder.AddGridGraph(128, 128, 1.0f, {64, 0, 64});
    // Walls stand at z = 8, 24, up to 120. For z = 8, z / 16 is 0, so x < 6 stays open; for z = 24
    // it is 1, so x >= 122 does.
    for (int z = 8; z < 128; z += 16)
        for (int x = 0; x < 128; ++x) g.SetWalkable(x, z, ((z / 16) % 2 == 0) ? x < 6 : x >= 122);
    return g;
}

void BM_PathAcrossSnakingLevel(benchmark::State& state) {
    PathFinder finder;
    MakeLevel(finder);
    Path path;
    for (auto _ : state) {
        path.Reset();
        path.Configure({0.5f, 0, 0.5f}, {127.5f, 0, 127.5f});
        finder.StartPath(path);
        finder.BlockUntilCalculated(path);
        benchmark::DoNotOptimize(path.VectorPath.data());
    }
    state.counters["nodes"] = static_cast<double>(path.Nodes.size());
}
BENCHMARK(BM_PathAcrossSnakingLevel);

void BM_NearestWalkableFromAWall(benchmark::State& state) {
    PathFinder finder;
    MakeLevel(finder);
    const auto constraint = NearestNodeConstraint::WalkableOn(1u);
    for (auto _ : state) benchmark::DoNotOptimize(finder.GetNearest({60.3f, 0, 8.4f}, constraint));
}
BENCHMARK(BM_NearestWalkableFromAWall);

void BM_AreasAfterAChange(benchmark::State& state) {
    PathFinder finder;
    GridGraph& g = MakeLevel(finder);
    bool open = false;
    for (auto _ : state) {
        // Cell (3, 8) is one of six in the first wall's gap, so closing it never cuts the corners
        // off from each other.
        g.SetWalkable(3, 8, open = !open);
        benchmark::DoNotOptimize(finder.IsPathPossible(g.GetNode(0, 0), g.GetNode(127, 127)));
    }
}
BENCHMARK(BM_AreasAfterAChange);

}  // namespace

BENCHMARK_MAIN();
