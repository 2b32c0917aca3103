/*
 * Carries one path request from Configure through a path finder's queue and search to its claim
 * holders, then cleans it for reuse. While finder_ is set, that finder holds a pointer to the
 * path, so the destructor, Reset and EnterPool go through Forget before anything else is torn
 * down. Claims are bare owner addresses, compared but not followed.
 */
#include "platform/pathfinding/Path.h"

#include <algorithm>
#include <cmath>

#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/pathfinding/PathFinder.h"

namespace Platform::Pathfinding {

Path::Path() {
    VectorPath.reserve(ReservedNodes);
    Nodes.reserve(ReservedNodes);
    claims_.reserve(ReservedClaims);
}

Path::~Path() {
    if (finder_ != nullptr) finder_->Forget(*this);
}

void Path::ClearResult() {
    VectorPath.clear();
    Nodes.clear();
    error_ = false;
    errorLog_.clear();
}

void Path::Reset() {
    // Forget takes the finder's claim away without running the release handler, so a reset does
    // not send the path back to its pool.
    if (finder_ != nullptr) finder_->Forget(*this);
    ClearResult();
    OriginalStartPoint = OriginalEndPoint = StartPoint = EndPoint = Vector3::zero;
    StartIntPoint = HeuristicTarget = Vector3Int::zero;
    Constraint = NearestNodeConstraint{};
    OnComplete = nullptr;
    claims_.clear();
    state_ = PathState::Created;
    pathId_ = 0;
}

void Path::EnterPool() {
    if (finder_ != nullptr) {
        Debug::LogError("a path entered the pool while its search was pending");
        finder_->Forget(*this);
    }
    // Checked after Forget, so the finder's own claim is not reported here, only those of other
    // owners.
    if (!claims_.empty()) Debug::LogError("a path entered the pool while still claimed");
    claims_.clear();
    ClearResult();
    OnComplete = nullptr;
    state_ = PathState::Created;
}

void Path::Configure(Vector3 start, Vector3 end, Callback onComplete) {
    OriginalStartPoint = StartPoint = start;
    OriginalEndPoint = EndPoint = end;
    StartIntPoint = ToIntPoint(start);
    HeuristicTarget = ToIntPoint(end);
    OnComplete = std::move(onComplete);
}

Vector3Int Path::ToIntPoint(Vector3 point) {
    const auto millimetres = [](float v) {
        // NaN and infinity become 0. The product is taken in double and rounded, so 1.25 gives
        // 1250 and -0.75 gives -750.
        if (!std::isfinite(v)) return 0;
        return Mathf::FloatToInt(std::round(static_cast<double>(v) * 1000.0));
    };
    return Vector3Int(millimetres(point.x), millimetres(point.y), millimetres(point.z));
}

void Path::FailWithError(std::string_view reason) {
    // The first reason is kept; later failures leave the log as it is.
    if (!error_) errorLog_ = std::string(reason);
    error_ = true;
}

void Path::Claim(const void* owner) {
    if (owner == nullptr) {
        Debug::LogError("a path cannot be claimed by nobody");
        return;
    }
    if (IsClaimedBy(owner)) {
        Debug::LogError("a path was claimed twice by the same owner");
        return;
    }
    claims_.push_back(owner);
}

void Path::Release(const void* owner, bool silent) {
    const auto it = std::find(claims_.begin(), claims_.end(), owner);
    if (it == claims_.end()) {
        if (!silent) Debug::LogError("a path was released by an owner that holds no claim on it");
        return;
    }
    claims_.erase(it);
    if (claims_.empty() && releaseHandler_) {
        // A copy: the handler may hand the path to code that replaces the handler.
        ReleaseHandler handler = releaseHandler_;
        // The claim is already erased when the handler runs, and nothing here touches the path
        // afterwards, so the handler may reset or reuse it.
        handler(*this);
    }
}

bool Path::IsClaimedBy(const void* owner) const {
    return std::find(claims_.begin(), claims_.end(), owner) != claims_.end();
}

}  // namespace Platform::Pathfinding
