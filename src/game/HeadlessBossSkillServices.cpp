/*
 * Serves boss skills in two phases: baking, which loads templates by folder and name, checks them
 * and queues them for the level's pools, and play, which summons units and places totems from what
 * was prepared. Loaded templates are kept in maps by path, so several skills can share one, until
 * ClearTemplates empties them. Effects and totems are matched by unique id as well as by name,
 * because their pools are found by that id. Most failures are logged and answered with false or
 * null, so a missing asset costs one skill its effect and not the level.
 */
#include "game/HeadlessBossSkillServices.h"

#include <typeinfo>

#include "core/loop/JobManager.h"
#include "core/pools/scene/IBakeable.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/flow/SpawnPointBaseConfig.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/animation/Animator.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/BossSkillBaking.h"
#include "units/boss/skills/BossSkillComponent.h"
#include "units/core/SoundGroup.h"
#include "units/core/Entity.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/core/placeables/BaitTotem.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillAssetNames.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Game {

using Gameplay::Placeables::BaitTotem;
using Gameplay::Pool::Scene::ScenePool;
using Gameplay::Unit::BossSkills::IBossSkillServices;

namespace {
// The services answering now are the do-nothing default (nothing installed): its type is the base's.
bool NoneInstalled() {
    const IBossSkillServices& current = IBossSkillServices::Current();
    // typeid on a reference to a polymorphic object gives its real type, so any derived set of
    // services, this one included, compares unequal and counts as installed.
    return typeid(current) == typeid(IBossSkillServices);
}

void LogError(const std::string& message) { Platform::Debug::LogError("Boss skills: " + message); }

// The live totem pool of that template id; none outside a level or for an id the level never pooled.
Gameplay::Pool::CVPool<BaitTotem>* TotemPool(int totemId) {
    auto* pools = ScenePool::Pools<BaitTotem>();
    return pools != nullptr ? pools->Item(totemId, nullptr) : nullptr;
}
}  // namespace

// A second call changes nothing, since by then the current services are no longer the plain base
// type.
void HeadlessBossSkillServices::Install() {
    if (NoneInstalled()) IBossSkillServices::Install(this);
}

void HeadlessBossSkillServices::Uninstall() {
    // Compares addresses, so services that someone else has installed in the meantime are left in
    // place.
    if (&IBossSkillServices::Current() == this) IBossSkillServices::Install(nullptr);
}

void HeadlessBossSkillServices::ClearTemplates() {
    BossSkillPresentation::ClearTemplates();
    _unitTemplates.clear();
    _gfxTemplates.clear();
    _soundTemplates.clear();
    // Forgetting the logged bundles lets the next level report its bakes again.
    _loggedBakes.clear();
}

bool HeadlessBossSkillServices::BakeSkillSettings(Gameplay::Unit::BossSkills::BasicBossSkillSettings& settings, Gameplay::Unit::Bosses::Boss& boss) {
    using Gameplay::Unit::Skills::SkillAssetNames;
    const auto& type = boss.UnitComponent.BossType;
    settings.BakeTask = Gameplay::Unit::BossSkills::BossSkillBaking::BakeBossBasicSkillSettings(settings, type);
    const std::string bundle = SkillAssetNames::AnimationAssetPath(type);
    // The insert succeeds only for the first skill of a bundle: if a boss has four animated
    // skills, the first starts the logging coroutine and the other three find the bundle present.
    // HasAnimation is tested first, so a skill without animation does not use up the bundle's one
    // log.
    if (settings.HasAnimation && _loggedBakes.insert(bundle).second) {
        // The coroutine lives across frames, so it gets an ObjectRef that can be found empty
        // later, not a raw pointer to a boss that may be destroyed.
        Jobs::JobManager::Instance()->StartCoroutine(LogOnceBaked(Platform::ObjectRef<Gameplay::Unit::Bosses::Boss>(&boss),
                                                                  std::string(SkillAssetNames::RaceName(type.Race)) + "-" +
                                                                      SkillAssetNames::ClassName(type.Class),
                                                                  bundle));
    }
    // True means the bake was handed over, not that it has ended; its progress is in BakeTask.
    return true;
}

// The parameters are taken by value because a coroutine keeps copies of them in its frame;
// references to the caller's temporaries would dangle after the first yield.
Platform::Task HeadlessBossSkillServices::LogOnceBaked(Platform::ObjectRef<Gameplay::Unit::Bosses::Boss> boss, std::string who,
                                                       std::string bundle) {
    // The boss's other skills start their bakes in the same frame as this one.
    co_yield nullptr;
    for (;;) {
        // Resolved afresh on each pass, as the boss can go during any of the yields.
        const Gameplay::Unit::Bosses::Boss* baking = boss.Get();
        if (baking == nullptr) co_return;  // gone before its skills had baked
        bool running = false;
        for (const auto& skill : baking->OwnedSkills) {
            const auto* bossSkill = dynamic_cast<const Gameplay::Unit::BossSkills::BossSkillComponent*>(skill.get());
            // Owned skills of other types do not hold up the log. With three boss skills of which
            // two are baked, running ends up true and the loop waits another frame; a boss with no
            // boss skills logs on the first pass.
            running = running || (bossSkill != nullptr && !bossSkill->IsBaked());
        }
        if (!running) break;
        co_yield nullptr;
    }
    Platform::Debug::Log("Boss skills: " + who + " baked its skills from the clips of " + bundle);
}

bool HeadlessBossSkillServices::AddCastGfxToBeBaked(const std::string& folder, const std::string& assetName, int gfxId, int capacity) {
    // An empty name or id 0 means there is no effect to pool, so this returns without an error.
    if (assetName.empty() || gfxId == 0) return false;
    const std::string key = folder + "/" + assetName;
    auto known = _gfxTemplates.find(key);
    if (known == _gfxTemplates.end()) {
        auto loaded = Platform::SceneTemplate::Load(folder, assetName);
        // A failed load is not stored, so the next skill that asks for the same effect tries the
        // load again and logs again.
        if (!loaded) {
            LogError("the cast effect " + std::to_string(gfxId) + ": " + loaded.Error);
            return false;
        }
        known = _gfxTemplates.emplace(key, std::move(loaded.Asset)).first;
    }
    Platform::GameObject* prototype = known->second->Prototype();
    auto* gfx = prototype != nullptr ? prototype->GetComponentInChildren<Gameplay::Gfx::PoolableGFXHandler>(true) : nullptr;
    // The id in the template must equal the one the skill casts with. A template of id 7 requested
    // as 9 is refused, since effects are later asked for by id alone. The template stays in the
    // map even then, so another request with the right id needs no new load.
    if (gfx == nullptr || gfx->UniqueId() != gfxId) {
        LogError("the cast effect " + key + " is no pooled effect of id " + std::to_string(gfxId));
        return false;
    }
    // The template is registered before the pooling request, which names the effect only by its
    // id.
    AddTemplate(gfxId, *prototype);
    // A capacity of 0 or below becomes 1, so an accepted effect is queued with room for at least
    // one instance.
    AddGFXToBeBaked(gfxId, capacity > 0 ? capacity : 1);
    return true;
}

// Shares its map with the cast effects, so a template read by either method is reused by the
// other. Unlike AddCastGfxToBeBaked it checks no id and pools nothing; it only hands out the
// prototype. Callers should not keep that pointer past ClearTemplates, which drops this map's hold
// on it.
Platform::GameObject* HeadlessBossSkillServices::EffectTemplate(const std::string& folder, const std::string& assetName) {
    if (assetName.empty()) return nullptr;
    const std::string key = folder + "/" + assetName;
    auto known = _gfxTemplates.find(key);
    if (known == _gfxTemplates.end()) {
        auto loaded = Platform::SceneTemplate::Load(folder, assetName);
        if (!loaded) {
            LogError("the effect " + key + ": " + loaded.Error);
            return nullptr;
        }
        known = _gfxTemplates.emplace(key, std::move(loaded.Asset)).first;
    }
    Platform::GameObject* prototype = known->second->Prototype();
    if (prototype == nullptr || prototype->GetComponentInChildren<Gameplay::Gfx::PoolableGFXHandler>(true) == nullptr) {
        LogError("the effect " + key + " is no pooled effect");
        return nullptr;
    }
    return prototype;
}

void HeadlessBossSkillServices::AddSoundGroupToBeBaked(const std::string& soundGroup, const Gameplay::Unit::Bosses::BossType& type) {
    if (soundGroup.empty()) return;
    using Gameplay::Unit::Skills::SkillAssetNames;
    const std::string folder = SkillAssetNames::GfxAssetPath(type, false);
    const std::string key = folder + "/" + soundGroup;
    auto known = _soundTemplates.find(key);
    if (known == _soundTemplates.end()) {
        auto loaded = Platform::SceneTemplate::Load(folder, soundGroup);
        if (!loaded) {
            LogError("the sound group " + key + ": " + loaded.Error);
            return;
        }
        known = _soundTemplates.emplace(key, std::move(loaded.Asset)).first;
    }
    Platform::GameObject* prototype = known->second->Prototype();
    // The SoundGroup has to sit on the prototype's root object, as children are not searched here,
    // unlike for effects.
    auto* group = prototype != nullptr ? prototype->GetComponent<Gameplay::Unit::SoundGroup>() : nullptr;
    if (group == nullptr) {
        LogError("the sound group " + key + " has no SoundGroup");
        return;
    }
    ScenePool::AddSoundGroupToBeBaked(group);
}

Gameplay::Unit::Entity* HeadlessBossSkillServices::UnitTemplate(std::string_view name) {
    if (name.empty()) {
        LogError("a summon names no unit template");
        return nullptr;
    }
    // The map's transparent comparator lets the string_view be looked up without building a string
    // first.
    if (auto known = _unitTemplates.find(name); known != _unitTemplates.end()) {
        Platform::GameObject* prototype = known->second->Prototype();
        return prototype != nullptr ? prototype->GetComponent<Gameplay::Unit::Entity>() : nullptr;
    }
    // The boss content's own units first; a name it lacks may be one of the level's units.
    if (auto loaded = Platform::SceneTemplate::Load(UnitTemplatesFolder, name)) {
        Platform::GameObject* prototype = loaded.Asset->Prototype();
        auto* unit = prototype != nullptr ? prototype->GetComponent<Gameplay::Unit::Entity>() : nullptr;
        if (unit == nullptr) {
            LogError("the template \"" + std::string(name) + "\" of " + std::string(UnitTemplatesFolder) + " is not a unit");
            return nullptr;
        }
        // Stored only once it has proved to be a unit, so cached entries need no second error
        // message. Moving the shared pointer does not move the template it owns, so the unit found
        // above stays valid.
        _unitTemplates.emplace(std::string(name), std::move(loaded.Asset));
        return unit;
    }
    // A failed load from the boss content is not logged on its own, because the level may still
    // supply the unit; the error comes only when both lack it. The lookup function may be unset,
    // which counts as no unit. Level units are not cached here and are looked up on each request.
    const auto& levelUnits = Gameplay::Level::SpawnerTemplateTypes::UnitTemplates;
    Gameplay::Unit::Entity* unit = levelUnits ? levelUnits(name) : nullptr;
    if (unit == nullptr) LogError("no unit template \"" + std::string(name) + "\" in the boss content or the level");
    return unit;
}

Gameplay::Unit::Entity* HeadlessBossSkillServices::SummonAtPosition(const Gameplay::Unit::BossSkills::BossSummonSpawnConfig& config,
                                                                    Platform::Vector3 position, Platform::Quaternion rotation) {
    Gameplay::Unit::Entity* toSpawn = UnitTemplate(config.ToSpawn);
    // UnitTemplate has already logged why there is no unit, so nothing is added here.
    if (toSpawn == nullptr) return nullptr;
    // A bare spawn point configuration of the level flow: the basic unit controller takes the summon in.
    Gameplay::Level::SpawnPointBaseConfig spawnConfig;
    spawnConfig.ToSpawn = toSpawn;
    spawnConfig.Delay = config.Delay;
    spawnConfig.SpawnRadius = config.SpawnRadius;
    spawnConfig.Options = config.Options;
    return Gameplay::Level::SpawnPointUtil::SummonAtPosition(spawnConfig, position, rotation);
}

void HeadlessBossSkillServices::SetToExpire(float lifetime, Gameplay::Unit::Components::IUnitComponent& master, Gameplay::Unit::IEntity& unit) {
    // The lifetime is tracked through the unit's attributes, so a unit without them is left
    // standing with an error instead of being removed.
    Gameplay::Unit::Components::AttributeComponent* attributes = Gameplay::Unit::EntityUtil::GetAttribute(unit);
    if (attributes == nullptr) {
        LogError("a summon without attributes cannot expire; it stays");
        return;
    }
    Gameplay::Unit::ExpiringEntitiesManager::SetToExpire(lifetime, master, *attributes);
}

bool HeadlessBossSkillServices::PlaceBaitTotem(int totemId, Platform::Vector3 position, Gameplay::Unit::Components::CombatantComponent& owner,
                                               float protectionRange, float lifetime) {
    auto* pool = TotemPool(totemId);
    // The pool exists only if the totem was queued by AddBaitTotemToBeBaked before the level's
    // pools were made, so a totem that was never baked ends here.
    if (pool == nullptr) {
        LogError("no bait totem pool of unique id " + std::to_string(totemId));
        return false;
    }
    BaitTotem* totem = pool->UseInstance();
    if (totem == nullptr || totem->GetTransform() == nullptr) return false;
    // The position is set before Setup, so the totem is already in place when it is switched on.
    totem->GetTransform()->SetPosition(position);
    // Set-up switches the totem on; it hands itself back through OnTotemFinish when it has faded out.
    totem->Setup(*this, owner, protectionRange, lifetime);
    return true;
}

void HeadlessBossSkillServices::OnTotemFinish(BaitTotem& totem) {
    // The pool is found again from the totem's own id, so nothing has to be remembered about
    // placed totems between the two calls.
    if (auto* pool = TotemPool(totem.UniqueId())) pool->FreeInstance(&totem);
}

void HeadlessBossSkillServices::AddBaitTotemToBeBaked(int totemId, int quantity) {
    // Loads nothing itself: the template must already have been registered under this id.
    Platform::GameObject* templateObject = Template(totemId);
    auto* totem = templateObject != nullptr ? templateObject->GetComponentInChildren<BaitTotem>(true) : nullptr;
    // The id is checked because PlaceBaitTotem and OnTotemFinish both find the pool by it; a totem
    // pooled under a different id could not be found again.
    if (totem == nullptr || totem->UniqueId() != totemId) {
        LogError("no bait totem of unique id " + std::to_string(totemId) + " to pool");
        return;
    }
    // The quantity is tested last, so a wrong template is reported even when none are wanted.
    if (quantity > 0) ScenePool::AddBaitTotemToBeBaked(totem, quantity);
}

void HeadlessBossSkillServices::AddEntityToBeBaked(const std::string& templateName, int quantity) {
    Gameplay::Unit::Entity* unit = UnitTemplate(templateName);
    // The template is resolved before the quantity is looked at, so a request for 0 still loads it
    // and reports a missing name, but pools nothing and skips the unit's own bake.
    if (unit == nullptr || quantity <= 0) return;
    ScenePool::AddEntityToBeBaked(unit, quantity);
    // What the unit itself needs (its skills' effects, its presentation) is pooled with it.
    if (auto* bakeable = unit->GetGameObject()->GetComponent<Gameplay::Pool::Scene::IBakeable>()) bakeable->Bake();
}

}  // namespace Corvane::Game
