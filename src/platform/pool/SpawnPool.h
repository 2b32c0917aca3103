#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

// A named pool of ready copies of prefabs (the object-pool manager's spawn pool). The component sits on
// the pool's own object, registers itself with PoolManager under its pool name when it wakes up and
// leaves the registry when destroyed; its despawned copies wait, switched off, under that object and go
// with it.
class SpawnPool : public Component {
public:
    // A prefab and how many copies to make when the pool wakes up.
    struct PrefabPool {
        ObjectRef<GameObject> Prefab;
        int PreloadAmount = 0;
    };

    // Registry key; the object's name when empty.
    std::string PoolName;
    // Keep the pool across scene loads (honoured when its object is a root).
    bool DontDestroyOnLoad = false;
    std::vector<PrefabPool> PrefabPools;

    SpawnPool() = default;
    // A clone keeps the settings and the pool name, not the copies.
    SpawnPool(const SpawnPool& other);

    void Awake() override;
    void OnDestroy() override;
    // A clone of a pool template preloads its own copies of the prefabs it carries, not the template's.
    void RemapReferences(const CloneMap& map) override;

    // The name the pool is registered under (empty until it wakes up).
    const std::string& RegisteredName() const { return _registeredName; }

    // Makes `amount` more switched-off copies of the prefab.
    void Preload(GameObject* prefab, int amount);

    // A ready copy of the prefab (a new one when none is left), placed, parented (to the pool's object
    // when no parent is given) and switched on. Null for a missing prefab.
    Transform* Spawn(GameObject* prefab, const Vector3& position = Vector3(), const Quaternion& rotation = Quaternion(),
                     Transform* parent = nullptr);
    // The same for a prefab this pool knows by name; null, with an error logged, for an unknown name.
    Transform* Spawn(std::string_view prefabName, const Vector3& position = Vector3(),
                     const Quaternion& rotation = Quaternion(), Transform* parent = nullptr);

    // Switches a copy this pool spawned off and keeps it for the next Spawn. Anything else is refused
    // (false, warning logged) and left as it is.
    bool Despawn(Transform* instance);

    bool IsSpawned(const Transform* instance) const;
    std::size_t SpawnedCount() const;
    std::size_t DespawnedCount(const GameObject* prefab) const;

private:
    struct Entry {
        ObjectRef<GameObject> prefab;
        std::vector<ObjectRef<GameObject>> spawned;
        std::vector<ObjectRef<GameObject>> despawned;
    };

    Entry& EntryFor(GameObject* prefab);
    const Entry* FindEntry(const GameObject* prefab) const;
    GameObject* MakeCopy(GameObject* prefab);

    std::vector<Entry> _entries;
    std::string _registeredName;
};

}  // namespace Platform
