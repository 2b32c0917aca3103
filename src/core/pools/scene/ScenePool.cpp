#include "core/pools/scene/ScenePool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/IBakeable.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"

namespace Corvane::Gameplay::Pool::Scene {

using Platform::GameObject;

// The key of a template: the UniqueId of its first ITypeIdentifier, or nothing.
bool ScenePool::TemplateUniqueId(const GameObject* templateObject, int32_t& uniqueId) {
    if (templateObject == nullptr) return false;
    const auto* identifier = templateObject->GetComponent<Utils::ITypeIdentifier>();
    if (identifier == nullptr) return false;
    uniqueId = identifier->UniqueId();
    return true;
}

Util::TypeSlots& ScenePool::Live() {
    static Util::TypeSlots tables;
    return tables;
}

namespace {

// At low quality a baked pool starts with a part of its copies and would grow as the fight asks for
// more, making units and effects mid-fight; this fills the short ones to their baked count on the
// level's first frame, while the level still starts. Static, so the frame loop never reaches a
// filler that is gone; it leaves the loop with the tables.
class ShortPoolFiller final : public GameLoop::IUpdatable {
public:
    void (*Fill)() = nullptr;
    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override {
        GameLoop::GameLoopManager::UnregisterUpdate(this);
        if (Fill != nullptr) Fill();
    }

private:
    bool _registered = false;
};

ShortPoolFiller& Filler() {
    static ShortPoolFiller filler;
    return filler;
}

}  // namespace

std::vector<ScenePool::Shortfall>& ScenePool::Shortfalls() {
    static std::vector<Shortfall> shortfalls;
    return shortfalls;
}

void ScenePool::FillShortfalls() {
    std::vector<Shortfall>& shortfalls = Shortfalls();
    for (const Shortfall& shortfall : shortfalls) {
        if (shortfall.Kind < _kinds.Size()) _kinds[shortfall.Kind].Fill(shortfall.UniqueId, shortfall.Baked);
    }
    shortfalls.clear();
}

void ScenePool::ForgetShortfalls() {
    Shortfalls().clear();
    ShortPoolFiller& filler = Filler();
    if (filler.RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(&filler);
}

ScenePool::~ScenePool() {
    if (_instance == this) _instance = nullptr;
}

void ScenePool::Awake() { _instance = this; }

void ScenePool::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// ------------------------------------------------------------------------------------------ kinds

void ScenePool::ForgetKinds() {
    ReleaseTables();
    _kinds.Clear();
    Roles().fill(NoKind);
}

std::array<std::size_t, static_cast<std::size_t>(ScenePoolRole::Count)>& ScenePool::Roles() {
    static std::array<std::size_t, static_cast<std::size_t>(ScenePoolRole::Count)> roles = [] {
        std::array<std::size_t, static_cast<std::size_t>(ScenePoolRole::Count)> none{};
        none.fill(NoKind);
        return none;
    }();
    return roles;
}

// A table holds one type: a second type pooled in it would split what one operation bakes.
void ScenePool::BindRole(ScenePoolRole role, std::type_index key, const std::string& typeName) {
    std::size_t& bound = Roles()[static_cast<std::size_t>(role)];
    if (bound != NoKind && bound < _kinds.Size()) {
        Platform::Debug::LogError("ScenePool: " + typeName + " names the table of " + _kinds[bound].TypeName +
                                  "; its named operations stay with " + _kinds[bound].TypeName);
        return;
    }
    bound = KindIndex(key);
}

const ScenePool::KindEntry* ScenePool::KindOf(ScenePoolRole role, const char* operation) {
    const std::size_t index = Roles()[static_cast<std::size_t>(role)];
    if (index == NoKind || index >= _kinds.Size()) {
        Platform::Debug::LogError(std::string("ScenePool.") + operation + ": no kind is registered for it");
        return nullptr;
    }
    return &_kinds[index];
}

void ScenePool::AddByRole(ScenePoolRole role, Platform::Component* object, int32_t quantity, const char* operation) {
    const KindEntry* kind = KindOf(role, operation);
    if (kind == nullptr) return;
    if (!kind->AddObject(object, quantity)) {
        Platform::Debug::LogError(std::string("ScenePool.") + operation + ": the object is no " + kind->TypeName);
    }
}

void ScenePool::RemoveByRole(ScenePoolRole role, Platform::Component* object, int32_t quantity, const char* operation) {
    const KindEntry* kind = KindOf(role, operation);
    if (kind == nullptr) return;
    if (!kind->RemoveObject(object, quantity)) {
        Platform::Debug::LogError(std::string("ScenePool.") + operation + ": the object is no " + kind->TypeName);
    }
}

// A template without the effect component is an authoring error, told like one of the wrong type.
void ScenePool::AddGFXToBeBaked(GameObject* gfxTemplate, int32_t quantity) {
    if (gfxTemplate == nullptr) return;
    const KindEntry* kind = KindOf(ScenePoolRole::Gfx, "AddGFXToBeBaked");
    if (kind == nullptr) return;
    Platform::Component* effect = kind->OnTemplate(gfxTemplate);
    if (effect == nullptr) {
        Platform::Debug::LogError("ScenePool.AddGFXToBeBaked: " + gfxTemplate->Name() + " has no " + kind->TypeName);
        return;
    }
    kind->AddObject(effect, quantity);
}

void ScenePool::RemoveGfxToPool(GameObject* gfxTemplate, int32_t quantity) {
    if (gfxTemplate == nullptr) return;
    const KindEntry* kind = KindOf(ScenePoolRole::Gfx, "RemoveGfxToPool");
    if (kind == nullptr) return;
    if (Platform::Component* effect = kind->OnTemplate(gfxTemplate)) kind->RemoveObject(effect, quantity);
}

void ScenePool::RemoveModel(int32_t modelUniqueId, int32_t quantity) {
    if (const KindEntry* kind = KindOf(ScenePoolRole::Model, "RemoveModel")) kind->RemoveId(modelUniqueId, quantity);
}

// ---------------------------------------------------------------------------------------------- life

void ScenePool::Setup() {
    // The scene left before this one releases its pool once this one has loaded, after this scene's
    // pool woke: the pool of the scene now playing is still there to set up.
    if (_instance == nullptr) _instance = Platform::Object::FindObjectOfType<ScenePool>();
    if (_instance == nullptr) {
        Platform::Debug::LogError("ScenePool.Setup: no scene pool in the scene");
        return;
    }
    ReleaseTables();
    ScenePool& self = *_instance;
    self.MaxEntities = Hooks.MaxEnemiesAlive != nullptr ? Hooks.MaxEnemiesAlive(*self.GetGameObject()) : 20;
    _awaken = true;
    if (self._baked.size() < _kinds.Size()) self._baked.resize(_kinds.Size());
    std::size_t baked = 0;
    for (const auto& list : self._baked) baked += list.size();
    _amountObjectsInstantiated = std::make_unique<Collections::CVCollection<int32_t>>(static_cast<int32_t>(baked));

    for (std::size_t i = 0; i < _kinds.Size(); ++i) {
        _kinds[i].Build(_kinds[i].Baked ? &self._baked[i] : nullptr);
    }
    if (!Shortfalls().empty() && GameLoop::GameLoopManager::IsSetUp()) {
        ShortPoolFiller& filler = Filler();
        filler.Fill = &FillShortfalls;
        if (!filler.RegisteredOnUpdate()) GameLoop::GameLoopManager::RegisterUpdate(&filler);
    }

    const auto soundTableSize = static_cast<int32_t>(self._sounds.size()) + 5;
    _soundGroupFreeInstances =
        std::make_unique<Collections::CVCollection<Platform::ObjectRef<GameObject>>>(soundTableSize);
    SoundGroups = std::make_unique<Collections::CVCollection<Platform::ObjectRef<Platform::Component>>>(soundTableSize);
    for (const auto& sound : self._sounds) {
        Platform::Component* group = sound.Get();
        const auto* identifier = dynamic_cast<const Utils::ITypeIdentifier*>(group);
        if (identifier != nullptr) AddSoundGroup(group, identifier->UniqueId());
    }
}

void ScenePool::Release() {
    ReleaseTables();
    _instance = nullptr;
    // Not playing any more: later adds must not reach tables that are gone.
    _awaken = false;
}

void ScenePool::ReleaseTables() {
    ForgetShortfalls();
    for (const KindEntry& kind : _kinds) kind.Release();
    if (SoundGroups) SoundGroups->Clear();
    SoundGroups.reset();
    if (_amountObjectsInstantiated) _amountObjectsInstantiated->Clear();
    _amountObjectsInstantiated.reset();
    _soundGroupFreeInstances.reset();
}

// A scene being torn down is no longer playing: its pooled objects die with it in whatever order its
// objects go, so a release that asks to remove some may find them already freed.
bool ScenePool::CanRemove(bool hasPool) { return _awaken && CanRemoveObjectFromPool && hasPool && !Platform::SceneManager::IsChangingScene(); }

// ------------------------------------------------------------------------------------------ baking

void ScenePool::BakeObjectPools() {
    _instance = this;
    _awaken = false;
    _baked.assign(_kinds.Size(), {});
    _sounds.clear();
    if (Hooks.BakeSpawnPoints != nullptr) Hooks.BakeSpawnPoints(*this);
}

int32_t ScenePool::InitialPoolSize(int32_t capacity) const {
    if (Hooks.LowQuality == nullptr || !Hooks.LowQuality()) return capacity;
    const int32_t free = std::max(MaxEntities - capacity, 0);
    const float fraction = MaxEntities > 0 ? static_cast<float>(free) / static_cast<float>(MaxEntities) : 0.0f;
    const float size = static_cast<float>(capacity) * (0.25f + 0.75f * fraction);
    return Platform::Mathf::FloatToInt<int32_t>(std::ceil(size));
}

void ScenePool::UpdateOrCreateScenePoolable(GameObject* templateObject, int32_t uniqueId,
                                            std::vector<ScenePooledObject>& list, int32_t quantity) {
    for (ScenePooledObject& entry : list) {
        int32_t entryId = 0;
        if (TemplateUniqueId(entry.Template.Get(), entryId) && entryId == uniqueId) {
            entry.PoolCapacity += quantity;
            return;
        }
    }
    list.push_back(ScenePooledObject{Platform::ObjectRef<GameObject>(templateObject), quantity});
}

// -------------------------------------------------------------------------------------- sound groups

void ScenePool::AddSoundGroupErased(Platform::Component* sound, int32_t uniqueId) {
    if (sound == nullptr) return;
    if (_awaken) {
        AddSoundGroup(sound, uniqueId);
    } else if (_instance != nullptr) {
        for (const auto& entry : _instance->_sounds) {
            const auto* group = dynamic_cast<const Utils::ITypeIdentifier*>(entry.Get());
            if (group != nullptr && group->UniqueId() == uniqueId) return;
        }
        _instance->_sounds.emplace_back(sound);
    }
}

void ScenePool::AddSoundGroup(Platform::Component* soundGroup, int32_t uniqueId) {
    if (soundGroup == nullptr || !SoundGroups) return;
    _amountObjectsInstantiated->Add(uniqueId, _amountObjectsInstantiated->Item(uniqueId) + 1);
    if (SoundGroups->Contains(uniqueId)) return;
    GameObject* clone = Platform::Object::Instantiate(soundGroup->GetGameObject());
    // Templates wait inactive; the clone stands for the group only once it is live, its creators
    // awake and their groups known to the audio manager.
    clone->SetActive(true);
    _soundGroupFreeInstances->Add(uniqueId, Platform::ObjectRef<GameObject>(clone));
    SoundGroups->Add(uniqueId, Platform::ObjectRef<Platform::Component>(soundGroup));
}

void ScenePool::RemoveSoundGroupErased(Platform::Component* soundGroup, int32_t uniqueId) {
    if (soundGroup == nullptr || !_awaken || !SoundGroups) return;
    if (!SoundGroups->Contains(uniqueId)) return;
    const int32_t count = _amountObjectsInstantiated->Item(uniqueId) - 1;
    if (count >= 1) {
        _amountObjectsInstantiated->Add(uniqueId, count);
        return;
    }
    _amountObjectsInstantiated->Remove(uniqueId);
    if (GameObject* clone = _soundGroupFreeInstances->Item(uniqueId).Get()) Platform::Object::Destroy(clone);
    SoundGroups->Remove(uniqueId);
    _soundGroupFreeInstances->Remove(uniqueId);
}

}  // namespace Corvane::Gameplay::Pool::Scene
