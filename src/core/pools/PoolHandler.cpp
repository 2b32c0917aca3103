/*
 * Finds or clones a spawn pool for each unit type and hands it out by type or by pool name.
 * Initialize has to map a type before GetPool can find it; the map holds object references, so
 * liveness is checked at each use. Types whose template is not marked DontDestroyOnLoad are also
 * listed for clearing, and the scene unload event, subscribed to while the component is enabled,
 * destroys their pools and forgets the mappings.
 */
#include "core/pools/PoolHandler.h"

#include <algorithm>

#include "platform/pool/PoolManager.h"
#include "platform/pool/SpawnPool.h"

namespace Corvane::Gameplay::Pool {

using Platform::SpawnPool;

namespace {

using ClearUpAction = Callback<std::string>::ActionType;

// A pool marked for destruction, directly or through its game object, can still be reached for a
// while, so it already counts as gone here.
bool IsLive(const SpawnPool* pool) {
    return pool != nullptr && !pool->IsDestroyPending() && !pool->GetGameObject()->IsDestroyPending();
}

// The name a pool template registers its clones under.
std::string PoolNameOf(const SpawnPool& pool) {
    return pool.PoolName.empty() ? pool.GetGameObject()->Name() : pool.PoolName;
}

}  // namespace

void PoolHandler::OnEnable() {
    if (auto* sceneUnload = SceneUnloadEvent != nullptr ? SceneUnloadEvent() : nullptr) {
        sceneUnload->Register(ClearUpAction(this, &PoolHandler::ClearUpPools));
    }
}

void PoolHandler::OnDisable() {
    if (auto* sceneUnload = SceneUnloadEvent != nullptr ? SceneUnloadEvent() : nullptr) {
        sceneUnload->Unregister(ClearUpAction(this, &PoolHandler::ClearUpPools));
    }
}

// The result points into the vector, so adding or erasing an entry can invalidate it; use it
// before either happens.
PoolHandler::UnitPool* PoolHandler::FindUnitPool(const PoolKey& unitType) {
    for (UnitPool& entry : _unitPools) {
        if (entry.first.Identity == unitType.Identity) return &entry;
    }
    return nullptr;
}

void PoolHandler::Map(const PoolKey& unitType, SpawnPool* pool) {
    if (UnitPool* entry = FindUnitPool(unitType)) {
        entry->second = pool;
        return;
    }
    _unitPools.emplace_back(unitType, Platform::ObjectRef<SpawnPool>(pool));
}

Platform::Transform* PoolHandler::PoolParent() {
    Platform::GameObject* holder = _poolParent.Get();
    if (holder == nullptr) {
        holder = Platform::GameObject::Create("PoolHolder");
        _poolParent = holder;
    }
    return &holder->GetTransform();
}

void PoolHandler::Initialize(const PoolKey& unitType, Platform::GameObject* poolTemplate) {
    if (UnitPool* entry = FindUnitPool(unitType)) {
        if (IsLive(entry->second.Get())) return;
        // Its pool went with a scene: map the type afresh instead of keeping a dead entry for good.
        _unitPools.erase(_unitPools.begin() + (entry - _unitPools.data()));
    }
    const SpawnPool* templatePool = poolTemplate != nullptr ? poolTemplate->GetComponent<SpawnPool>() : nullptr;
    if (templatePool == nullptr) {
        Log.ErrorFormat("PoolHandler.Initialize: the pool template for {0} is missing or has no spawn pool",
                        unitType.Name);
        return;
    }
    // One name throughout: the pool name the template's clones register under.
    const std::string poolName = PoolNameOf(*templatePool);
    const bool poolIsInitialized =
        std::find(_initializedPools.begin(), _initializedPools.end(), poolName) != _initializedPools.end();
    if (poolIsInitialized) {
        // This path does not list the type for clearing, so its entry can outlive the pool; the
        // liveness check above replaces it on the next Initialize.
        Map(unitType, Platform::PoolManager::Get(poolName));
        return;
    }
    // Listed before looking for an existing pool, so a pool that was found rather than cloned is
    // destroyed on scene unload too.
    if (!templatePool->DontDestroyOnLoad) _poolsToClearUp.push_back(unitType);
    if (SpawnPool* existing = Platform::PoolManager::Get(poolName)) {
        Map(unitType, existing);
        _initializedPools.push_back(poolName);
        return;
    }
    // A persistent pool hangs under the handler itself, the others under a separate holder object
    // that PoolParent makes on demand.
    Platform::Transform* parent = templatePool->DontDestroyOnLoad ? GetTransform() : PoolParent();
    Platform::GameObject* clone = Platform::Object::Instantiate(poolTemplate, parent);
    if (clone == nullptr) return;
    clone->SetActive(true);  // an inactive template's clone wakes up and registers here
    Map(unitType, clone->GetComponent<SpawnPool>());
}

SpawnPool* PoolHandler::GetPool(const PoolKey& unitType) {
    UnitPool* entry = FindUnitPool(unitType);
    if (entry == nullptr) {
        Log.ErrorFormat("There is no pool for unit type {0}. Call Initialize with the unit type and a pool template first.",
                        unitType.Name);
        return nullptr;
    }
    SpawnPool* pool = entry->second.Get();
    if (!IsLive(pool)) {
        pool = nullptr;
        Log.ErrorFormat("The pool of unit type {0} is missing; maybe no pool template was given to Initialize.",
                        unitType.Name);
    }
    return pool;
}

SpawnPool* PoolHandler::GetPool(std::string_view poolName) { return Platform::PoolManager::Get(poolName); }

SpawnPool* PoolHandler::GetUnitsPool() { return GetPool(std::string_view("Units")); }

void PoolHandler::ClearUpPools(std::string loadedLevel) {
    (void)loadedLevel;
    for (auto it = _poolsToClearUp.rbegin(); it != _poolsToClearUp.rend(); ++it) {
        auto entry = std::find_if(_unitPools.begin(), _unitPools.end(),
                                  [&](const UnitPool& candidate) { return candidate.first.Identity == it->Identity; });
        // A type can be listed twice, when its pool died and Initialize mapped it again. The later
        // listing is handled first and erases the entry, so the earlier one finds nothing and is
        // skipped.
        if (entry == _unitPools.end()) continue;
        if (SpawnPool* pool = entry->second.Get()) {
            const std::string name = pool->RegisteredName().empty() ? PoolNameOf(*pool) : pool->RegisteredName();
            // The name must go along with the pool, or the next Initialize would take the pool for
            // initialized and map whatever the manager returns instead of cloning the template.
            _initializedPools.erase(std::remove(_initializedPools.begin(), _initializedPools.end(), name),
                                    _initializedPools.end());
            Platform::Object::Destroy(pool->GetGameObject());
        }
        _unitPools.erase(entry);
    }
    _poolsToClearUp.clear();
}

}  // namespace Corvane::Gameplay::Pool
