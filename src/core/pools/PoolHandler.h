#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/registry/SingletonComponent.h"
#include "items/UnitType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class SpawnPool;
}

namespace Corvane::Gameplay::Pool {

// Maps unit types to spawn pools of the object-pool manager, and destroys the pools that belong to
// the current scene when it unloads. Unit types that differ only in race share one entry.
class PoolHandler : public Corvane::Utils::SingletonComponent<PoolHandler> {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Maps the unit type to a spawn pool, cloning the pool template (an object with a SpawnPool) when
    // no pool of that name exists yet.
    void Initialize(const Units::UnitType& unitType, Platform::GameObject* poolTemplate);

    // The mapped pool, or null with an error logged.
    Platform::SpawnPool* GetPool(const Units::UnitType& unitType);
    Platform::SpawnPool* GetPool(std::string_view poolName);
    Platform::SpawnPool* GetUnitsPool();

    void ClearUpPools(std::string loadedLevel);

    // For tests and diagnostics.
    const std::vector<std::string>& InitializedPools() const { return _initializedPools; }
    const std::vector<Units::UnitType>& PoolsToClearUp() const { return _poolsToClearUp; }

private:
    using UnitPool = std::pair<Units::UnitType, Platform::ObjectRef<Platform::SpawnPool>>;

    UnitPool* FindUnitPool(const Units::UnitType& unitType);
    void Map(const Units::UnitType& unitType, Platform::SpawnPool* pool);
    Platform::Transform* PoolParent();

    std::vector<std::string> _initializedPools;
    // Keyed with UnitTypeComparerWithoutRace; its hash is the same for every key, so a list serves.
    std::vector<UnitPool> _unitPools;
    std::vector<Units::UnitType> _poolsToClearUp;
    Platform::ObjectRef<Platform::GameObject> _poolParent;
};

}  // namespace Corvane::Gameplay::Pool
