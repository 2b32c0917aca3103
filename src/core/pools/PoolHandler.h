#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/collections/Callback.h"
#include "core/pools/PoolKey.h"
#include "core/registry/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class SpawnPool;
}

namespace Corvane::Gameplay::Pool {

template <class Key>
concept HasPoolKey = requires(const Key& key) {
    { PoolKeyOf(key) } -> std::convertible_to<PoolKey>;
};

// Maps unit types to spawn pools of the object-pool manager, and destroys the pools that belong to
// the current scene when it unloads. Unit types that differ only in race share one entry.
class PoolHandler : public Corvane::Utils::SingletonComponent<PoolHandler> {
public:
    // The event raised with the name of the scene being left (the UI state machine's); installed by
    // the composition root. Without it no pool is cleared up on a scene change.
    static inline Callback<std::string>* (*SceneUnloadEvent)() = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    // Maps the unit type to a spawn pool, cloning the pool template (an object with a SpawnPool) when
    // no pool of that name exists yet.
    template <HasPoolKey Key>
    void Initialize(const Key& unitType, Platform::GameObject* poolTemplate) {
        Initialize(PoolKey(PoolKeyOf(unitType)), poolTemplate);
    }
    void Initialize(const PoolKey& unitType, Platform::GameObject* poolTemplate);

    // The mapped pool, or null with an error logged.
    template <HasPoolKey Key>
    Platform::SpawnPool* GetPool(const Key& unitType) {
        return GetPool(PoolKey(PoolKeyOf(unitType)));
    }
    Platform::SpawnPool* GetPool(const PoolKey& unitType);
    Platform::SpawnPool* GetPool(std::string_view poolName);
    Platform::SpawnPool* GetUnitsPool();

    void ClearUpPools(std::string loadedLevel);

    // For tests and diagnostics.
    const std::vector<std::string>& InitializedPools() const { return _initializedPools; }
    const std::vector<PoolKey>& PoolsToClearUp() const { return _poolsToClearUp; }

private:
    using UnitPool = std::pair<PoolKey, Platform::ObjectRef<Platform::SpawnPool>>;

    UnitPool* FindUnitPool(const PoolKey& unitType);
    void Map(const PoolKey& unitType, Platform::SpawnPool* pool);
    Platform::Transform* PoolParent();

    std::vector<std::string> _initializedPools;
    // Keyed by identity; few entries, so a list serves.
    std::vector<UnitPool> _unitPools;
    std::vector<PoolKey> _poolsToClearUp;
    Platform::ObjectRef<Platform::GameObject> _poolParent;
};

}  // namespace Corvane::Gameplay::Pool
