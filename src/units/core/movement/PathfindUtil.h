#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"
#include "core/registry/ContextStates.h"
#include "platform/math/Vector3.h"
#include "platform/pathfinding/NearestNodeConstraint.h"
#include "platform/pathfinding/Path.h"
#include "units/UnitStateSlot.h"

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

    // How far off walkable ground a straight line may run before it stops: the running fight's,
    // back to the default at each set-up, so a scripted fight that widens it cannot leak it into
    // the next one.
    static float MaxPassThroughObjects() { return S().PassThroughObjects; }
    static void SetMaxPassThroughObjects(float value) { S().PassThroughObjects = value; }

    static void Setup();
    // Every component still holding or awaiting a path lets go of it; the pool is dropped.
    static void Release();
    static bool IsSetUp() { return S().PathPool != nullptr; }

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
    static int PathsInUse() { return S().InUse; }
    static int PendingRequests() { return S().MoveComponentByPath != nullptr ? S().MoveComponentByPath->Count() : 0; }

private:
    // The running fight's pool, its requests in flight and who holds its paths. Each path is handed
    // back to the state it came from; a fight that ends before its release gets every path back
    // before its pool goes, as Release does.
    struct Paths final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::Paths;
        ~Paths() override;
        std::unique_ptr<Pool::CVPool<Platform::Pathfinding::Path>> PathPool;
        std::unique_ptr<Collections::CVCollection<Components::MovementComponent*>> MoveComponentByPath;
        // A list with room for every path of the pool, so a unit taking a path mid-level adds no node.
        std::vector<Components::MovementComponent*> Holders;
        Platform::Pathfinding::NearestNodeConstraint WalkabilityConstraint;
        int InUse = 0;
        float PassThroughObjects = DefaultPassThroughObjects;
    };
    static Paths& S();
    static void ReleaseIn(Paths& s);
    static void StopPathIn(Paths& s, Components::MovementComponent& component);
    static void FinishPathIn(Paths& s, Components::MovementComponent& component);
    static void ForgetIn(Paths& s, Components::MovementComponent& component);
    static void OnPathCompleteIn(Paths& s, Platform::Pathfinding::Path& path);
    static void ReturnToPool(Paths& s, Platform::Pathfinding::Path& path);
};

}  // namespace Corvane::Gameplay::Unit::Movement
