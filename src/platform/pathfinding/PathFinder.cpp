/*
 * Answers nearest-node and reachability queries over its grids and runs path requests through A*
 * one at a time. StartPath queues and claims a path, Run moves it into current_, BeginSearch picks
 * its end nodes, ContinueSearch expands nodes until the goal or the budget is reached, and Return
 * hands it back. One set of buffers serves the search in progress, so a path that jumps ahead
 * makes the interrupted one begin again. Connected regions are numbered lazily, when a query finds
 * that a grid's version has moved on.
 */
#include "platform/pathfinding/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/log/LogSink.h"

namespace Platform::Pathfinding {

namespace {

constexpr const char* kNoStartNode = "no suitable node near the start point";
constexpr const char* kNoEndNode = "no suitable node near the end point";
constexpr const char* kNoPath = "no path between the start and end nodes";

// Best first: lowest f, then lowest h (closest to the goal), then first queued.
struct Worse {
    // The standard heap functions keep the greatest item at the front, so "greater" here means
    // worse and the best item is popped first. With f equal at 20, an item with h 6 comes out
    // before one with h 10.
    template <class Item>
    bool operator()(const Item& a, const Item& b) const {
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        // The serial makes the order total, so equal candidates are expanded in the same order on
        // every run.
        return a.serial > b.serial;
    }
};

double SquaredDistance(Vector3 a, Vector3 b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

PathFinder::PathFinder() {
    queue_.reserve(QueueRoom);
    Engine::AddService(this);
    if (active_ == nullptr) active_ = this;
}

PathFinder::~PathFinder() {
    Engine::RemoveService(this);
    if (active_ == this) active_ = nullptr;
    // The claim is released, not dropped: when it was the last one, the release handler gives the
    // path back to its pool, which may outlive this path finder (a level torn down mid-fight);
    // dropped, the path would be lost with nobody left to hand it back.
    std::vector<Path*> pending;
    // The queue is emptied into a local list before any release handler runs, so a handler cannot
    // disturb the loop by changing queue_. The path being searched goes first.
    pending.swap(queue_);
    if (current_ != nullptr) pending.insert(pending.begin(), current_);
    current_ = nullptr;
    for (Path* p : pending) {
        // Cleared before the release, so a handler that resets or pools the path does not call
        // back into this dying finder.
        p->finder_ = nullptr;
        p->state_ = PathState::Returned;
        p->FailWithError("the path finder was released");
        p->Release(this, true);
    }
}

GridGraph& PathFinder::AddGridGraph(int width, int depth, float nodeSize, Vector3 center) {
    if (graphs_.size() >= static_cast<std::size_t>(MaxGraphs))
        throw std::length_error("a path finder holds at most 32 graphs");
    graphs_.push_back(std::make_unique<GridGraph>(static_cast<int>(graphs_.size()), width, depth, nodeSize, center));
    areaVersions_.push_back(0);
    // The stored version 0 could equal the new grid's own version, so the flag is what forces the
    // first recount.
    areasValid_ = false;
    // The flood fill of a recount holds at most one graph's nodes: its room is made with the grid, not
    // in the frame where walkability first changes; so are the search's buffers, which the first
    // path asked for in a level then finds made.
    const auto nodes = static_cast<std::size_t>(graphs_.back()->NodeCount());
    if (areaPending_.capacity() < nodes) areaPending_.reserve(nodes);
    // Node indices start at 0 in each graph, so the entries need to cover just the largest graph,
    // not the sum of them.
    if (entries_.size() < nodes) entries_.resize(nodes);
    if (open_.capacity() < nodes) open_.reserve(nodes);
    return *graphs_.back();
}

GridGraph* PathFinder::Graph(int index) {
    if (index < 0 || index >= GraphCount()) return nullptr;
    return graphs_[static_cast<std::size_t>(index)].get();
}

void PathFinder::EnsureAreas() {
    bool valid = areasValid_;
    // One changed graph is enough to trigger a recount of all of them, since the area numbers run
    // on from graph to graph.
    for (std::size_t i = 0; valid && i < graphs_.size(); ++i) valid = graphs_[i]->Version() == areaVersions_[i];
    if (!valid) RecomputeAreas();
}

void PathFinder::RecomputeAreas() {
    // Numbering continues across graphs: if the first has areas 1 and 2, the second starts at 3,
    // so nodes of different graphs do not share an area. A recount may renumber regions, so an
    // area number kept by a caller is good only until walkability changes.
    int nextArea = 1;
    std::vector<int>& pending = areaPending_;
    pending.clear();
    for (std::size_t gi = 0; gi < graphs_.size(); ++gi) {
        GridGraph& graph = *graphs_[gi];
        for (int i = 0; i < graph.NodeCount(); ++i) graph.MutableNode(i).area_ = 0;
        for (int i = 0; i < graph.NodeCount(); ++i) {
            GridNode& seed = graph.MutableNode(i);
            if (!seed.walkable_ || seed.area_ != 0) continue;
            const int area = nextArea++;
            seed.area_ = area;
            pending.push_back(i);
            while (!pending.empty()) {
                const int at = pending.back();
                pending.pop_back();
                // The fill tests the area but not walkability, so it relies on ForEachNeighbour to
                // leave out cells that cannot be entered.
                graph.ForEachNeighbour(graph.NodeByIndex(at), [&](const GridNode& n, int) {
                    GridNode& m = graph.MutableNode(n.index_);
                    if (m.area_ == 0) {
                        // Marked when pushed, not when popped, so a node enters the stack at most
                        // once and the room reserved for one graph's nodes is enough.
                        m.area_ = area;
                        pending.push_back(m.index_);
                    }
                });
            }
        }
        areaVersions_[gi] = graph.Version();
    }
    areasValid_ = true;
}

NearestNodeInfo PathFinder::GetNearest(Vector3 position, const NearestNodeConstraint& constraint) {
    NearestNodeInfo best;
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return best;
    // Written as a negation so that NaN is turned away along with negative limits; infinity passes
    // and means no limit.
    if (!(MaxNearestNodeDistance >= 0.0f)) return best;
    // Suitable may compare areas, so they are brought up to date before the first node is looked
    // at.
    EnsureAreas();
    const double maxSq = static_cast<double>(MaxNearestNodeDistance) * MaxNearestNodeDistance;
    double bestSq = 0.0;
    for (const auto& graphPtr : graphs_) {
        const GridGraph& graph = *graphPtr;
        if (!constraint.SearchesGraph(graph.GraphIndex())) continue;
        int cx = 0;
        int cz = 0;
        graph.ClampedCell(position, cx, cz);
        const double dy = static_cast<double>(position.y) - graph.Center().y;
        // A position off the grid lies at least this far from every cell as well: with it the rings
        // end near the edge instead of running on until their own lower bound reaches the position.
        const double outsideSq = graph.SquaredDistanceOutside(position);
        const auto consider = [&](int x, int z) {
            const GridNode& node = *graph.GetNode(x, z);
            if (!constraint.Suitable(node)) return;
            const Vector3 onNode = graph.ClosestPointOnNode(node, position);
            const double dSq = SquaredDistance(position, onNode);
            // A node exactly at the limit still counts. One that only equals the best so far is
            // passed over, so on a tie between graphs the lower index keeps its place.
            if (dSq > maxSq || (best.Node != nullptr && dSq >= bestSq)) return;
            best.Node = &node;
            best.Position = onNode;
            bestSq = dSq;
        };
        // Rings of cells round the cell under the position (the nearest edge cell for a position off
        // the grid); a cell of ring r lies at least r - 1 cells away from that cell, besides the
        // position's distance off the grid, which ends the search once that exceeds the best found.
        const int maxRing = std::max(graph.Width(), graph.Depth());
        for (int r = 0; r <= maxRing; ++r) {
            if (r > 0) {
                const double lower = static_cast<double>(r - 1) * graph.NodeSize();
                // With cells of size 1, ring 3 is at least 2 away, a bound of 4 before height and
                // outside distance are added. If the best node so far is 1.5 away, 2.25 squared,
                // the search of this graph stops there.
                const double lowerSq = lower * lower + dy * dy + outsideSq;
                if (lowerSq > maxSq || (best.Node != nullptr && lowerSq > bestSq)) break;
            }
            const int x0 = std::max(0, cx - r);
            const int x1 = std::min(graph.Width() - 1, cx + r);
            for (int z = std::max(0, cz - r); z <= std::min(graph.Depth() - 1, cz + r); ++z) {
                // The ring's first and last rows are walked in full and the rows between give just
                // their two end cells, so no cell is considered twice. Parts of the ring off the
                // grid are clipped.
                if (z == cz - r || z == cz + r) {
                    for (int x = x0; x <= x1; ++x) consider(x, z);
                } else {
                    if (cx - r >= 0) consider(cx - r, z);
                    if (cx + r < graph.Width()) consider(cx + r, z);
                }
            }
        }
    }
    return best;
}

bool PathFinder::IsPathPossible(const GridNode* from, const GridNode* to) {
    if (from == nullptr || to == nullptr) return false;
    EnsureAreas();
    // Comparing area numbers answers reachability without a search; the test above 0 keeps two
    // nodes without an area from matching.
    return from->walkable_ && to->walkable_ && from->area_ > 0 && from->area_ == to->area_;
}

int PathFinder::AreaOf(const GridNode& node) {
    EnsureAreas();
    return node.area_;
}

bool PathFinder::StartPath(Path& path, bool pushToFront) {
    if (path.Pooled) {
        Debug::LogError("a pooled path cannot be started");
        return false;
    }
    if (path.state_ != PathState::Created) {
        Debug::LogError("a path can only be started once; reset it first");
        return false;
    }
    path.pathId_ = nextPathId_++;
    // After 65535 the counter wraps to 0, which is skipped, so the next path gets 1.
    if (nextPathId_ == 0) nextPathId_ = 1;
    path.state_ = PathState::Queued;
    path.finder_ = this;
    // This claim keeps the release handler from running while the path is queued or searched, even
    // if its other owners let go. Return, Forget or the destructor takes it away.
    path.Claim(this);
    if (pushToFront) {
        queue_.insert(queue_.begin(), &path);
    } else {
        queue_.push_back(&path);
    }
    return true;
}

void PathFinder::BlockUntilCalculated(Path& path) {
    // A path that is already returned, or belongs to another finder, is left as it is.
    if (path.finder_ != this) return;
    if (current_ != &path) {
        std::erase(queue_, &path);
        if (current_ != nullptr) {
            // The interrupted search starts over later; the search buffers are needed now.
            current_->state_ = PathState::Queued;
            // Put at the front so that it is the next one taken, ahead of paths that were waiting
            // behind it.
            queue_.insert(queue_.begin(), current_);
        }
        current_ = &path;
        path.state_ = PathState::Searching;
        // On false the path has already been returned and its callback has run, so it must not be
        // searched or returned again.
        if (!BeginSearch(path)) return;
    }
    // A negative budget is neither counted down nor equal to 0, so the search runs to its end in
    // this call. A path that was already current goes on from where it stopped.
    long long unlimited = -1;
    ContinueSearch(unlimited);
}

void PathFinder::FlushPaths() { Run(-1); }

void PathFinder::StepFrame() { Run(MaxNodesPerFrame > 0 ? MaxNodesPerFrame : -1); }

int PathFinder::QueuedCount() const { return static_cast<int>(queue_.size()) + (current_ != nullptr ? 1 : 0); }

void PathFinder::Run(long long budget) {
    while (true) {
        if (current_ == nullptr) {
            // The budget is shared by the paths of one run: with 2000, a search that takes 500
            // expansions leaves 1500 for the next. At 0 no new path is begun, while a half-done
            // one stays in current_ for the next frame.
            if (queue_.empty() || budget == 0) return;
            Path* next = queue_.front();
            queue_.erase(queue_.begin());
            current_ = next;
            next->state_ = PathState::Searching;
            if (!BeginSearch(*next)) continue;
        }
        if (!ContinueSearch(budget)) return;
    }
}

bool PathFinder::BeginSearch(Path& path) {
    if (!path.error_) {
        const NearestNodeInfo start = GetNearest(path.StartPoint, path.Constraint);
        // The end query is skipped when no start was found, as the path fails either way.
        const NearestNodeInfo end = start.Node != nullptr ? GetNearest(path.EndPoint, path.Constraint) : NearestNodeInfo{};
        if (start.Node == nullptr) {
            path.FailWithError(kNoStartNode);
        } else if (end.Node == nullptr) {
            path.FailWithError(kNoEndNode);
        } else if (start.Node->graphIndex_ != end.Node->graphIndex_ || !IsPathPossible(start.Node, end.Node)) {
            path.FailWithError(kNoPath);
        } else {
            searchGraph_ = graphs_[static_cast<std::size_t>(start.Node->graphIndex_)].get();
            searchEnd_ = end.Node;
            searchStartPosition_ = start.Position;
            searchEndPosition_ = end.Position;
            if (entries_.size() < static_cast<std::size_t>(searchGraph_->NodeCount()))
                entries_.resize(static_cast<std::size_t>(searchGraph_->NodeCount()));
            // Raising the stamp makes the entries of earlier searches stale at once, without
            // clearing them. When the counter wraps to 0, all stamps are wiped and counting
            // resumes at 1, since 0 marks an entry not in use.
            if (++stamp_ == 0) {
                for (SearchEntry& e : entries_) e.stamp = 0;
                stamp_ = 1;
            }
            open_.clear();
            serial_ = 0;
            SearchEntry& first = entries_[static_cast<std::size_t>(start.Node->index_)];
            // Parent -1 marks the start node and ends the walk back in BuildResult.
            first = SearchEntry{stamp_, 0, -1, false};
            const int h = Heuristic(*start.Node, *end.Node);
            open_.push_back(OpenItem{h, h, serial_++, start.Node->index_});
            return true;
        }
    }
    Return(path);
    return false;
}

bool PathFinder::ContinueSearch(long long& budget) {
    Path& path = *current_;
    // The path may have been failed from outside while its search was paused between frames.
    if (path.error_) {
        Return(path);
        return true;
    }
    const GridGraph& graph = *searchGraph_;
    while (!open_.empty()) {
        if (budget == 0) return false;
        std::pop_heap(open_.begin(), open_.end(), Worse{});
        const OpenItem item = open_.back();
        open_.pop_back();
        SearchEntry& entry = entries_[static_cast<std::size_t>(item.node)];
        // A node reached more cheaply is pushed again and its old item stays in the heap. If it
        // was queued with g 24 and h 10, then improved to g 20, the old item still gives 34 - 10 =
        // 24 and is skipped. Skipped items cost no budget.
        if (entry.closed || item.f - item.h != entry.g) continue;
        entry.closed = true;
        if (budget > 0) --budget;
        if (item.node == searchEnd_->index_) {
            BuildResult(path, graph, item.node);
            Return(path);
            return true;
        }
        const int g = entry.g;
        graph.ForEachNeighbour(graph.NodeByIndex(item.node), [&](const GridNode& n, int cost) {
            SearchEntry& next = entries_[static_cast<std::size_t>(n.index_)];
            const int ng = g + cost;
            // Entries from an older stamp count as unvisited whatever they hold. A closed node is
            // not reopened, and an equal cost keeps the parent found first.
            if (next.stamp == stamp_ && (next.closed || ng >= next.g)) return;
            next = SearchEntry{stamp_, ng, item.node, false};
            const int h = Heuristic(n, *searchEnd_);
            open_.push_back(OpenItem{ng + h, h, serial_++, n.index_});
            std::push_heap(open_.begin(), open_.end(), Worse{});
        });
    }
    // The open list can run dry although BeginSearch found the nodes connected, as walkability may
    // change while the search is paused.
    path.FailWithError(kNoPath);
    Return(path);
    return true;
}

void PathFinder::BuildResult(Path& path, const GridGraph& graph, int endIndex) {
    path.Nodes.clear();
    for (int at = endIndex; at >= 0; at = entries_[static_cast<std::size_t>(at)].parent)
        path.Nodes.push_back(&graph.NodeByIndex(at));
    std::reverse(path.Nodes.begin(), path.Nodes.end());
    path.VectorPath.clear();
    path.VectorPath.push_back(searchStartPosition_);
    // The first and last nodes are left out because the clamped points stand for them. Nodes A, B,
    // C give start, centre of B, end; a path within a single node gives just the start and end
    // points.
    for (std::size_t i = 1; i + 1 < path.Nodes.size(); ++i) path.VectorPath.push_back(path.Nodes[i]->position_);
    path.VectorPath.push_back(searchEndPosition_);
}

void PathFinder::Return(Path& path) {
    // The finder lets go of the path before the callback runs, so the callback may start paths,
    // block on another one or reset this one.
    if (current_ == &path) current_ = nullptr;
    path.state_ = PathState::Returned;
    path.finder_ = nullptr;
    // Released even when the callback throws, unless the callback already started the path again.
    struct ReleaseClaim {
        PathFinder* finder;
        Path& path;
        ~ReleaseClaim() {
            // The claim lasts through the callback, so the path cannot reach its pool while the
            // callback reads it. If the callback reset and restarted it, the state is Queued again
            // and the claim belongs to the new request.
            if (path.state_ == PathState::Returned) path.Release(finder, true);
        }
    } release{this, path};
    if (path.OnComplete) {
        // A copy: the callback commonly unregisters itself.
        Path::Callback callback = path.OnComplete;
        callback(path);
    }
}

int PathFinder::Heuristic(const GridNode& a, const GridNode& b) const {
    const int dx = std::abs(a.x_ - b.x_);
    const int dz = std::abs(a.z_ - b.z_);
    // The cost on an empty grid: for dx 5 and dz 2, two diagonal steps and three straight ones.
    const int diagonal = std::min(dx, dz);
    return GridGraph::StraightCost * (std::max(dx, dz) - diagonal) + GridGraph::DiagonalCost * diagonal;
}

void PathFinder::Forget(Path& path) {
    if (current_ == &path) {
        current_ = nullptr;
    } else {
        std::erase(queue_, &path);
    }
    path.finder_ = nullptr;
    // Erased directly and not through Release, so the release handler does not run for a path that
    // is being reset, pooled or destroyed.
    std::erase(path.claims_, static_cast<const void*>(this));
}

}  // namespace Platform::Pathfinding
