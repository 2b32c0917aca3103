#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/pathfinding/GridNode.h"
#include "platform/pathfinding/NearestNodeConstraint.h"

namespace Platform::Pathfinding {

class PathFinder;

enum class PathState { Created, Queued, Searching, Returned };

// A request from a start point to an end point and, once returned, its result. Paths are meant to be
// pooled: PoolInstanceId and Pooled belong to the pool, Reset prepares a path handed out again and
// EnterPool cleans one given back. Whoever keeps a path across frames claims it and releases it when
// done; when the last claim goes, the release handler (set by the path's owner, usually to give it
// back to its pool) runs.
class Path {
public:
    using Callback = std::function<void(Path&)>;
    using ReleaseHandler = std::function<void(Path&)>;

    // Made with room for a usual path and its claims, so that a pooled path, reused, never grows in
    // a level's frames.
    Path();
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;
    // A path destroyed while queued is dropped from its path finder without a callback.
    ~Path();

    int PoolInstanceId = 0;
    bool Pooled = false;
    // Back to a fresh request: no result, no error, no claims, no callback, state Created. The
    // pool fields and the release handler stay.
    void Reset();
    // Cleans the path for its stay in the pool: leaves any path finder queue, drops result, callback
    // and claims (claims still held are an error, logged).
    void EnterPool();

    // The request. OriginalStartPoint/OriginalEndPoint are what was asked for; StartPoint/EndPoint
    // the points searched from and to; the integer points are millimetres.
    Vector3 OriginalStartPoint;
    Vector3 OriginalEndPoint;
    Vector3 StartPoint;
    Vector3 EndPoint;
    Vector3Int StartIntPoint;
    Vector3Int HeuristicTarget;
    // Picks the start and end nodes.
    NearestNodeConstraint Constraint;
    // Runs once when the path is returned, with or without an error.
    Callback OnComplete;

    // Sets every start and end field from the two points and the completion callback.
    void Configure(Vector3 start, Vector3 end, Callback onComplete = {});
    static Vector3Int ToIntPoint(Vector3 point);

    // The result: the points to walk (the clamped start, the centres of the nodes in between, the
    // clamped end) and the nodes from start to end.
    std::vector<Vector3> VectorPath;
    std::vector<const GridNode*> Nodes;

    bool Error() const { return error_; }
    const std::string& ErrorLog() const { return errorLog_; }
    // Marks the path failed; a queued path is then returned with the error and not searched.
    void FailWithError(std::string_view reason);

    PathState State() const { return state_; }
    // Given when the path is started; unique among the paths in flight, never 0.
    std::uint16_t PathId() const { return pathId_; }

    // One claim per owner; a second claim by the same owner is logged and ignored.
    void Claim(const void* owner);
    // Releasing without a claim is logged unless silent.
    void Release(const void* owner, bool silent = false);
    int ClaimCount() const { return static_cast<int>(claims_.size()); }
    bool IsClaimedBy(const void* owner) const;
    void SetReleaseHandler(ReleaseHandler handler) { releaseHandler_ = std::move(handler); }

private:
    friend class PathFinder;
    void ClearResult();

    bool error_ = false;
    std::string errorLog_;
    PathState state_ = PathState::Created;
    std::uint16_t pathId_ = 0;
    std::vector<const void*> claims_;
    static constexpr std::size_t ReservedNodes = 64;
    static constexpr std::size_t ReservedClaims = 4;
    ReleaseHandler releaseHandler_;
    PathFinder* finder_ = nullptr;
};

}  // namespace Platform::Pathfinding
