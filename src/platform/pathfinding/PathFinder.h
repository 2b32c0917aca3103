#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/IFrameService.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/NearestNodeConstraint.h"
#include "platform/pathfinding/Path.h"

namespace Platform::Pathfinding {

// The answer of a nearest-node query: no node, or the node and the position moved onto it.
struct NearestNodeInfo {
    const GridNode* Node = nullptr;
    Vector3 Position;
};

// Owns up to 32 grid graphs and a queue of path requests. Queued paths are searched with A* during
// the engine's frame services, at most MaxNodesPerFrame node expansions per frame, in queue order,
// or at once on request; the outcome depends only on the graphs and the order of requests, never on
// the clock. The first path finder made becomes Active() until it is destroyed.
class PathFinder final : public IFrameService {
public:
    static constexpr int MaxGraphs = 32;
    static constexpr int DefaultMaxNodesPerFrame = 2000;

    PathFinder();
    // Paths still queued are returned failed without their callback; the path finder's claims on
    // them are released, so a path whose last claim that was goes to its release handler.
    ~PathFinder() override;
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    static PathFinder* Active() { return active_; }
    void MakeActive() { active_ = this; }

    // The new graph's index is the number of graphs before it. Throws std::length_error beyond 32
    // graphs and std::invalid_argument for a bad grid.
    GridGraph& AddGridGraph(int width, int depth, float nodeSize, Vector3 center);
    int GraphCount() const { return static_cast<int>(graphs_.size()); }
    GridGraph* Graph(int index);

    // The suitable node closest to the position (ties go to the lower graph, then the lower row, then
    // the lower column) within MaxNearestNodeDistance; no node for a non-finite position.
    NearestNodeInfo GetNearest(Vector3 position, const NearestNodeConstraint& constraint);
    // Both nodes walkable and in the same connected region.
    bool IsPathPossible(const GridNode* from, const GridNode* to);
    // The node's current area (recomputed first if walkability changed).
    int AreaOf(const GridNode& node);

    // Queues the path (at the front when asked) and claims it until its callback has run. Refused,
    // with an error logged, for a path that is pooled or already started.
    bool StartPath(Path& path, bool pushToFront = false);
    // Searches the path now if it is still queued here and returns it (its callback runs first).
    void BlockUntilCalculated(Path& path);
    // Returns every queued path now, including those queued by callbacks meanwhile.
    void FlushPaths();
    // One frame's share of the queue.
    void StepFrame() override;
    int QueuedCount() const;

    // 0 or less means no limit.
    int MaxNodesPerFrame = DefaultMaxNodesPerFrame;
    float MaxNearestNodeDistance = Mathf::Infinity;

private:
    friend class Path;

    struct SearchEntry {
        std::uint32_t stamp = 0;
        int g = 0;
        int parent = -1;
        bool closed = false;
    };
    struct OpenItem {
        int f;
        int h;
        std::uint32_t serial;
        int node;
    };

    void Forget(Path& path);
    void EnsureAreas();
    void RecomputeAreas();
    // Runs until the budget (node expansions; below 0 for none) is spent or the queue is empty.
    void Run(long long budget);
    // Prepares the current search; false when the path was returned without one.
    bool BeginSearch(Path& path);
    // True once the current search has finished (the path is then returned).
    bool ContinueSearch(long long& budget);
    void BuildResult(Path& path, const GridGraph& graph, int endIndex);
    void Return(Path& path);
    int Heuristic(const GridNode& a, const GridNode& b) const;

    static inline PathFinder* active_ = nullptr;

    std::vector<std::unique_ptr<GridGraph>> graphs_;
    std::vector<std::uint32_t> areaVersions_;
    bool areasValid_ = true;
    // Waiting paths, oldest first. A list with its room made once: the queue of a fight is short, and
    // a double-ended queue would take and free a block of its own every few dozen requests.
    std::vector<Path*> queue_;
    static constexpr std::size_t QueueRoom = 64;
    std::uint16_t nextPathId_ = 1;

    // The search in progress, kept across frames.
    Path* current_ = nullptr;
    const GridGraph* searchGraph_ = nullptr;
    const GridNode* searchEnd_ = nullptr;
    Vector3 searchStartPosition_;
    Vector3 searchEndPosition_;
    std::vector<SearchEntry> entries_;
    std::vector<OpenItem> open_;
    // The flood fill's stack of the area recount, kept so that a recount in a frame allocates nothing.
    std::vector<int> areaPending_;
    std::uint32_t stamp_ = 0;
    std::uint32_t serial_ = 0;
};

}  // namespace Platform::Pathfinding
