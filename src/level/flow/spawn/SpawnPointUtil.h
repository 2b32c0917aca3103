#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Platform {
class Transform;
}
namespace Corvane::Gameplay::Unit {
class Entity;
class IEntity;
}
namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Level {

class SpawnPoint;
struct SpawnPointBaseConfig;

// The static spawn service of a level, from its set-up (after the unit register and its enemy limit)
// to its release. TrySpawn spawns at once while the living enemies of the player are below the limit
// (or the point spawns allies or overrides the limit); otherwise it queues the point, and every
// removal of an enemy serves exactly one queued request. The queue has no upper bound. A queued point
// that is destroyed meanwhile is skipped when its turn comes.
//
// Spawning is synchronous: when a call returns, the unit exists, is counted and OnSpawn has been
// raised; listeners may spawn again inside it. A point without a unit template, or whose controller
// the level did not set up, spawns nothing (logged).
class SpawnPointUtil {
public:
    static constexpr std::size_t QueueCapacity = 50;
    static constexpr int SpawnGfxId = 10006;

    static void Setup();
    static void Release();
    static bool IsSetup() { return S()._setUp; }

    static void TrySpawn(SpawnPoint& spawnPoint);
    static Unit::Entity* Spawn(SpawnPoint& spawnPoint);
    static Unit::Entity* SpawnAndCallback(SpawnPoint& spawnPoint, const std::function<void(Unit::Entity*)>& callback);
    // The configuration's unit at a given place: no limit, queue, event or bookkeeping.
    static Unit::Entity* SummonAtPosition(const SpawnPointBaseConfig& spawnPointConfig, const Platform::Vector3& positionToSpawn,
                                          const Platform::Quaternion& rotation);
    static Unit::Entity* SummonAtMaximumDistance(const SpawnPointBaseConfig& spawnPointConfig, const Platform::Transform& transformToSummonAt);

    static std::size_t QueuedCount() { return S()._count; }
    static bool DrainHandlerRegistered() { return S()._drainRegistered; }

    // Spawn point bookkeeping: which point lists a unit, so that a unit leaving without dying is unlisted.
    static void ForgetOwner(const Unit::IEntity& unit, const SpawnPoint* owner);

private:
    static Unit::Entity* SpawnFor(SpawnPoint& spawnPoint, const std::function<void(Unit::Entity*)>* callback);
    static void OnEnemyUnregistered(Unit::Components::IUnitComponent* unit);
    static void OnUnitRemoved(Unit::Components::IUnitComponent* unit);
    static void Enqueue(SpawnPoint& spawnPoint);
    static SpawnPoint* Dequeue();

    struct Owner {
        const Unit::IEntity* Unit;
        Platform::ObjectRef<SpawnPoint> Point;
    };

    // A ring of queued points: first in, first out; doubles when full.
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::SpawnPointUtil;
        bool _setUp = false;
        bool _drainRegistered = false;
        std::vector<Platform::ObjectRef<SpawnPoint>> _queuedSpawns{};
        std::size_t _head = 0;
        std::size_t _count = 0;
        std::vector<Owner> _owners{};
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Level
