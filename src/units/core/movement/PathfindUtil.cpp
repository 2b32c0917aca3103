#include "units/core/movement/PathfindUtil.h"

#include <vector>

#include "core/pools/specifics/ABPathPoolConfig.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/log/LogSink.h"
#include "platform/pathfinding/PathFinder.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"

namespace Corvane::Gameplay::Unit::Movement {

using Components::MovementComponent;
using Platform::Vector3;
using Platform::Pathfinding::Path;
using Platform::Pathfinding::PathFinder;

namespace {

std::uint32_t GraphMaskOf(const MovementComponent& component) { return 1u << (component.PathGraphMask & 31u); }

Vector3 PositionOf(const MovementComponent& component) {
    return component.Transform != nullptr ? component.Transform->Position() : Vector3::zero;
}

}  // namespace

void PathfindUtil::Setup() {
    if (_pool) Release();
    auto config = std::make_shared<Pool::Specifics::ABPathPoolConfig<Path>>();
    _pool = std::make_unique<Pool::CVPool<Path>>();
    _pool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<Path>>(), config, config, config, PoolSize);
    _moveComponentByPath = std::make_unique<Collections::CVCollection<MovementComponent*>>(10);
    _walkabilityConstraint = Platform::Pathfinding::NearestNodeConstraint{};
    _walkabilityConstraint.ConstrainArea = false;
    _walkabilityConstraint.ConstrainWalkability = true;
    _walkabilityConstraint.Walkable = true;
    MaxPassThroughObjects = DefaultPassThroughObjects;
}

void PathfindUtil::Release() {
    // Every path goes back to the pool before the pool goes: requests in flight are failed and
    // returned now, followed paths are released by their holders.
    const std::vector<MovementComponent*> holders(_holders.begin(), _holders.end());
    for (MovementComponent* holder : holders) Forget(*holder);
    _holders.clear();
    // A stopped request the path finder has not answered yet is held by nobody else: it comes back
    // now, while its pool is still there to take it (else it would be lost with the pool).
    if (PathFinder* finder = PathFinder::Active()) finder->FlushPaths();
    if (_pool) _pool->Release();
    _pool.reset();
    _moveComponentByPath.reset();
    _inUse = 0;
}

void PathfindUtil::ReturnToPool(Path& path) {
    --_inUse;
    if (_pool) _pool->FreeInstance(&path);
}

void PathfindUtil::StartPath(MovementComponent& component, Vector3 target, bool pushToFront) {
    if (component.CalculatingPath != nullptr) StopPath(component);
    PathFinder* finder = PathFinder::Active();
    if (!_pool || finder == nullptr) {
        // A scene without a walking grid (or without the path service) can never answer: the unit is
        // told now rather than left waiting for a path that never comes.
        Platform::Debug::LogError(!_pool ? "PathfindUtil.StartPath: the path service is not set up; the unit stays where it is"
                                         : "PathfindUtil.StartPath: the scene has no path finder; the unit stays where it is");
        MovementUtil::OnPathFailed(component);
        return;
    }
    _walkabilityConstraint.GraphMask = GraphMaskOf(component);
    const Vector3 end = GetNearstPosition(target);
    Path* path = _pool->UseInstance();
    if (path == nullptr) {
        Platform::Debug::LogError("PathfindUtil.StartPath: every path of the pool is in use; the unit stays where it is");
        MovementUtil::OnPathFailed(component);
        return;
    }
    ++_inUse;
    path->SetReleaseHandler([](Path& p) { ReturnToPool(p); });
    const Vector3 start = PositionOf(component);
    path->Configure(start, end, [](Path& p) { OnPathComplete(p); });
    path->Constraint = Platform::Pathfinding::NearestNodeConstraint::WalkableOn(GraphMaskOf(component));
    path->Constraint.ConstrainArea = true;
    const auto startNode = finder->GetNearest(start, Platform::Pathfinding::NearestNodeConstraint::WalkableOn(GraphMaskOf(component)));
    path->Constraint.Area = startNode.Node != nullptr ? finder->AreaOf(*startNode.Node) : 0;
    if (!finder->StartPath(*path, pushToFront)) {
        // Nobody holds it: straight back to the pool.
        ReturnToPool(*path);
        MovementUtil::OnPathFailed(component);
        return;
    }
    component.CalculatingPath = path;
    _moveComponentByPath->Add(path->PathId(), &component);
    _holders.insert(&component);
}

void PathfindUtil::StopPath(MovementComponent& component) {
    Path* path = component.CalculatingPath;
    if (path == nullptr) return;
    MovementComponent* waiting = nullptr;
    if (_moveComponentByPath && _moveComponentByPath->TryGetValue(path->PathId(), waiting) && waiting == &component) {
        // The path finder still holds its claim and recycles the path when it returns it failed.
        path->FailWithError("stopped");
        _moveComponentByPath->Remove(path->PathId());
    }
    component.CalculatingPath = nullptr;
    if (component.CurrentPath == nullptr) _holders.erase(&component);
}

void PathfindUtil::FinishPath(MovementComponent& component) {
    Path* path = component.CurrentPath;
    if (path == nullptr) return;
    component.CurrentPath = nullptr;
    if (component.CalculatingPath == nullptr) _holders.erase(&component);
    path->Release(&component);
}

void PathfindUtil::Forget(MovementComponent& component) {
    if (component.CalculatingPath != nullptr) {
        Path* path = component.CalculatingPath;
        StopPath(component);
        // Returned at once, so nothing outlives the component or the pool.
        if (PathFinder* finder = PathFinder::Active()) finder->BlockUntilCalculated(*path);
    }
    FinishPath(component);
    _holders.erase(&component);
}

void PathfindUtil::OnPathComplete(Path& path) {
    MovementComponent* component = nullptr;
    if (!_moveComponentByPath || !_moveComponentByPath->TryGetValue(path.PathId(), component) || component == nullptr) return;
    _moveComponentByPath->Remove(path.PathId());
    path.OnComplete = nullptr;
    if (component->CalculatingPath != &path) return;
    if (path.Error()) {
        // No route: the unit must not wait for an answer that never comes. The path finder's claim
        // was the last one, so the path goes back to the pool when this returns.
        component->CalculatingPath = nullptr;
        if (component->CurrentPath == nullptr) _holders.erase(component);
        MovementUtil::OnPathFailed(*component);
        return;
    }
    for (const auto& modifier : component->Modifiers) {
        if (modifier) modifier->Apply(path);
    }
    if (component->PathCallback != nullptr) {
        component->PathCallback(*component, path);
    } else {
        component->CalculatingPath = nullptr;
    }
}

Vector3 PathfindUtil::GetNearstPosition(Vector3 position) {
    PathFinder* finder = PathFinder::Active();
    if (finder == nullptr) return position;
    const auto nearest = finder->GetNearest(position, _walkabilityConstraint);
    return nearest.Node != nullptr ? nearest.Position : position;
}

Vector3 PathfindUtil::GetMaxPointAtStraightLine(Vector3 start, Vector3 direction, float length) {
    const Vector3 end = start + direction * length;
    Vector3 current = start;
    // Bounded: a direction shorter than the step would otherwise never arrive.
    for (int guard = 0; guard < 100000 && (current - end).sqrMagnitude() > 1.0f; ++guard) {
        const Vector3 candidate = current + direction * 0.2f;
        if ((candidate - GetNearstPosition(candidate)).sqrMagnitude() > MaxPassThroughObjects) break;
        current = candidate;
    }
    return current;
}

}  // namespace Corvane::Gameplay::Unit::Movement
