#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"
#include "platform/math/Vector3.h"
#include "platform/pathfinding/NearestNodeConstraint.h"
#include "platform/pathfinding/Path.h"

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Movement {

// The game's one road to the path finder (Platform::Pathfinding::PathFinder::Active()): one request
// in flight per movement component, answered on a later frame, handed to the component after its
// path modifiers have run; paths come from a pool and go back to it when their last claim is
// released. It also answers the nearest walkable point and how far a straight line stays walkable.
// Set up and released by the level scenes; without a set-up (or without an active path finder) no
// request is made and positions are answered unchanged.
class PathfindUtil {
public:
    static constexpr int PoolSize = 200;
    static constexpr float DefaultPassThroughObjects = 1.0f;
    static inline float MaxPassThroughObjects = DefaultPassThroughObjects;

    static void Setup();
    // Every component still holding or awaiting a path lets go of it; the pool is dropped.
    static void Release();
    static bool IsSetUp() { return _pool != nullptr; }

    // Replaces any request in flight; the target is moved to its nearest walkable point first.
    static void StartPath(Components::MovementComponent& component, Platform::Vector3 target, bool pushToFront);
    // Fails the request in flight; its answer is then ignored and the path recycled.
    static void StopPath(Components::MovementComponent& component);
    // Releases the followed path on behalf of the component.
    static void FinishPath(Components::MovementComponent& component);
    // Both of the above, for a component that goes away.
    static void Forget(Components::MovementComponent& component);
    static void OnPathComplete(Platform::Pathfinding::Path& path);

    static Platform::Vector3 GetNearstPosition(Platform::Vector3 position);
    static Platform::Vector3 GetMaxPointAtStraightLine(Platform::Vector3 start, Platform::Vector3 direction, float length);

    // Paths handed out and not yet back in the pool, and requests waiting for their answer (tests).
    static int PathsInUse() { return _inUse; }
    static int PendingRequests() { return _moveComponentByPath != nullptr ? _moveComponentByPath->Count() : 0; }

private:
    static void ReturnToPool(Platform::Pathfinding::Path& path);

    static inline std::unique_ptr<Pool::CVPool<Platform::Pathfinding::Path>> _pool;
    static inline std::unique_ptr<Collections::CVCollection<Components::MovementComponent*>> _moveComponentByPath;
    static inline std::unordered_set<Components::MovementComponent*> _holders;
    static inline Platform::Pathfinding::NearestNodeConstraint _walkabilityConstraint;
    static inline int _inUse = 0;
};

}  // namespace Corvane::Gameplay::Unit::Movement
