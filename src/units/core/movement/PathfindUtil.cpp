#include "units/core/movement/PathfindUtil.h"

#include <algorithm>
#include <vector>

#include "core/pools/specifics/ABPathPoolConfig.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/log/LogSink.h"
#include "platform/pathfinding/PathFinder.h"
#include "units/UnitContext.h"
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

void AddHolder(std::vector<MovementComponent*>& holders, MovementComponent& component) {
    const int slot = component.PathHolderSlot;
    if (slot >= 0 && static_cast<std::size_t>(slot) < holders.size() && holders[static_cast<std::size_t>(slot)] == &component) return;
    component.PathHolderSlot = static_cast<int>(holders.size());
    holders.push_back(&component);
}

void RemoveHolder(std::vector<MovementComponent*>& holders, MovementComponent& component) {
    const int slot = component.PathHolderSlot;
    if (slot < 0 || static_cast<std::size_t>(slot) >= holders.size() || holders[static_cast<std::size_t>(slot)] != &component) return;
    component.PathHolderSlot = -1;
    MovementComponent* last = holders.back();
    holders.pop_back();
    if (last == &component) return;
    holders[static_cast<std::size_t>(slot)] = last;
    last->PathHolderSlot = slot;
}

}  // namespace

PathfindUtil::Paths& PathfindUtil::S() { return UnitContext::StateOf<Paths>(); }

PathfindUtil::Paths::~Paths() {
    if (PathPool != nullptr) ReleaseIn(*this);
}

void PathfindUtil::Setup() {
    Paths& s = S();
    if (s.PathPool) Release();
    auto config = std::make_shared<Pool::Specifics::ABPathPoolConfig<Path>>();
    s.PathPool = std::make_unique<Pool::CVPool<Path>>();
    s.PathPool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<Path>>(), config, config, config, PoolSize);
    s.MoveComponentByPath = std::make_unique<Collections::CVCollection<MovementComponent*>>(10);
    s.Holders.reserve(PoolSize);
    s.WalkabilityConstraint = Platform::Pathfinding::NearestNodeConstraint{};
    s.WalkabilityConstraint.ConstrainArea = false;
    s.WalkabilityConstraint.ConstrainWalkability = true;
    s.WalkabilityConstraint.Walkable = true;
    s.PassThroughObjects = DefaultPassThroughObjects;
}

void PathfindUtil::Release() { ReleaseIn(S()); }

void PathfindUtil::ReleaseIn(Paths& s) {
    // Every path goes back to the pool before the pool goes: requests in flight are failed and
    // returned now, followed paths are released by their holders.
    const std::vector<MovementComponent*> holders = s.Holders;
    for (MovementComponent* holder : holders) ForgetIn(s, *holder);
    for (MovementComponent* holder : s.Holders) holder->PathHolderSlot = -1;
    s.Holders.clear();
    // A stopped request the path finder has not answered yet is held by nobody else: it comes back
    // now, while its pool is still there to take it (else it would be lost with the pool).
    if (PathFinder* finder = PathFinder::Active()) finder->FlushPaths();
    if (s.PathPool) s.PathPool->Release();
    s.PathPool.reset();
    s.MoveComponentByPath.reset();
    s.InUse = 0;
}

void PathfindUtil::ReturnToPool(Paths& s, Path& path) {
    --s.InUse;
    if (s.PathPool) s.PathPool->FreeInstance(&path);
}

void PathfindUtil::StartPath(MovementComponent& component, Vector3 target, bool pushToFront) {
    Paths& s = S();
    if (component.CalculatingPath != nullptr) StopPathIn(s, component);
    PathFinder* finder = PathFinder::Active();
    if (!s.PathPool || finder == nullptr) {
        // A scene without a walking grid (or without the path service) can never answer: the unit is
        // told now rather than left waiting for a path that never comes.
        Platform::Debug::LogError(!s.PathPool ? "PathfindUtil.StartPath: the path service is not set up; the unit stays where it is"
                                         : "PathfindUtil.StartPath: the scene has no path finder; the unit stays where it is");
        MovementUtil::OnPathFailed(component);
        return;
    }
    s.WalkabilityConstraint.GraphMask = GraphMaskOf(component);
    const Vector3 end = GetNearstPosition(target);
    Path* path = s.PathPool->UseInstance();
    if (path == nullptr) {
        Platform::Debug::LogError("PathfindUtil.StartPath: every path of the pool is in use; the unit stays where it is");
        MovementUtil::OnPathFailed(component);
        return;
    }
    ++s.InUse;
    Paths* from = &s;
    path->SetReleaseHandler([from](Path& p) { ReturnToPool(*from, p); });
    const Vector3 start = PositionOf(component);
    path->Configure(start, end, [from](Path& p) { OnPathCompleteIn(*from, p); });
    path->Constraint = Platform::Pathfinding::NearestNodeConstraint::WalkableOn(GraphMaskOf(component));
    path->Constraint.ConstrainArea = true;
    const auto startNode = finder->GetNearest(start, Platform::Pathfinding::NearestNodeConstraint::WalkableOn(GraphMaskOf(component)));
    path->Constraint.Area = startNode.Node != nullptr ? finder->AreaOf(*startNode.Node) : 0;
    if (!finder->StartPath(*path, pushToFront)) {
        // Nobody holds it: straight back to the pool.
        ReturnToPool(s, *path);
        MovementUtil::OnPathFailed(component);
        return;
    }
    component.CalculatingPath = path;
    s.MoveComponentByPath->Add(path->PathId(), &component);
    AddHolder(s.Holders, component);
}

void PathfindUtil::StopPath(MovementComponent& component) { StopPathIn(S(), component); }

void PathfindUtil::StopPathIn(Paths& s, MovementComponent& component) {
    Path* path = component.CalculatingPath;
    if (path == nullptr) return;
    MovementComponent* waiting = nullptr;
    if (s.MoveComponentByPath && s.MoveComponentByPath->TryGetValue(path->PathId(), waiting) && waiting == &component) {
        // The path finder still holds its claim and recycles the path when it returns it failed.
        path->FailWithError("stopped");
        s.MoveComponentByPath->Remove(path->PathId());
    }
    component.CalculatingPath = nullptr;
    if (component.CurrentPath == nullptr) RemoveHolder(s.Holders, component);
}

void PathfindUtil::FinishPath(MovementComponent& component) { FinishPathIn(S(), component); }

void PathfindUtil::FinishPathIn(Paths& s, MovementComponent& component) {
    Path* path = component.CurrentPath;
    if (path == nullptr) return;
    component.CurrentPath = nullptr;
    if (component.CalculatingPath == nullptr) RemoveHolder(s.Holders, component);
    path->Release(&component);
}

void PathfindUtil::Forget(MovementComponent& component) {
    // A component of a fight that never asked for a path leaves no paths state behind.
    if (Paths* s = UnitContext::FindStateOf<Paths>()) ForgetIn(*s, component);
}

void PathfindUtil::ForgetIn(Paths& s, MovementComponent& component) {
    if (component.CalculatingPath != nullptr) {
        Path* path = component.CalculatingPath;
        StopPathIn(s, component);
        // Returned at once, so nothing outlives the component or the pool.
        if (PathFinder* finder = PathFinder::Active()) finder->BlockUntilCalculated(*path);
    }
    FinishPathIn(s, component);
    RemoveHolder(s.Holders, component);
}

void PathfindUtil::OnPathComplete(Path& path) { OnPathCompleteIn(S(), path); }

void PathfindUtil::OnPathCompleteIn(Paths& s, Path& path) {
    MovementComponent* component = nullptr;
    if (!s.MoveComponentByPath || !s.MoveComponentByPath->TryGetValue(path.PathId(), component) || component == nullptr) return;
    s.MoveComponentByPath->Remove(path.PathId());
    path.OnComplete = nullptr;
    if (component->CalculatingPath != &path) return;
    if (path.Error()) {
        // No route: the unit must not wait for an answer that never comes. The path finder's claim
        // was the last one, so the path goes back to the pool when this returns.
        component->CalculatingPath = nullptr;
        if (component->CurrentPath == nullptr) RemoveHolder(s.Holders, *component);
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
    const auto nearest = finder->GetNearest(position, S().WalkabilityConstraint);
    return nearest.Node != nullptr ? nearest.Position : position;
}

Vector3 PathfindUtil::GetMaxPointAtStraightLine(Vector3 start, Vector3 direction, float length) {
    const Vector3 end = start + direction * length;
    Vector3 current = start;
    const float passThrough = MaxPassThroughObjects();
    // Bounded: a direction shorter than the step would otherwise never arrive.
    for (int guard = 0; guard < 100000 && (current - end).sqrMagnitude() > 1.0f; ++guard) {
        const Vector3 candidate = current + direction * 0.2f;
        if ((candidate - GetNearstPosition(candidate)).sqrMagnitude() > passThrough) break;
        current = candidate;
    }
    return current;
}

}  // namespace Corvane::Gameplay::Unit::Movement
