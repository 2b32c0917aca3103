#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/collections/ITypeIdentifier.h"
#include "core/pools/CVPool.h"
#include "core/pools/scene/ScenePoolRole.h"
#include "core/pools/scene/ScenePooledObject.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/SetupableSceneObjectInstantiator.h"
#include "core/registry/TypeRegistry.h"
#include "core/registry/TypeSlots.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Pool::Scene {

class ScenePool;

// What is particular to one kind of pooled scene object; the primary template is the common kind
// (set-up clones, kept by template UniqueId, baked ahead of time). A kind that differs declares a
// specialisation (read only by RegisterKind, in the composition root) with any of:
//   static constexpr bool Baked = false;          // no baked list: only added to while the scene plays
//   static constexpr bool KeepsEarlierCount = true; // a new pool does not reset the instance count
//   static bool Admit(Platform::GameObject* templateObject, int32_t uniqueId);  // false: not pooled here
//   static void WarmUp(CVPool<T>& pool, Platform::GameObject* templateObject, int32_t capacity);
//   static void Dependents(T& object, int32_t quantity, bool adding);  // what is baked and removed with it
template <class T>
struct ScenePoolKind {};

// What the scene pool reads of the level it serves; installed by the composition root. Without them
// a scene holds 20 enemies at most, quality is not low, and baking finds nothing.
struct ScenePoolHooks {
    int32_t (*MaxEnemiesAlive)(const Platform::GameObject& scenePoolObject) = nullptr;
    bool (*LowQuality)() = nullptr;
    void (*BakeSpawnPoints)(ScenePool& scenePool) = nullptr;
};

// The pools of one scene: per kind of pooled object a table of pools keyed by the unique id of the
// template each pool clones, plus one live clone of every sound group the scene needs. What a level
// needs is baked ahead of time into lists of (template, count) stored with the level; Setup builds and
// warms one pool per entry. While the scene plays the same add operations go straight to the live
// pools, and the remove operations (only while CanRemoveObjectFromPool is set) destroy surplus objects
// and drop pools nobody needs any more.
//
// The kinds are registered once by the composition root (RegisterKind<T>), in the order Setup builds
// them. The tables own their pools; Release ends them. Pooled scene objects belong to their scene.
class ScenePool : public Platform::Component {
public:
    template <class T>
    using PoolTable = Collections::CVCollection<CVPool<T>*>;

    // The most enemies alive at once; set by Setup.
    int32_t MaxEntities = 0;

    // Baked sound groups (authored data stored with the level): scene components with a UniqueId.
    std::vector<Platform::ObjectRef<Platform::Component>> _sounds;

    static inline ScenePool* _instance = nullptr;
    static inline std::uint32_t _tablesEpoch = 0;
    static inline bool _awaken = false;
    static inline bool CanRemoveObjectFromPool = false;

    // The scene's sound group templates by unique id; a template can go before the scene pool does.
    static inline std::unique_ptr<Collections::CVCollection<Platform::ObjectRef<Platform::Component>>> SoundGroups;
    static inline std::unique_ptr<Collections::CVCollection<Platform::ObjectRef<Platform::GameObject>>>
        _soundGroupFreeInstances;
    static inline std::unique_ptr<Collections::CVCollection<int32_t>> _amountObjectsInstantiated;

    // What the scene pool reads of the level it serves.
    static inline ScenePoolHooks Hooks;

    ScenePool() = default;
    // A clone keeps the baked lists; the live state is the scene's.
    ScenePool(const ScenePool&) = default;
    ~ScenePool() override;

    void Awake() override;
    void OnDestroy() override;

    // A kind of pooled object; a second registration of a type is refused with an error naming it.
    template <class T>
        requires std::derived_from<T, Platform::Component> && std::derived_from<T, Utils::ITypeIdentifier>
    static bool RegisterKind();
    template <class T>
    static bool IsKind() {
        return FindKind(std::type_index(typeid(T))) != nullptr;
    }
    // Forgets every kind (tests that build a scene pool of their own).
    static void ForgetKinds();

    static void Setup();
    static void Release();

    // Authoring time: rebuilds the baked lists from the spawn points under this object.
    void BakeObjectPools();
    int32_t InitialPoolSize(int32_t capacity) const;

    // The baked list of kind T (authored data stored with the level).
    template <class T>
    std::vector<ScenePooledObject>& Baked();
    // The live pools of kind T; null before Setup or when T is not a kind.
    template <class T>
    static PoolTable<T>* Pools() {
        return Live().Get<Table<T>>().get();
    }
    // Changes whenever a live table is made or dropped: a caller that keeps a table between calls
    // looks it up again once this differs.
    static std::uint32_t TablesEpoch() { return _tablesEpoch; }

    // Bake-or-add: while the scene plays into the live pool, at bake time into the baked list of the
    // current scene pool, each time with what the kind takes along (its effects).
    template <class T>
    static void Add(T* object, int32_t quantity);
    // Only while the scene plays and removing is allowed: destroys up to quantity free instances
    // (and what the kind takes along) and drops the pool once no instance is counted any more.
    template <class T>
    static void Remove(T* object, int32_t quantity);
    template <class T>
    static void RemoveById(int32_t uniqueId, int32_t quantity);
    // A pool for the template, or more capacity for the existing one.
    template <class T>
    static void AddToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity);

    template <class S>
        requires std::derived_from<S, Platform::Component> && std::derived_from<S, Utils::ITypeIdentifier>
    static void AddSoundGroupToBeBaked(S* sound) {
        AddSoundGroupErased(sound, sound != nullptr ? sound->UniqueId() : 0);
    }
    template <class S>
        requires std::derived_from<S, Platform::Component> && std::derived_from<S, Utils::ITypeIdentifier>
    static void RemoveSoundGroup(S* sound) {
        RemoveSoundGroupErased(sound, sound != nullptr ? sound->UniqueId() : 0);
    }

    // The named operations of each table (ScenePoolRole): the same bake-or-add and remove, for an
    // object of the type registered for that table. An object of another type is refused with an error
    // naming the operation; no type registered for the table: nothing is pooled.
    template <class G>
    static void AddGFXToBeBaked(G* poolableGfx, int32_t quantity) { AddAs<ScenePoolRole::Gfx>(poolableGfx, quantity, "AddGFXToBeBaked"); }
    // For callers below the effect type: the effect component of the template object.
    static void AddGFXToBeBaked(Platform::GameObject* gfxTemplate, int32_t quantity);
    template <class G>
    static void RemoveGfxToPool(G* poolableGfx, int32_t quantity) { RemoveAs<ScenePoolRole::Gfx>(poolableGfx, quantity, "RemoveGfxToPool"); }
    static void RemoveGfxToPool(Platform::GameObject* gfxTemplate, int32_t quantity);
    template <class E>
    static void AddEntityToBeBaked(E* entity, int32_t quantity) { AddAs<ScenePoolRole::Entity>(entity, quantity, "AddEntityToBeBaked"); }
    template <class E>
    static void RemoveEntity(E* entity, int32_t quantity) { RemoveAs<ScenePoolRole::Entity>(entity, quantity, "RemoveEntity"); }
    template <class P>
    static void AddSeekerProjectileToBeBaked(P* projectile, int32_t quantity) {
        AddAs<ScenePoolRole::SeekerProjectile>(projectile, quantity, "AddSeekerProjectileToBeBaked");
    }
    template <class P>
    static void RemoveSeekerProjectile(P* projectile, int32_t quantity) {
        RemoveAs<ScenePoolRole::SeekerProjectile>(projectile, quantity, "RemoveSeekerProjectile");
    }
    template <class P>
    static void AddArcSeekerProjectileToBeBaked(P* projectile, int32_t quantity) {
        AddAs<ScenePoolRole::ArcSeekerProjectile>(projectile, quantity, "AddArcSeekerProjectileToBeBaked");
    }
    template <class P>
    static void RemoveArcSeekerProjectile(P* projectile, int32_t quantity) {
        RemoveAs<ScenePoolRole::ArcSeekerProjectile>(projectile, quantity, "RemoveArcSeekerProjectile");
    }
    template <class P>
    static void AddLineProjectileToBeBaked(P* projectile, int32_t quantity) {
        AddAs<ScenePoolRole::LineProjectile>(projectile, quantity, "AddLineProjectileToBeBaked");
    }
    template <class P>
    static void RemoveLineProjectile(P* projectile, int32_t quantity) {
        RemoveAs<ScenePoolRole::LineProjectile>(projectile, quantity, "RemoveLineProjectile");
    }
    template <class P>
    static void AddArcExplodeOnTargetProjectileToBeBaked(P* projectile, int32_t quantity) {
        AddAs<ScenePoolRole::ArcExplodeOnTargetProjectile>(projectile, quantity, "AddArcExplodeOnTargetProjectileToBeBaked");
    }
    template <class P>
    static void RemoveArcExplodeOnTarget(P* projectile, int32_t quantity) {
        RemoveAs<ScenePoolRole::ArcExplodeOnTargetProjectile>(projectile, quantity, "RemoveArcExplodeOnTarget");
    }
    template <class B>
    static void AddBombToBeBaked(B* bomb, int32_t quantity) { AddAs<ScenePoolRole::Bomb>(bomb, quantity, "AddBombToBeBaked"); }
    template <class B>
    static void RemoveBomb(B* bomb, int32_t quantity) { RemoveAs<ScenePoolRole::Bomb>(bomb, quantity, "RemoveBomb"); }
    template <class F>
    static void AddExplosiveFigureToBeBaked(F* figure, int32_t quantity) {
        AddAs<ScenePoolRole::ExplosiveFigure>(figure, quantity, "AddExplosiveFigureToBeBaked");
    }
    template <class F>
    static void RemoveExplosiveFigure(F* figure, int32_t quantity) {
        RemoveAs<ScenePoolRole::ExplosiveFigure>(figure, quantity, "RemoveExplosiveFigure");
    }
    template <class B>
    static void AddBaitTotemToBeBaked(B* totem, int32_t quantity) { AddAs<ScenePoolRole::BaitTotem>(totem, quantity, "AddBaitTotemToBeBaked"); }
    template <class O>
    static void AddOrbHolderToBeBaked(O* orbHolder, int32_t quantity) {
        AddAs<ScenePoolRole::OrbHolder>(orbHolder, quantity, "AddOrbHolderToBeBaked");
    }
    // Health bars are baked one at a time.
    template <class H>
    static void AddHealthBarToBeBaked(H* healthBar) { AddAs<ScenePoolRole::HealthBar>(healthBar, 1, "AddHealthBarToBeBaked"); }
    template <class K>
    static void AddTrackerToBeBaked(K* tracker, int32_t quantity) { AddAs<ScenePoolRole::Tracker>(tracker, quantity, "AddTrackerToBeBaked"); }
    template <class M>
    static void AddModelToBeBaked(M* model, int32_t quantity) { AddAs<ScenePoolRole::Model>(model, quantity, "AddModelToBeBaked"); }
    static void RemoveModel(int32_t modelUniqueId, int32_t quantity);

    static void UpdateOrCreateScenePoolable(Platform::GameObject* templateObject, int32_t uniqueId,
                                            std::vector<ScenePooledObject>& list, int32_t quantity);

private:
    template <class T>
    struct Table {
        using Slot = PoolTable<T>;
    };

    struct KindEntry {
        std::type_index Key;
        std::string TypeName;
        bool Baked = true;
        bool KeepsEarlierCount = false;
        void (*Build)(const std::vector<ScenePooledObject>* list) = nullptr;
        void (*Release)() = nullptr;
        bool (*Admit)(Platform::GameObject* templateObject, int32_t uniqueId) = nullptr;
        // The pool and the object are of the kind's type.
        void (*WarmUp)(void* pool, Platform::GameObject* templateObject, int32_t capacity) = nullptr;
        void (*Dependents)(void* object, int32_t quantity, bool adding) = nullptr;
        void (*Fill)(int32_t uniqueId, int32_t capacity) = nullptr;
        // The named operations' way in: the object (or the kind's component on a template object),
        // checked to be of the kind's type; false when it is not.
        bool (*AddObject)(Platform::Component* object, int32_t quantity) = nullptr;
        bool (*RemoveObject)(Platform::Component* object, int32_t quantity) = nullptr;
        Platform::Component* (*OnTemplate)(Platform::GameObject* templateObject) = nullptr;
        void (*RemoveId)(int32_t uniqueId, int32_t quantity) = nullptr;
    };

    // Per table, the index of the kind bound to it; none while no kind of that table is registered.
    static constexpr std::size_t NoKind = static_cast<std::size_t>(-1);
    static std::array<std::size_t, static_cast<std::size_t>(ScenePoolRole::Count)>& Roles();
    static const KindEntry* KindOf(ScenePoolRole role, const char* operation);
    static void AddByRole(ScenePoolRole role, Platform::Component* object, int32_t quantity, const char* operation);
    static void RemoveByRole(ScenePoolRole role, Platform::Component* object, int32_t quantity, const char* operation);
    static void BindRole(ScenePoolRole role, std::type_index key, const std::string& typeName);
    template <ScenePoolRole R, class T>
    static void AddAs(T* object, int32_t quantity, const char* operation) {
        static_assert(T::PoolRole == R, "the object is not pooled in this table");
        if (object != nullptr) AddByRole(R, object, quantity, operation);
    }
    template <ScenePoolRole R, class T>
    static void RemoveAs(T* object, int32_t quantity, const char* operation) {
        static_assert(T::PoolRole == R, "the object is not pooled in this table");
        if (object != nullptr) RemoveByRole(R, object, quantity, operation);
    }

    // A baked pool that started with fewer copies than the level baked (low quality), filled to its
    // baked count on the level's first frame.
    struct Shortfall {
        std::size_t Kind = 0;
        int32_t UniqueId = 0;
        int32_t Baked = 0;
    };
    static std::vector<Shortfall>& Shortfalls();
    static void FillShortfalls();
    static void ForgetShortfalls();

    static bool AddKind(KindEntry entry) { return _kinds.Add(std::move(entry)); }
    static const KindEntry* FindKind(std::type_index key) { return _kinds.Find(key); }
    static std::size_t KindIndex(std::type_index key) { return _kinds.IndexOf(key); }
    static Util::TypeSlots& Live();
    static bool TemplateUniqueId(const Platform::GameObject* templateObject, int32_t& uniqueId);
    static void ReleaseTables();
    static bool CanRemove(bool hasPool);
    static void AddSoundGroupErased(Platform::Component* sound, int32_t uniqueId);
    static void RemoveSoundGroupErased(Platform::Component* sound, int32_t uniqueId);
    static void AddSoundGroup(Platform::Component* sound, int32_t uniqueId);

    template <class T>
    static void BuildTable(const std::vector<ScenePooledObject>* list);
    template <class T>
    static void ReleaseTable();
    template <class T>
    static void FillPool(int32_t uniqueId, int32_t capacity);
    template <class T>
    static void DecreasesObjectInstantiatedAmount(PoolTable<T>* pools, int32_t uniqueId, int32_t quantity);

    static inline Util::TypeRegistry<KindEntry> _kinds{"ScenePool"};
    // Per kind, in registration order.
    std::vector<std::vector<ScenePooledObject>> _baked;
};

// ------------------------------------------------------------------------------------------ kinds

template <class T>
    requires std::derived_from<T, Platform::Component> && std::derived_from<T, Utils::ITypeIdentifier>
bool ScenePool::RegisterKind() {
    using Kind = ScenePoolKind<T>;
    KindEntry entry{std::type_index(typeid(T)), std::string(Util::TypeNameOf<T>())};
    if constexpr (requires { Kind::Baked; }) entry.Baked = Kind::Baked;
    if constexpr (requires { Kind::KeepsEarlierCount; }) entry.KeepsEarlierCount = Kind::KeepsEarlierCount;
    entry.Build = &BuildTable<T>;
    entry.Release = &ReleaseTable<T>;
    entry.Fill = &FillPool<T>;
    if constexpr (requires(Platform::GameObject* t, int32_t id) { Kind::Admit(t, id); }) entry.Admit = &Kind::Admit;
    if constexpr (requires(CVPool<T>& p, Platform::GameObject* t, int32_t c) { Kind::WarmUp(p, t, c); }) {
        entry.WarmUp = [](void* pool, Platform::GameObject* t, int32_t c) { Kind::WarmUp(*static_cast<CVPool<T>*>(pool), t, c); };
    }
    if constexpr (requires(T& o, int32_t q) { Kind::Dependents(o, q, true); }) {
        entry.Dependents = [](void* object, int32_t q, bool adding) { Kind::Dependents(*static_cast<T*>(object), q, adding); };
    }
    entry.AddObject = [](Platform::Component* object, int32_t q) {
        T* typed = dynamic_cast<T*>(object);
        if (typed != nullptr) Add<T>(typed, q);
        return typed != nullptr;
    };
    entry.RemoveObject = [](Platform::Component* object, int32_t q) {
        T* typed = dynamic_cast<T*>(object);
        if (typed != nullptr) Remove<T>(typed, q);
        return typed != nullptr;
    };
    entry.OnTemplate = [](Platform::GameObject* templateObject) -> Platform::Component* {
        return templateObject != nullptr ? templateObject->GetComponent<T>() : nullptr;
    };
    entry.RemoveId = [](int32_t uniqueId, int32_t q) { RemoveById<T>(uniqueId, q); };
    const std::string typeName = entry.TypeName;
    if (!AddKind(std::move(entry))) return false;
    if constexpr (requires { T::PoolRole; }) BindRole(T::PoolRole, std::type_index(typeid(T)), typeName);
    return true;
}

template <class T>
std::vector<ScenePooledObject>& ScenePool::Baked() {
    const std::size_t index = KindIndex(std::type_index(typeid(T)));
    if (index >= _kinds.Size()) {
        Platform::Debug::LogError("ScenePool: " + std::string(Util::TypeNameOf<T>()) + " is not a registered kind");
        static std::vector<ScenePooledObject> scratch;
        scratch.clear();
        return scratch;
    }
    if (_baked.size() < _kinds.Size()) _baked.resize(_kinds.Size());
    return _baked[index];
}

template <class T>
void ScenePool::BuildTable(const std::vector<ScenePooledObject>* list) {
    Live().Set<Table<T>>(std::make_shared<PoolTable<T>>(list != nullptr ? static_cast<int32_t>(list->size()) : 1));
    ++_tablesEpoch;
    if (list == nullptr) return;
    for (const ScenePooledObject& entry : *list) {
        Platform::GameObject* templateObject = entry.Template.Get();
        int32_t uniqueId = 0;
        if (!TemplateUniqueId(templateObject, uniqueId)) {
            Platform::Debug::LogError("ScenePool.Setup: a baked template is missing or has no unique id; skipped");
            continue;
        }
        const int32_t initial = _instance->InitialPoolSize(entry.PoolCapacity);
        AddToPool<T>(templateObject, uniqueId, initial);
        if (initial < entry.PoolCapacity) {
            Shortfalls().push_back(Shortfall{KindIndex(std::type_index(typeid(T))), uniqueId, entry.PoolCapacity});
        }
    }
}

// The pool may have been dropped, or grown past its baked count by adds, since the set-up.
template <class T>
void ScenePool::FillPool(int32_t uniqueId, int32_t capacity) {
    PoolTable<T>* pools = Pools<T>();
    if (pools == nullptr) return;
    CVPool<T>* pool = pools->Item(uniqueId, nullptr);
    if (pool != nullptr && pool->Capacity < capacity) pool->EnsureCapacity(capacity);
}

template <class T>
void ScenePool::ReleaseTable() {
    auto pools = Live().Get<Table<T>>();
    if (!pools) return;
    pools->StartIterator();
    while (pools->Next()) {
        CVPool<T>* pool = pools->Current();
        pool->Release();
        delete pool;
    }
    pools->Clear();
    Live().Set<Table<T>>(nullptr);
    ++_tablesEpoch;
}

// ------------------------------------------------------------------------------------------ adding

template <class T>
void ScenePool::Add(T* object, int32_t quantity) {
    if (object == nullptr) return;
    const KindEntry* kind = FindKind(std::type_index(typeid(T)));
    if (kind == nullptr) {
        Platform::Debug::LogError("ScenePool: " + std::string(Util::TypeNameOf<T>()) + " is not a registered kind");
        return;
    }
    if (_awaken) {
        AddToPool<T>(object->GetGameObject(), object->UniqueId(), quantity);
    } else if (_instance != nullptr && kind->Baked) {
        UpdateOrCreateScenePoolable(object->GetGameObject(), object->UniqueId(), _instance->Baked<T>(), quantity);
    } else {
        return;
    }
    if (kind->Dependents != nullptr) kind->Dependents(object, quantity, true);
}

template <class T>
void ScenePool::AddToPool(Platform::GameObject* templateObject, int32_t uniqueId, int32_t capacity) {
    PoolTable<T>* pools = Pools<T>();
    if (pools == nullptr || templateObject == nullptr) return;
    const KindEntry* kind = FindKind(std::type_index(typeid(T)));
    if (kind == nullptr) return;
    if (kind->Admit != nullptr && !kind->Admit(templateObject, uniqueId)) return;
    if (CVPool<T>* pool = pools->Item(uniqueId)) {
        pool->EnsureCapacity(capacity + pool->Capacity);
        _amountObjectsInstantiated->Add(uniqueId, _amountObjectsInstantiated->Item(uniqueId) + capacity);
        return;
    }
    auto* pool = new CVPool<T>();
    pools->Add(uniqueId, pool);
    if (kind->WarmUp != nullptr) {
        kind->WarmUp(pool, templateObject, capacity);
    } else {
        pool->WarmUp(std::make_shared<Specifics::SetupableSceneObjectInstantiator<T>>(templateObject), nullptr, nullptr,
                     std::make_shared<Specifics::DefaultPoolableIdentifier<T>>(), capacity);
    }
    if (!kind->KeepsEarlierCount || !_amountObjectsInstantiated->Contains(uniqueId)) {
        _amountObjectsInstantiated->Add(uniqueId, capacity);
    }
}

// ---------------------------------------------------------------------------------------- removing

template <class T>
void ScenePool::Remove(T* object, int32_t quantity) {
    if (object == nullptr) return;
    PoolTable<T>* pools = Pools<T>();
    if (!CanRemove(pools != nullptr && pools->Contains(object->UniqueId()))) return;
    const KindEntry* kind = FindKind(std::type_index(typeid(T)));
    if (kind != nullptr && kind->Dependents != nullptr) kind->Dependents(object, quantity, false);
    RemoveById<T>(object->UniqueId(), quantity);
}

template <class T>
void ScenePool::RemoveById(int32_t uniqueId, int32_t quantity) {
    PoolTable<T>* pools = Pools<T>();
    if (!CanRemove(pools != nullptr && pools->Contains(uniqueId))) return;
    CVPool<T>* pool = pools->Item(uniqueId);
    // Only free instances can go; a request beyond them destroys what is free.
    for (int32_t i = 0; i < quantity; ++i) {
        T* instance = pool->RemoveInstance();
        if (instance == nullptr) break;
        Platform::Object::Destroy(instance->GetGameObject());
    }
    DecreasesObjectInstantiatedAmount(pools, uniqueId, quantity);
}

template <class T>
void ScenePool::DecreasesObjectInstantiatedAmount(PoolTable<T>* pools, int32_t uniqueId, int32_t quantity) {
    const int32_t count = _amountObjectsInstantiated->Item(uniqueId) - quantity;
    if (count >= 1) {
        _amountObjectsInstantiated->Add(uniqueId, count);
        return;
    }
    if (CVPool<T>* pool = pools->Item(uniqueId)) {
        pool->Release();
        delete pool;
    }
    pools->Remove(uniqueId);
    _amountObjectsInstantiated->Remove(uniqueId);
}

}  // namespace Corvane::Gameplay::Pool::Scene
