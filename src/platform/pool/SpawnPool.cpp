/*
 * Reuses copies of prefabs instead of creating and destroying them each time. Each prefab has an
 * entry with two lists, and a copy moves from despawned to spawned in Spawn and back in Despawn.
 * Awake registers the pool and fills the entries from PrefabPools; Spawn makes a new copy when no
 * ready one is left. The lists hold object references that can go dead if a copy is destroyed
 * elsewhere, so dead ones are pruned before reuse and skipped when counting.
 */
#include "platform/pool/SpawnPool.h"

#include <algorithm>
#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "platform/pool/PoolManager.h"

namespace Platform {

namespace {

// Drops the copies destroyed behind the pool's back.
void Prune(std::vector<ObjectRef<GameObject>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const ObjectRef<GameObject>& r) { return !r; }),
               list.end());
}

}  // namespace

// _entries and _registeredName are left at their defaults, so the clone starts without copies and
// registers for itself in Awake.
SpawnPool::SpawnPool(const SpawnPool& other)
    : Component(other), PoolName(other.PoolName), DontDestroyOnLoad(other.DontDestroyOnLoad),
      PrefabPools(other.PrefabPools) {
    // A clone's object is renamed; its pool keeps the name of the pool it was cloned from.
    if (PoolName.empty() && other.GetGameObject() != nullptr) PoolName = other.GetGameObject()->Name();
}

void SpawnPool::Awake() {
    // The name is fixed here, so a later change to PoolName or to the object's name cannot stop
    // OnDestroy from finding the registry entry.
    _registeredName = PoolName.empty() ? GetGameObject()->Name() : PoolName;
    PoolManager::Add(_registeredName, this);
    if (DontDestroyOnLoad && GetTransform()->Parent() == nullptr) Object::DontDestroyOnLoad(GetGameObject());
    // Runs after the name is set, because Preload's error message uses it. A missing prefab is
    // logged and the remaining ones are still preloaded.
    for (const PrefabPool& prefabPool : PrefabPools) Preload(prefabPool.Prefab.Get(), prefabPool.PreloadAmount);
}

void SpawnPool::RemapReferences(const CloneMap& map) {
    for (PrefabPool& prefabPool : PrefabPools) prefabPool.Prefab = map.Map(prefabPool.Prefab);
}

void SpawnPool::OnDestroy() {
    // The name is empty if the pool never woke up, and then there is nothing to remove.
    if (!_registeredName.empty()) PoolManager::Remove(_registeredName, this);
}

// Finds the prefab's entry or adds an empty one. The returned reference points into _entries and
// holds only until another entry is added.
SpawnPool::Entry& SpawnPool::EntryFor(GameObject* prefab) {
    for (Entry& entry : _entries) {
        if (entry.prefab.Get() == prefab) return entry;
    }
    _entries.push_back(Entry{ObjectRef<GameObject>(prefab), {}, {}});
    return _entries.back();
}

// Unlike EntryFor, this adds nothing, so asking for a count leaves the pool unchanged.
const SpawnPool::Entry* SpawnPool::FindEntry(const GameObject* prefab) const {
    for (const Entry& entry : _entries) {
        if (entry.prefab.Get() == prefab) return &entry;
    }
    return nullptr;
}

GameObject* SpawnPool::MakeCopy(GameObject* prefab) {
    GameObject* copy = Object::Instantiate(prefab, GetTransform());
    if (copy != nullptr) copy->SetActive(false);
    return copy;
}

void SpawnPool::Preload(GameObject* prefab, int amount) {
    if (prefab == nullptr) {
        Debug::LogError("SpawnPool \"" + _registeredName + "\": a prefab to preload is missing");
        return;
    }
    // The entry is created even for an amount of zero or less, which makes the prefab known to the
    // lookup by name.
    Entry& entry = EntryFor(prefab);
    for (int i = 0; i < amount; ++i) {
        if (GameObject* copy = MakeCopy(prefab)) entry.despawned.emplace_back(copy);
    }
}

Transform* SpawnPool::Spawn(GameObject* prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    if (prefab == nullptr) {
        Debug::LogError("SpawnPool \"" + _registeredName + "\": cannot spawn a missing prefab");
        return nullptr;
    }
    Entry& entry = EntryFor(prefab);
    // Must come before the emptiness check, or a destroyed copy could be taken from the back of
    // the list.
    Prune(entry.despawned);
    GameObject* copy = nullptr;
    if (!entry.despawned.empty()) {
        // The copy put away last is reused first, and taking it from the back shifts no other
        // elements.
        copy = entry.despawned.back().Get();
        entry.despawned.pop_back();
    } else {
        copy = MakeCopy(prefab);
        if (copy == nullptr) return nullptr;
    }
    Transform& transform = copy->GetTransform();
    // Parent, position and rotation are set while the copy is still off; switching it on comes
    // last, so whatever that triggers finds the copy in place.
    transform.SetParent(parent != nullptr ? parent : GetTransform(), false);
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    copy->SetActive(true);
    entry.spawned.emplace_back(copy);
    return &transform;
}

Transform* SpawnPool::Spawn(std::string_view prefabName, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    for (const Entry& entry : _entries) {
        GameObject* prefab = entry.prefab.Get();
        if (prefab != nullptr && prefab->Name() == prefabName) return Spawn(prefab, position, rotation, parent);
    }
    // Covers listed prefabs that have no entry yet, such as those added to PrefabPools after
    // Awake.
    for (const PrefabPool& prefabPool : PrefabPools) {
        GameObject* prefab = prefabPool.Prefab.Get();
        if (prefab != nullptr && prefab->Name() == prefabName) return Spawn(prefab, position, rotation, parent);
    }
    Debug::LogError("SpawnPool \"" + _registeredName + "\": no prefab named \"" + std::string(prefabName) + "\"");
    return nullptr;
}

bool SpawnPool::Despawn(Transform* instance) {
    GameObject* object = instance != nullptr ? instance->GetGameObject() : nullptr;
    if (object != nullptr) {
        for (Entry& entry : _entries) {
            // Only the spawned lists are searched, so despawning the same copy twice is refused
            // the second time and it cannot stand in the despawned list twice.
            auto it = std::find(entry.spawned.begin(), entry.spawned.end(), ObjectRef<GameObject>(object));
            if (it == entry.spawned.end()) continue;
            entry.spawned.erase(it);
            object->SetActive(false);
            // Brings the copy back from whatever parent Spawn gave it, so that it waits under the
            // pool's object.
            instance->SetParent(GetTransform(), false);
            entry.despawned.emplace_back(object);
            return true;
        }
    }
    Debug::LogWarning("SpawnPool \"" + _registeredName + "\": despawn of an object it did not spawn refused");
    return false;
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (instance == nullptr) return false;
    const ObjectRef<GameObject> ref(instance->GetGameObject());
    for (const Entry& entry : _entries) {
        if (std::find(entry.spawned.begin(), entry.spawned.end(), ref) != entry.spawned.end()) return true;
    }
    return false;
}

std::size_t SpawnPool::SpawnedCount() const {
    std::size_t count = 0;
    for (const Entry& entry : _entries) {
        // Spawned lists are not pruned, so copies destroyed elsewhere are still listed and must be
        // skipped here.
        for (const auto& ref : entry.spawned) count += ref ? 1 : 0;
    }
    return count;
}

std::size_t SpawnPool::DespawnedCount(const GameObject* prefab) const {
    const Entry* entry = FindEntry(prefab);
    if (entry == nullptr) return 0;
    std::size_t count = 0;
    for (const auto& ref : entry->despawned) count += ref ? 1 : 0;
    return count;
}

}  // namespace Platform
