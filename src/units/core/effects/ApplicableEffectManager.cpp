#include "units/core/effects/ApplicableEffectManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/collections/IdGenerator.h"
#include "core/loop/GameLoopManager.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "units/UnitContext.h"
#include "core/util/CVRandom.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Time.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;

// The manager of the running fight and everything it keeps, in the fight's unit context.
struct ApplicableEffectManager::State final : Util::ContextStates::State {
    static constexpr UnitStateSlot Slot = UnitStateSlot::Effects;
    // A fight that ends without the manager's release takes it off the frame loop and the seam.
    ~State() override {
        if (manager.RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(&manager);
        if (IApplicableEffectService::Current == &_service) IApplicableEffectService::Current = nullptr;
    }
    ApplicableEffectManager manager;
    ApplicableEffectManager* _instance = nullptr;
    Service _service;
    std::vector<Components::ApplicableEffectComponent*> _components;
    // The walk indices: removals step them back so the walk goes on with the element that moved up.
    std::ptrdiff_t _componentIndex = -1;
    std::ptrdiff_t _dotIndex = -1;
    std::ptrdiff_t _hotIndex = -1;
    std::ptrdiff_t _attributeIndex = -1;
    std::ptrdiff_t _constraintIndex = -1;
    std::ptrdiff_t _statusIndex = -1;
    std::ptrdiff_t _infestateIndex = -1;
    std::unique_ptr<Pool::CVPool<DoTInstance>> _dotPool;
    std::unique_ptr<Pool::CVPool<HoTInstance>> _hotPool;
    std::unique_ptr<Pool::CVPool<AttributeInstance>> _attributePool;
    std::unique_ptr<Pool::CVPool<ConstraintInstance>> _constraintPool;
    std::unique_ptr<Pool::CVPool<StatusEffectInstance>> _statusPool;
    std::unique_ptr<Pool::CVPool<SlowEffectInstance>> _slowPool;
    std::unique_ptr<Pool::CVPool<RootEffectInstance>> _rootPool;
    std::unique_ptr<Pool::CVPool<StunEffectInstance>> _stunPool;
    std::unique_ptr<Pool::CVPool<TauntEffectInstance>> _tauntPool;
    std::unique_ptr<Pool::CVPool<ShieldEffectInstance>> _shieldPool;
    std::unique_ptr<Pool::CVPool<DefenseDebuffEffectInstance>> _defenseDebuffPool;
    Queries::QueryResult<IEntity*> _explosionTargets{4};
    std::unique_ptr<Pool::CVPool<TeamEffectInstance>> _teamPool;
    std::unique_ptr<Pool::CVPool<HexEffectInstance>> _hexPool;
    std::unique_ptr<Pool::CVPool<InfestateInstance>> _infestatePool;
    Queries::QueryResult<IEntity*> _infestateQuery{10};
    std::vector<TeamEffectInstance*> _teamInstances;
    // Entity id of an earlier forced target to the number of converted units that had it; the death
    // handler stays on that target exactly while the count is above 0.
    Collections::CVCollection<int> _targetIds{5};
    // The taunts a unit's death ends, gathered before they are removed.
    std::vector<ApplicableEffectComponent*> _ending;
};

ApplicableEffectManager::State& ApplicableEffectManager::S() { return UnitContext::StateOf<State>(); }

namespace {



template <class T>
void WarmPool(std::unique_ptr<Pool::CVPool<T>>& pool, int size) {
    pool = std::make_unique<Pool::CVPool<T>>();
    pool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<T>>(), nullptr, nullptr,
                 std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<T>>(), size);
}

template <class T>
void DropPool(std::unique_ptr<Pool::CVPool<T>>& pool) {
    if (pool) pool->Release();
    pool.reset();
}

// An instance taken for a new application: a fresh handle, the receiver and the times.
template <class T>
T* Take(std::unique_ptr<Pool::CVPool<T>>& pool, ApplicableEffectComponent& receiver, float now, float duration) {
    if (!pool) return nullptr;
    T* instance = pool->UseInstance();
    if (instance == nullptr) return nullptr;
    instance->Handle = Utils::IdGenerator::GetNewId();
    instance->Receiver = &receiver;
    instance->StartTime = now;
    instance->EndTime = now + duration;
    return instance;
}

// Stops the instance's visual (not immediately: it fades as it would end by itself).
void StopGfx(EffectInstance& instance) {
    const int handle = std::exchange(instance.GfxInstance, 0);
    if (handle > 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(handle, false);
}

// stopVisual is false only when the scene goes: its visuals go with it.
template <class T>
void GiveBack(std::unique_ptr<Pool::CVPool<T>>& pool, T* instance, bool stopVisual = true) {
    if (stopVisual) {
        StopGfx(*instance);
    } else {
        instance->GfxInstance = 0;
    }
    instance->Handle = -1;
    instance->Receiver = nullptr;
    if (pool) {
        pool->FreeInstance(instance);
    } else {
        delete instance;  // the pool went away while the instance ran (after Release)
    }
}

// Takes the instance at index out of its list and back to its pool; a walk of that list under way
// steps back, so it goes on with the instance that moved into the freed place.
template <class T>
void TakeOut(std::vector<T*>& list, std::size_t index, std::unique_ptr<Pool::CVPool<T>>& pool, std::ptrdiff_t& walkIndex, bool walking) {
    T* instance = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    GiveBack(pool, instance);
    if (walking && static_cast<std::ptrdiff_t>(index) <= walkIndex) --walkIndex;
}

// The index of the instance with the handle, or -1.
template <class T>
std::ptrdiff_t FindHandle(const std::vector<T*>& list, int handle) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->Handle == handle) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

Platform::ObjectRef<Entity> WeakEntity(IEntity* entity) { return Platform::ObjectRef<Entity>(dynamic_cast<Entity*>(entity)); }

template <class T>
T* Part(ApplicableEffectComponent& c, int id) {
    IEntity* entity = c.Entity();
    return entity == nullptr ? nullptr : entity->GetEntityComponent<T>(id);
}

// Shows the record's visual at the receiver's reference point, parented to it; 0 when nothing shows.
int ShowGfx(ApplicableEffectComponent& receiver, const ReparentedGFX& gfx) {
    Platform::GameObject* gfxTemplate = gfx.Gfx.Get();
    if (gfxTemplate == nullptr || IEffectVisuals::Current == nullptr) return 0;
    auto* dummy = Part<DummyReferencesComponent>(receiver, EntityComponentIds::DummyReferencesComponent);
    Platform::Transform* at = dummy != nullptr ? DummyUtil::GetReferenceOrDefault(*dummy, gfx.DummyReferenceType) : nullptr;
    if (at == nullptr) return 0;
    return IEffectVisuals::Current->PlayAttached(*gfxTemplate, *at, 1.0f);
}

// Tints are counted per unit: the model keeps its tint while any tinting effect still runs.
void AddTint(ApplicableEffectComponent& receiver, Platform::Color32 colour) {
    IEntity* entity = receiver.Entity();
    if (entity == nullptr || !entity->HasEntityComponent(EntityComponentIds::DummyReferencesComponent)) return;
    if (receiver.AbnormalColorCount++ == 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->SetAbnormalColor(*entity, colour);
}

void RemoveTint(ApplicableEffectComponent& receiver) {
    IEntity* entity = receiver.Entity();
    if (receiver.AbnormalColorCount <= 0 || entity == nullptr) return;
    if (--receiver.AbnormalColorCount == 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->UnsetAbnormalColor(*entity);
}

bool ReceiverHas(ApplicableEffectComponent& c, std::uint32_t flag) { return c.Entity() != nullptr && c.Entity()->HasFlag(flag); }

void StopThroughController(ApplicableEffectComponent& c, std::int32_t option) {
    IEntity* entity = c.Entity();
    if (entity != nullptr && entity->EntityController() != nullptr) entity->EntityController()->Stop(*entity, option);
}

}  // namespace

float ApplicableEffectManager::Now() { return Platform::Time::time(); }

bool ApplicableEffectManager::Roll(float chance) { return Wrappers::CVRandom::GlobalRandom().One() <= chance; }

bool ApplicableEffectManager::IsSetUp() { return S()._instance != nullptr; }
int ApplicableEffectManager::ComponentCount() { return static_cast<int>(S()._components.size()); }
int ApplicableEffectManager::PreviousTargetCount(int entityId) { return S()._targetIds.Item(entityId, 0); }

void ApplicableEffectManager::Setup() {
    if (S()._instance != nullptr) Release();
    S()._instance = &S().manager;
    S()._components.clear();
    S()._components.reserve(ComponentsCapacity);
    WarmPool(S()._dotPool, DotPoolSize);
    WarmPool(S()._hotPool, HotPoolSize);
    WarmPool(S()._attributePool, AttributePoolSize);
    WarmPool(S()._constraintPool, ConstraintPoolSize);
    WarmPool(S()._slowPool, SlowPoolSize);
    WarmPool(S()._rootPool, RootPoolSize);
    WarmPool(S()._stunPool, StunPoolSize);
    WarmPool(S()._tauntPool, TauntPoolSize);
    WarmPool(S()._statusPool, StatusPoolSize);
    WarmPool(S()._shieldPool, ShieldPoolSize);
    WarmPool(S()._defenseDebuffPool, DefenseDebuffPoolSize);
    WarmPool(S()._teamPool, TeamPoolSize);
    WarmPool(S()._hexPool, HexPoolSize);
    WarmPool(S()._infestatePool, InfestatePoolSize);
    S()._teamInstances.clear();
    S()._teamInstances.reserve(TeamPoolSize);
    IApplicableEffectService::Current = &S()._service;
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance);
}

void ApplicableEffectManager::Release() {
    if (S()._instance != nullptr && S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance);
    S()._instance = nullptr;
    if (IApplicableEffectService::Current == &S()._service) IApplicableEffectService::Current = nullptr;
    // Effects still running are not undone (the scene's units go with it), but their instances go
    // back, so nothing of them outlives the level.
    while (!S()._components.empty()) ForgetComponent(*S()._components.back());
    S()._components.clear();
    S()._componentIndex = -1;
    DropPool(S()._dotPool);
    DropPool(S()._hotPool);
    DropPool(S()._attributePool);
    DropPool(S()._constraintPool);
    DropPool(S()._slowPool);
    DropPool(S()._rootPool);
    DropPool(S()._stunPool);
    DropPool(S()._tauntPool);
    DropPool(S()._statusPool);
    DropPool(S()._shieldPool);
    DropPool(S()._defenseDebuffPool);
    DropPool(S()._teamPool);
    DropPool(S()._hexPool);
    DropPool(S()._infestatePool);
    S()._infestateQuery.Data.Clear();
    S()._teamInstances.clear();
    S()._targetIds.Clear();
}

void ApplicableEffectManager::AddComponent(ApplicableEffectComponent& comp) {
    // A unit is taken in as it is set up (pooled units at the level's set-up): its lists get room for
    // a few effects now, so that the first blow that poisons or heals it allocates nothing.
    constexpr std::size_t Room = 4;
    if (comp.Dots.capacity() < Room) comp.Dots.reserve(Room);
    if (comp.Hots.capacity() < Room) comp.Hots.reserve(Room);
    if (comp.Statuses.capacity() < Room) comp.Statuses.reserve(Room);
    if (comp.Attributes.capacity() < Room) comp.Attributes.reserve(Room);
    S()._components.push_back(&comp);
}

void ApplicableEffectManager::RemoveApplicableEffectComponent(ApplicableEffectComponent& comp) {
    auto it = std::find(S()._components.begin(), S()._components.end(), &comp);
    if (it == S()._components.end()) return;
    const std::ptrdiff_t index = it - S()._components.begin();
    S()._components.erase(it);
    if (index <= S()._componentIndex) --S()._componentIndex;
}

void ApplicableEffectManager::ForgetComponent(ApplicableEffectComponent& c) {
    // Every listing of it goes (set-up may add a pooled unit again), then its instances.
    while (std::find(S()._components.begin(), S()._components.end(), &c) != S()._components.end()) RemoveApplicableEffectComponent(c);
    for (DoTInstance* i : c.Dots) GiveBack(S()._dotPool, i, false);
    for (HoTInstance* i : c.Hots) GiveBack(S()._hotPool, i, false);
    for (AttributeInstance* i : c.Attributes) GiveBack(S()._attributePool, i, false);
    for (ConstraintInstance* i : c.Constraints) GiveBack(S()._constraintPool, i, false);
    for (StatusEffectInstance* i : c.Statuses) GiveBack(S()._statusPool, i, false);
    for (InfestateInstance* i : c.Infestates) {
        i->Infestater = nullptr;
        GiveBack(S()._infestatePool, i, false);
    }
    c.Infestates.clear();
    if (c.CurrentHex != nullptr) GiveBack(S()._hexPool, std::exchange(c.CurrentHex, nullptr), false);
    c.Dots.clear();
    c.Hots.clear();
    c.Attributes.clear();
    c.Constraints.clear();
    c.Statuses.clear();
    if (c.CurrentSlow != nullptr) GiveBack(S()._slowPool, std::exchange(c.CurrentSlow, nullptr), false);
    if (c.CurrentRoot != nullptr) GiveBack(S()._rootPool, std::exchange(c.CurrentRoot, nullptr), false);
    if (c.CurrentStun != nullptr) {
        c.CurrentStun->ExtraGfxInstance = 0;
        GiveBack(S()._stunPool, std::exchange(c.CurrentStun, nullptr), false);
    }
    if (c.CurrentTaunt != nullptr) GiveBack(S()._tauntPool, std::exchange(c.CurrentTaunt, nullptr), false);
    if (c.CurrentShield != nullptr) GiveBack(S()._shieldPool, std::exchange(c.CurrentShield, nullptr), false);
    if (c.CurrentDefenseDebuff != nullptr) GiveBack(S()._defenseDebuffPool, std::exchange(c.CurrentDefenseDebuff, nullptr), false);
    c.CurrentProtector.reset();
    c.AbnormalColorCount = 0;
    if (c.CurrentTeamEffect != nullptr) {
        TeamEffectInstance* team = std::exchange(c.CurrentTeamEffect, nullptr);
        ReleasePreviousTarget(*team);
        std::erase(S()._teamInstances, team);
        GiveBack(S()._teamPool, team, false);
    }
}

void ApplicableEffectManager::OnUpdate() {
    // One unit's turn; true when anything ran that may have reached outside the effects (a removal, a
    // tick, a spread). A unit with nothing due runs nothing, and only what ran can take its component
    // out of the list or end the fight, so whether it is still current is asked only after a step
    // ran, and the fight's state is looked up again only after a turn that ran one: these checks
    // and lookups were most of a battle's effect walk, whose units carry no effect most frames.
    const auto turn = [](ApplicableEffectComponent* c) {
        bool acted = false;
        bool ran = false;
        const auto current = [&acted, &ran, c] {
            if (!acted) return true;
            acted = false;
            ran = true;
            return IsCurrent(c);
        };
        if (!c->Dots.empty()) {
            HandleDots(*c);
            acted = true;
        }
        if (!current()) return true;
        if (!c->Hots.empty()) {
            HandleHots(*c);
            acted = true;
        }
        if (!current()) return true;
        if (!c->Attributes.empty()) {
            HandleAttributes(*c);
            acted = true;
        }
        if (!c->Constraints.empty()) {
            HandleConstraints(*c);
            acted = true;
        }
        const float now = Now();
        if (c->CurrentSlow != nullptr && now >= c->CurrentSlow->EndTime) {
            RemoveSlow(*c);
            acted = true;
        }
        if (c->CurrentTeamEffect != nullptr && now >= c->CurrentTeamEffect->EndTime) {
            RemoveTeamEffect(*c);
            acted = true;
        }
        if (c->CurrentRoot != nullptr && now >= c->CurrentRoot->EndTime) {
            RemoveRoot(*c);
            acted = true;
        }
        if (!c->Infestates.empty()) {
            HandleInfestates(*c);
            acted = true;
        }
        if (!current()) return true;
        if (c->CurrentStun != nullptr && now >= c->CurrentStun->EndTime) {
            RemoveStun(*c);
            acted = true;
        }
        if (c->CurrentTaunt != nullptr && now >= c->CurrentTaunt->EndTime) {
            RemoveTaunt(*c);
            acted = true;
        }
        if (!current()) return true;
        if (!c->Statuses.empty()) {
            HandleStatuses(*c);
            acted = true;
        }
        if (c->CurrentShield != nullptr && (Now() >= c->CurrentShield->EndTime || c->CurrentShield->Health < 1)) {
            RemoveShield(*c);
            acted = true;
        }
        // The explosion may have killed units whose deaths changed the list.
        if (!current()) return true;
        if (c->CurrentProtector.has_value() && c->CurrentProtector->Duration > 0.0f && Now() >= c->CurrentProtector->EndTime) {
            c->CurrentProtector.reset();
        }
        if (c->CurrentHex != nullptr && Now() >= c->CurrentHex->EndTime) {
            RemoveHex(*c);
            acted = true;
        }
        if (c->CurrentDefenseDebuff != nullptr && Now() >= c->CurrentDefenseDebuff->EndTime) {
            RemoveDefenseDebuff(*c);
            acted = true;
        }
        return ran || acted;
    };
    State* s = &S();
    for (s->_componentIndex = 0; s->_componentIndex < static_cast<std::ptrdiff_t>(s->_components.size()); ++s->_componentIndex) {
        // Each step re-reads the component: an effect's consequence (a death, a destroyed unit) may
        // have taken it out of the list, or ended the fight and with it this state.
        if (turn(s->_components[static_cast<std::size_t>(s->_componentIndex)])) s = &S();
    }
    s->_componentIndex = -1;
}

bool ApplicableEffectManager::IsCurrent(const ApplicableEffectComponent* c) {
    return S()._componentIndex >= 0 && S()._componentIndex < static_cast<std::ptrdiff_t>(S()._components.size()) &&
           S()._components[static_cast<std::size_t>(S()._componentIndex)] == c;
}

// ---- damage and healing over time

int ApplicableEffectManager::ApplyDoT(IEntity* caster, ApplicableEffectComponent& receiver, const DoTEffect& effect) {
    if (!ReceiverHas(receiver, EntityContraint::CanTakeDamage) || !Roll(effect.Chance)) return -1;
    const float now = Now();
    DoTInstance* dot = Take(S()._dotPool, receiver, now, effect.Duration);
    if (dot == nullptr) return -1;
    dot->Caster = WeakEntity(caster);
    dot->CasterCombatant = caster != nullptr ? caster->GetEntityComponent<CombatantComponent>(EntityComponentIds::CombatantComponent) : nullptr;
    dot->AliveReceiver = Part<AliveEntityComponent>(receiver, EntityComponentIds::AliveEntityComponent);
    dot->Info = effect;
    dot->Shared.reset();
    dot->NextDamageTime = now + effect.DamageInterval;
    receiver.Dots.push_back(dot);
    dot->GfxInstance = ShowGfx(receiver, effect.Gfx);
    dot->Tinted = false;
    if (effect.UseAbnormalColor) {
        dot->Tinted = receiver.Entity() != nullptr && receiver.Entity()->HasEntityComponent(EntityComponentIds::DummyReferencesComponent);
        if (dot->Tinted) AddTint(receiver, effect.AbnormalVertexColor);
    }
    return dot->Handle;
}

int ApplicableEffectManager::ApplyDoT(IEntity* caster, ApplicableEffectComponent& receiver, std::shared_ptr<const DoTEffect> shared) {
    if (shared == nullptr) return -1;
    const int handle = ApplyDoT(caster, receiver, *shared);
    if (handle != -1 && !receiver.Dots.empty()) receiver.Dots.back()->Shared = std::move(shared);
    return handle;
}

void ApplicableEffectManager::HandleDots(ApplicableEffectComponent& c) {
    for (S()._dotIndex = 0; S()._dotIndex < static_cast<std::ptrdiff_t>(c.Dots.size()); ++S()._dotIndex) {
        DoTInstance* dot = c.Dots[static_cast<std::size_t>(S()._dotIndex)];
        const float now = Now();
        // The end comes before the tick: a tick due in the frame of the end is not dealt.
        const DoTEffect& settings = dot->Settings();
        if (settings.Duration > 0.0f && now >= dot->EndTime) {
            RemoveDotAt(c, static_cast<std::size_t>(S()._dotIndex));
            continue;
        }
        if (now < dot->NextDamageTime || dot->AliveReceiver == nullptr) continue;
        dot->NextDamageTime = now + settings.DamageInterval;
        DamageOptions options = settings.Options;
        options.Damage = settings.Damage;
        // A caster destroyed meanwhile no longer owns its combatant: the tick comes from nobody.
        if (dot->Caster.Get() != nullptr && dot->CasterCombatant != nullptr) {
            CombatUtil::DoDamage(*dot->CasterCombatant, *dot->AliveReceiver, options);
        } else {
            CombatUtil::DoDamage(*dot->AliveReceiver, options, nullptr);
        }
        // The tick may have killed the unit and emptied or dropped this component.
        if (!IsCurrent(&c)) break;
    }
    S()._dotIndex = -1;
}

void ApplicableEffectManager::RemoveDotAt(ApplicableEffectComponent& c, std::size_t index) {
    DoTInstance* dot = c.Dots[index];
    if (std::exchange(dot->Tinted, false)) RemoveTint(c);
    dot->Caster = Platform::ObjectRef<Entity>();
    dot->CasterCombatant = nullptr;
    dot->AliveReceiver = nullptr;
    dot->Shared.reset();
    TakeOut(c.Dots, index, S()._dotPool, S()._dotIndex, IsCurrent(&c));
}

void ApplicableEffectManager::RemoveDoT(ApplicableEffectComponent& component, int handle) {
    const std::ptrdiff_t index = FindHandle(component.Dots, handle);
    if (index >= 0) RemoveDotAt(component, static_cast<std::size_t>(index));
}

int ApplicableEffectManager::ApplyHot(IEntity* caster, ApplicableEffectComponent& receiver, const HoTEffect& hot) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeHealed) || !Roll(hot.Chance)) return -1;
    const float now = Now();
    HoTInstance* instance = Take(S()._hotPool, receiver, now, hot.Duration);
    if (instance == nullptr) return -1;
    instance->Caster = WeakEntity(caster);
    instance->AliveReceiver = Part<AliveEntityComponent>(receiver, EntityComponentIds::AliveEntityComponent);
    instance->Info = hot;
    instance->Shared.reset();
    instance->NextHealTime = now + hot.HealInterval;
    receiver.Hots.push_back(instance);
    instance->GfxInstance = ShowGfx(receiver, hot.Gfx);
    return instance->Handle;
}

int ApplicableEffectManager::ApplyHot(IEntity* caster, ApplicableEffectComponent& receiver, std::shared_ptr<const HoTEffect> shared) {
    if (shared == nullptr) return -1;
    const int handle = ApplyHot(caster, receiver, *shared);
    if (handle != -1 && !receiver.Hots.empty()) receiver.Hots.back()->Shared = std::move(shared);
    return handle;
}

void ApplicableEffectManager::HandleHots(ApplicableEffectComponent& c) {
    for (S()._hotIndex = 0; S()._hotIndex < static_cast<std::ptrdiff_t>(c.Hots.size()); ++S()._hotIndex) {
        HoTInstance* hot = c.Hots[static_cast<std::size_t>(S()._hotIndex)];
        const float now = Now();
        const HoTEffect& settings = hot->Settings();
        if (settings.Duration > 0.0f && now >= hot->EndTime) {
            RemoveHotAt(c, static_cast<std::size_t>(S()._hotIndex));
            continue;
        }
        if (now < hot->NextHealTime) continue;
        hot->NextHealTime = now + settings.HealInterval;
        Entity* healer = hot->Caster.Get();
        if (healer == nullptr || hot->AliveReceiver == nullptr) continue;
        if (Passives::PassiveSkillUtil::IsMultiplayer()) {
            AliveUtil::MultiplayerDoHeal(*healer, *hot->AliveReceiver, settings.Heal);
        } else {
            AliveUtil::DoHeal(*healer, *hot->AliveReceiver, settings.Heal);
        }
        if (!IsCurrent(&c)) break;
    }
    S()._hotIndex = -1;
}

void ApplicableEffectManager::RemoveHotAt(ApplicableEffectComponent& c, std::size_t index) {
    HoTInstance* hot = c.Hots[index];
    hot->Caster = Platform::ObjectRef<Entity>();
    hot->AliveReceiver = nullptr;
    hot->Shared.reset();
    TakeOut(c.Hots, index, S()._hotPool, S()._hotIndex, IsCurrent(&c));
}

void ApplicableEffectManager::RemoveHoT(ApplicableEffectComponent& component, int handle) {
    const std::ptrdiff_t index = FindHandle(component.Hots, handle);
    if (index >= 0) RemoveHotAt(component, static_cast<std::size_t>(index));
}

// ---- attribute changes

void ApplicableEffectManager::ApplyAttributeEffect(IEntity* caster, ApplicableEffectComponent& receiver, const AttributeEffect& effect) {
    (void)caster;
    AttributeComponent* attributes = Part<AttributeComponent>(receiver, EntityComponentIds::AttributeComponent);
    if (attributes == nullptr || !AttributeUtil::HasAttribute(*attributes, effect.Type) || !Roll(effect.Chance)) return;
    AttributeInstance* instance = Take(S()._attributePool, receiver, Now(), effect.Duration);
    if (instance == nullptr) return;
    instance->ReceiverAttributes = attributes;
    instance->Info = effect;
    instance->AddedAdditive = effect.AdditiveModifier;
    instance->AddedMultiplicative = effect.MultiplicativeModifier != 0.0f
                                        ? AttributeUtil::GetAttributeOriginalDefaultValue(*attributes, effect.Type) * effect.MultiplicativeModifier
                                        : 0.0f;
    receiver.Attributes.push_back(instance);
    instance->GfxInstance = ShowGfx(receiver, effect.Gfx);
    if (instance->AddedAdditive != 0.0f) AttributeUtil::AddAttributeModifierValue(*attributes, effect.Type, instance->AddedAdditive);
    if (instance->AddedMultiplicative != 0.0f) AttributeUtil::AddAttributeModifierValue(*attributes, effect.Type, instance->AddedMultiplicative);
}

void ApplicableEffectManager::HandleAttributes(ApplicableEffectComponent& c) {
    for (S()._attributeIndex = 0; S()._attributeIndex < static_cast<std::ptrdiff_t>(c.Attributes.size()); ++S()._attributeIndex) {
        if (Now() >= c.Attributes[static_cast<std::size_t>(S()._attributeIndex)]->EndTime) RemoveAttributeAt(c, static_cast<std::size_t>(S()._attributeIndex));
    }
    S()._attributeIndex = -1;
}

void ApplicableEffectManager::RemoveAttributeAt(ApplicableEffectComponent& c, std::size_t index) {
    AttributeInstance* instance = c.Attributes[index];
    // The undo takes off the amounts the start added, even if the starting value moved meanwhile.
    if (instance->ReceiverAttributes != nullptr) {
        if (instance->AddedAdditive != 0.0f) AttributeUtil::AddAttributeModifierValue(*instance->ReceiverAttributes, instance->Info.Type, -instance->AddedAdditive);
        if (instance->AddedMultiplicative != 0.0f)
            AttributeUtil::AddAttributeModifierValue(*instance->ReceiverAttributes, instance->Info.Type, -instance->AddedMultiplicative);
    }
    instance->ReceiverAttributes = nullptr;
    TakeOut(c.Attributes, index, S()._attributePool, S()._attributeIndex, IsCurrent(&c));
}

// ---- constraint removals

void ApplicableEffectManager::ApplyConstraintEffect(IEntity* caster, ApplicableEffectComponent& receiver, const ConstraintEffect& effect) {
    (void)caster;
    IEntity* entity = receiver.Entity();
    if (entity == nullptr || !Roll(effect.Chance)) return;
    ConstraintInstance* instance = Take(S()._constraintPool, receiver, Now(), effect.Duration);
    if (instance == nullptr) return;
    instance->ReceiverAttributes = Part<AttributeComponent>(receiver, EntityComponentIds::AttributeComponent);
    instance->Info = effect;
    receiver.Constraints.push_back(instance);
    instance->GfxInstance = ShowGfx(receiver, effect.Gfx);
    bool cleanse = false;
    for (std::uint32_t flag : effect.ConstraintsToRemove) {
        const int key = static_cast<int>(flag);
        const float held = receiver.TemporaryConstraints.Item(key, -1.0f);
        if (held == -1.0f) entity->RemoveFlag(flag);
        if (held < instance->EndTime) receiver.TemporaryConstraints.SetItem(key, instance->EndTime);
        if (flag == EntityContraint::CanTakeSkillDamage) cleanse = true;
    }
    if (cleanse) RemoveDebuffs(receiver);
}

void ApplicableEffectManager::HandleConstraints(ApplicableEffectComponent& c) {
    for (S()._constraintIndex = 0; S()._constraintIndex < static_cast<std::ptrdiff_t>(c.Constraints.size()); ++S()._constraintIndex) {
        if (Now() >= c.Constraints[static_cast<std::size_t>(S()._constraintIndex)]->EndTime) RemoveConstraintAt(c, static_cast<std::size_t>(S()._constraintIndex));
    }
    S()._constraintIndex = -1;
}

void ApplicableEffectManager::RemoveConstraintAt(ApplicableEffectComponent& c, std::size_t index) {
    ConstraintInstance* instance = c.Constraints[index];
    IEntity* entity = c.Entity();
    for (std::uint32_t flag : instance->Info.ConstraintsToRemove) {
        const int key = static_cast<int>(flag);
        const float held = c.TemporaryConstraints.Item(key, 0.0f);
        // Only the removal with the latest end gives the flag back, and only a flag the unit had.
        const bool owned = instance->ReceiverAttributes != nullptr && (instance->ReceiverAttributes->ConstraintCache & flag) == flag;
        if (std::abs(held - instance->EndTime) <= ConstraintEndTolerance && owned) {
            c.TemporaryConstraints.Remove(key);
            if (entity != nullptr) entity->AddFlag(flag);
        }
    }
    instance->ReceiverAttributes = nullptr;
    TakeOut(c.Constraints, index, S()._constraintPool, S()._constraintIndex, IsCurrent(&c));
}

// ---- statuses

void ApplicableEffectManager::ApplyStatusEffect(IEntity* caster, ApplicableEffectComponent& receiver, const StatusEffect& effect) {
    (void)caster;
    if (!ReceiverHas(receiver, EntityContraint::CanTakeDamage) || !Roll(effect.Chance)) return;
    const float now = Now();
    bool renewed = false;
    for (StatusEffectInstance* running : receiver.Statuses) {
        if (running->Info.StatusToApply != effect.StatusToApply) continue;
        running->StartTime = now;
        running->EndTime = now + effect.Duration;
        renewed = true;
    }
    if (renewed) return;
    StatusComponent* status = Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    if (status == nullptr) return;
    // A status the unit's flags forbid is refused before anything happens: the unit is not stopped
    // and no instance lingers for a frame.
    StatusUtil::AddStatus(*status, effect.StatusToApply);
    if (!StatusUtil::HasStatus(*status, effect.StatusToApply)) return;
    StatusEffectInstance* instance = Take(S()._statusPool, receiver, now, effect.Duration);
    if (instance == nullptr) {
        StatusUtil::RemoveStatus(*status, effect.StatusToApply);
        return;
    }
    instance->StatusComponentReceiver = status;
    instance->Info = effect;
    receiver.Statuses.push_back(instance);
    instance->GfxInstance = ShowGfx(receiver, effect.Gfx);
    IEntity* entity = receiver.Entity();
    EntityUtil::StopEntity(*entity, StopOption::All);
    if (!effect.StatsEffectAnimationName.empty()) {
        if (auto* animation = Part<AnimationComponent>(receiver, EntityComponentIds::AnimationComponent))
            AnimationUtil::PlayAnimationWithDefaultTransition(*animation, effect.StatsEffectAnimationName, 1.0f);
    }
}

void ApplicableEffectManager::HandleStatuses(ApplicableEffectComponent& c) {
    for (S()._statusIndex = 0; S()._statusIndex < static_cast<std::ptrdiff_t>(c.Statuses.size()); ++S()._statusIndex) {
        StatusEffectInstance* instance = c.Statuses[static_cast<std::size_t>(S()._statusIndex)];
        const bool lost = instance->StatusComponentReceiver == nullptr ||
                          !StatusUtil::HasStatus(*instance->StatusComponentReceiver, instance->Info.StatusToApply);
        if (lost || Now() >= instance->EndTime) RemoveStatusAt(c, static_cast<std::size_t>(S()._statusIndex));
    }
    S()._statusIndex = -1;
}

void ApplicableEffectManager::RemoveStatusAt(ApplicableEffectComponent& c, std::size_t index) {
    StatusEffectInstance* instance = c.Statuses[index];
    if (instance->StatusComponentReceiver != nullptr) StatusUtil::RemoveStatus(*instance->StatusComponentReceiver, instance->Info.StatusToApply);
    if (auto* animation = Part<AnimationComponent>(c, EntityComponentIds::AnimationComponent)) AnimationUtil::StopAnimationAndGoToDefaults(*animation, 1.0f);
    if (instance->Info.StatusToApply == EntityStatus::Feared && c.Entity() != nullptr) EntityUtil::StopEntity(*c.Entity(), StopOption::All);
    instance->StatusComponentReceiver = nullptr;
    TakeOut(c.Statuses, index, S()._statusPool, S()._statusIndex, IsCurrent(&c));
}

// ---- slow, root, stun, taunt

void ApplicableEffectManager::ApplySlow(ApplicableEffectComponent& receiver, const SlowEffect& slow) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeSlowed) || !Roll(slow.Chance)) return;
    const float now = Now();
    if (receiver.CurrentSlow != nullptr) {
        receiver.CurrentSlow->EndTime = now + slow.Duration;
        return;
    }
    SlowEffectInstance* instance = Take(S()._slowPool, receiver, now, slow.Duration);
    if (instance == nullptr) return;
    instance->Effect = slow;
    instance->ReceiverStatus = Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    instance->ReceiverMovement = Part<MovementComponent>(receiver, EntityComponentIds::MovementComponent);
    receiver.CurrentSlow = instance;
    instance->GfxInstance = ShowGfx(receiver, slow.Gfx);
    if (instance->ReceiverMovement != nullptr) Movement::MovementManager::MarkSpeedChanged(*instance->ReceiverMovement);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Slowed);
}

void ApplicableEffectManager::RemoveSlow(ApplicableEffectComponent& component) {
    SlowEffectInstance* instance = std::exchange(component.CurrentSlow, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Slowed);
    if (instance->ReceiverMovement != nullptr) Movement::MovementManager::MarkSpeedChanged(*instance->ReceiverMovement);
    instance->ReceiverStatus = nullptr;
    instance->ReceiverMovement = nullptr;
    GiveBack(S()._slowPool, instance);
}

void ApplicableEffectManager::ApplyRoot(ApplicableEffectComponent& receiver, const RootEffect& root) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeRooted) || !Roll(root.Chance)) return;
    const float now = Now();
    if (receiver.CurrentRoot != nullptr) {
        receiver.CurrentRoot->EndTime = now + root.Duration;
        return;
    }
    RootEffectInstance* instance = Take(S()._rootPool, receiver, now, root.Duration);
    if (instance == nullptr) return;
    instance->Effect = root;
    instance->ReceiverStatus = Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Rooted);
    StopThroughController(receiver, StopOption::Movement);
    receiver.CurrentRoot = instance;
    instance->GfxInstance = ShowGfx(receiver, root.Gfx);
}

void ApplicableEffectManager::RemoveRoot(ApplicableEffectComponent& component) {
    RootEffectInstance* instance = std::exchange(component.CurrentRoot, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Rooted);
    instance->ReceiverStatus = nullptr;
    GiveBack(S()._rootPool, instance);
}

void ApplicableEffectManager::ApplyStun(ApplicableEffectComponent& receiver, const StunEffect& stun) { ApplyStun(receiver, stun, ReparentedGFX{}); }

void ApplicableEffectManager::ApplyStun(ApplicableEffectComponent& receiver, const StunEffect& stun, const ReparentedGFX& extraGfx) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeStunned) || !Roll(stun.Chance)) return;
    const float now = Now();
    if (receiver.CurrentStun != nullptr) {
        // The bit may have been cleared meanwhile (a cleanse): a renewed stun stuns again.
        if (receiver.CurrentStun->ReceiverStatus != nullptr) StatusUtil::AddStatus(*receiver.CurrentStun->ReceiverStatus, EntityStatus::Stunned);
        receiver.CurrentStun->EndTime = now + stun.Duration;
        return;
    }
    StunEffectInstance* instance = Take(S()._stunPool, receiver, now, stun.Duration);
    if (instance == nullptr) return;
    instance->Effect = stun;
    instance->ReceiverStatus = Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    receiver.CurrentStun = instance;
    instance->GfxInstance = ShowGfx(receiver, stun.Gfx);
    instance->ExtraGfxInstance = ShowGfx(receiver, extraGfx);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Stunned);
    StopThroughController(receiver, StopOption::All);
    if (!stun.StunAnimation.empty()) {
        if (auto* animation = Part<AnimationComponent>(receiver, EntityComponentIds::AnimationComponent))
            AnimationUtil::PlayAnimationWithDefaultTransition(*animation, stun.StunAnimation, 1.0f);
    }
}

void ApplicableEffectManager::RemoveStun(ApplicableEffectComponent& c) {
    StunEffectInstance* instance = std::exchange(c.CurrentStun, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Stunned);
    instance->ReceiverStatus = nullptr;
    const int extra = std::exchange(instance->ExtraGfxInstance, 0);
    if (extra > 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(extra, false);
    GiveBack(S()._stunPool, instance);
    if (auto* animation = Part<AnimationComponent>(c, EntityComponentIds::AnimationComponent)) AnimationUtil::StopAnimationAndGoToDefaults(*animation, 1.0f);
}

void ApplicableEffectManager::ApplyTaunt(ApplicableEffectComponent& receiver, IEntity* target, const TauntEffect& taunt) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeTaunted) || !Roll(taunt.Chance)) return;
    const float now = Now();
    if (receiver.CurrentTaunt != nullptr) {
        receiver.CurrentTaunt->EndTime = now + taunt.Duration;  // the first taunter stays the target
        return;
    }
    TauntEffectInstance* instance = Take(S()._tauntPool, receiver, now, taunt.Duration);
    if (instance == nullptr) return;
    instance->Effect = taunt;
    instance->ReceiverCombatant = Part<CombatantComponent>(receiver, EntityComponentIds::CombatantComponent);
    if (instance->ReceiverCombatant != nullptr) CombatUtil::SetForcedTarget(*instance->ReceiverCombatant, target);
    instance->ReceiverStatus = Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    receiver.CurrentTaunt = instance;
    instance->GfxInstance = ShowGfx(receiver, taunt.Gfx);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Taunted);
    StopThroughController(receiver, StopOption::All);
}

void ApplicableEffectManager::RemoveTaunt(ApplicableEffectComponent& c) {
    TauntEffectInstance* instance = std::exchange(c.CurrentTaunt, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Taunted);
    if (instance->ReceiverCombatant != nullptr) CombatUtil::RemoveTargetAndForcedTarget(*instance->ReceiverCombatant);
    const bool dead = instance->ReceiverStatus != nullptr && StatusUtil::HasStatus(*instance->ReceiverStatus, EntityStatus::Dead);
    if (!dead && c.Entity() != nullptr) {
        EntityUtil::StopEntity(*c.Entity(), StopOption::All);
        if (instance->ReceiverCombatant != nullptr) CombatUtil::SetCurrentTarget(*instance->ReceiverCombatant, nullptr);
    }
    instance->ReceiverStatus = nullptr;
    instance->ReceiverCombatant = nullptr;
    GiveBack(S()._tauntPool, instance);
}

void ApplicableEffectManager::StopTaunt(IEntity& entity) {
    auto* taunter = entity.GetEntityComponent<IUnitComponent>(EntityComponentIds::UnitComponent);
    if (taunter == nullptr) return;
    const Teams team = taunter->GetTeam();
    // The taunted are found among the components whose effects this manager runs, not through the
    // unit register: a unit taken in by a controller without being spawned is never registered, and
    // its taunts must end all the same. The removals change no entry of the list.
    std::vector<ApplicableEffectComponent*>& ending = S()._ending;
    ending.clear();
    for (ApplicableEffectComponent* effects : S()._components) {
        if (effects->CurrentTaunt == nullptr) continue;
        IEntity* unit = effects->Entity();
        auto* other = unit != nullptr ? unit->GetEntityComponent<IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
        if (other == nullptr || !TeamUtil::IsEnemy(team, other->GetTeam())) continue;
        auto* combatant = unit->GetEntityComponent<CombatantComponent>(EntityComponentIds::CombatantComponent);
        if (combatant == nullptr) continue;
        Entity* current = combatant->CurrentTarget.Get();
        if (current == nullptr || current->Id() == entity.Id()) ending.push_back(effects);
    }
    for (ApplicableEffectComponent* effects : ending) RemoveTaunt(*effects);
    ending.clear();
}

// ---- team change

void ApplicableEffectManager::ApplyTeam(ApplicableEffectComponent& receiver, const TeamEffect& effect) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeConverted) || !Roll(effect.Chance)) return;
    auto* unit = Part<IUnitComponent>(receiver, EntityComponentIds::UnitComponent);
    if (unit == nullptr) return;
    const float now = Now();
    if (receiver.CurrentTeamEffect != nullptr) {
        StopThroughController(receiver, StopOption::All);
        receiver.CurrentTeamEffect->EndTime = now + effect.Duration;
        unit->SetTeam(effect.TeamToDefine);
        return;
    }
    TeamEffectInstance* instance = Take(S()._teamPool, receiver, now, effect.Duration);
    if (instance == nullptr) return;
    instance->Info = effect;
    instance->ReceiverUnit = unit;
    instance->OriginalTeam = unit->GetTeam();
    unit->SetTeam(effect.TeamToDefine);
    instance->ReceiverCombatant = Part<CombatantComponent>(receiver, EntityComponentIds::CombatantComponent);
    CombatantComponent* combatant = instance->ReceiverCombatant;
    Entity* target = combatant != nullptr ? combatant->CurrentTarget.Get() : nullptr;
    if (combatant != nullptr && CombatUtil::HasForcedTarget(*combatant) && target != nullptr) {
        instance->IsForcedTarget = true;
        instance->PreviousTarget = Platform::ObjectRef<Entity>(target);
        instance->PreviousTargetId = target->Id();
        const int count = S()._targetIds.Item(target->Id(), 0);
        if (count == 0) {
            if (auto* targetUnit = target->GetEntityComponent<IUnitComponent>(EntityComponentIds::UnitComponent))
                targetUnit->GetOnDeathCallback().Register(&ApplicableEffectManager::OnPreviousTargetDeath);
        }
        S()._targetIds.SetItem(target->Id(), count + 1);
        CombatUtil::RemoveTargetAndForcedTarget(*combatant);
    }
    StopThroughController(receiver, StopOption::All);
    receiver.CurrentTeamEffect = instance;
    S()._teamInstances.push_back(instance);
    instance->GfxInstance = ShowGfx(receiver, effect.Gfx);
    instance->Tinted = effect.HasAbnormalColor &&
                       receiver.Entity()->HasEntityComponent(EntityComponentIds::DummyReferencesComponent);
    if (instance->Tinted) AddTint(receiver, effect.AbnormalColor);
}

// One converted unit lets go of its earlier forced target; the last one takes the death handler off.
void ApplicableEffectManager::ReleasePreviousTarget(TeamEffectInstance& instance) {
    if (!instance.IsForcedTarget) return;
    const int id = instance.PreviousTargetId;
    const int count = S()._targetIds.Item(id, 0) - 1;
    if (count > 0) {
        S()._targetIds.SetItem(id, count);
    } else {
        S()._targetIds.Remove(id);
        if (Entity* target = instance.PreviousTarget.Get()) {
            if (auto* targetUnit = target->GetEntityComponent<IUnitComponent>(EntityComponentIds::UnitComponent))
                targetUnit->GetOnDeathCallback().Unregister(&ApplicableEffectManager::OnPreviousTargetDeath);
        }
    }
    instance.IsForcedTarget = false;
    instance.PreviousTarget = Platform::ObjectRef<Entity>();
    instance.PreviousTargetId = 0;
}

void ApplicableEffectManager::RemoveTeamEffect(ApplicableEffectComponent& component) {
    TeamEffectInstance* instance = std::exchange(component.CurrentTeamEffect, nullptr);
    if (instance == nullptr) return;
    Entity* previous = instance->IsForcedTarget ? instance->PreviousTarget.Get() : nullptr;
    ReleasePreviousTarget(*instance);
    if (previous != nullptr && instance->ReceiverCombatant != nullptr) CombatUtil::SetForcedTarget(*instance->ReceiverCombatant, previous);
    if (instance->ReceiverUnit != nullptr) instance->ReceiverUnit->SetTeam(instance->OriginalTeam);
    if (std::exchange(instance->Tinted, false)) RemoveTint(component);
    StopThroughController(component, StopOption::All);
    instance->ReceiverUnit = nullptr;
    instance->ReceiverCombatant = nullptr;
    std::erase(S()._teamInstances, instance);
    GiveBack(S()._teamPool, instance);
}

void ApplicableEffectManager::OnPreviousTargetDeath(IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    unit->GetOnDeathCallback().Unregister(&ApplicableEffectManager::OnPreviousTargetDeath);
    const int id = unit->Entity()->Id();
    for (TeamEffectInstance* instance : S()._teamInstances) {
        if (!instance->IsForcedTarget || instance->PreviousTargetId != id) continue;
        instance->IsForcedTarget = false;
        instance->PreviousTarget = Platform::ObjectRef<Entity>();
        instance->PreviousTargetId = 0;
    }
    S()._targetIds.Remove(id);
}

// ---- shield, protector, defence debuff

void ApplicableEffectManager::ApplyShield(ApplicableEffectComponent& receiver, const ShieldEffect& shield) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeShielded) || !S()._shieldPool) return;
    if (receiver.CurrentShield != nullptr) RemoveShield(receiver);
    ShieldEffectInstance* instance = Take(S()._shieldPool, receiver, Now(), shield.Duration);
    if (instance == nullptr) return;
    instance->Health = shield.BaseShieldHealth;
    instance->Shield = shield;
    instance->Shield.Options.Damage = shield.BaseDamage;
    instance->GfxInstance = ShowGfx(receiver, shield.ShieldGfx);
    receiver.CurrentShield = instance;
}

void ApplicableEffectManager::Explode(ApplicableEffectComponent& c) {
    ShieldEffectInstance* shield = c.CurrentShield;
    auto* world = Part<WorldEntityComponent>(c, EntityComponentIds::WorldEntityComponent);
    auto* combatant = Part<CombatantComponent>(c, EntityComponentIds::CombatantComponent);
    if (shield == nullptr || world == nullptr || world->Transform == nullptr || combatant == nullptr) return;
    if (Platform::GameObject* blast = shield->Shield.ExplodeGfx.Get(); blast != nullptr && IEffectVisuals::Current != nullptr) {
        IEffectVisuals::Current->PlayAt(*blast, world->Transform->Position(), world->Transform->LocalScale(), 1.0f);
    }
    DamageInAreaWrapper wrapper;
    wrapper.Combatant = combatant;
    wrapper.AreaCenter = world->Transform->Position();
    wrapper.Radius = shield->Shield.Range;
    wrapper.UnitsInAreaResult = &S()._explosionTargets;
    wrapper.DamageOptions = shield->Shield.Options;
    wrapper.DamageOptions.Damage = std::floor(wrapper.DamageOptions.Damage);
    wrapper.DamageOptions.DamageSource = wrapper.AreaCenter;
    wrapper.WorldEntity = world;
    CombatUtil::DealDamageInRadius(wrapper);
    S()._explosionTargets.Data.Clear();
}

void ApplicableEffectManager::RemoveShield(ApplicableEffectComponent& receiver) {
    if (receiver.CurrentShield == nullptr) return;
    // Every end explodes: running out, breaking, being replaced, the holder's death. The slot is
    // emptied before the blast, whose deaths may reach this unit again.
    Explode(receiver);
    ShieldEffectInstance* instance = std::exchange(receiver.CurrentShield, nullptr);
    if (instance == nullptr) return;
    instance->Health = 0;
    StopGfx(*instance);
    // At the skills' volume (1), the clip's own pitch, at once.
    if (!instance->Shield.SoundToPlay.empty()) Platform::Audio::AudioManager::PlaySound(instance->Shield.SoundToPlay, 1.0f);
    GiveBack(S()._shieldPool, instance);
}

int ApplicableEffectManager::ApplyProtector(AliveEntityComponent& protector, ApplicableEffectComponent& receiver, const ProtectorEffect& effect) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeProtected)) return -1;
    ProtectorEffectInstance value;
    value.EndTime = Now() + effect.Duration;
    value.Duration = effect.Duration;
    value.Protector = &protector;
    value.HeldWeakly = true;
    value.ProtectorEntity = WeakEntity(protector.Entity());
    receiver.CurrentProtector = value;
    return 0;
}

void ApplicableEffectManager::RemoveProtector(ApplicableEffectComponent& component) { component.CurrentProtector.reset(); }

void ApplicableEffectManager::ApplyDefenseDebuff(IEntity* caster, ApplicableEffectComponent& receiver, const DefenseDebuffEffect& effect) {
    (void)caster;
    if (!Roll(effect.Chance)) return;
    const float now = Now();
    if (receiver.CurrentDefenseDebuff != nullptr) {
        receiver.CurrentDefenseDebuff->EndTime = now + effect.Duration;
        return;
    }
    DefenseDebuffEffectInstance* instance = Take(S()._defenseDebuffPool, receiver, now, effect.Duration);
    if (instance == nullptr) return;
    instance->Multiplier = effect.Multiplier;
    receiver.CurrentDefenseDebuff = instance;
}

void ApplicableEffectManager::RemoveDefenseDebuff(ApplicableEffectComponent& c) {
    DefenseDebuffEffectInstance* instance = std::exchange(c.CurrentDefenseDebuff, nullptr);
    if (instance != nullptr) GiveBack(S()._defenseDebuffPool, instance);
}

// ---- cleansing and death

void ApplicableEffectManager::RemoveDebuffs(ApplicableEffectComponent& component) {
    const float now = Now();
    for (AttributeInstance* a : component.Attributes)
        if (a->Info.AdditiveModifier < 0.0f) a->EndTime = now;
    for (DoTInstance* d : component.Dots) d->EndTime = now;
    if (component.CurrentRoot != nullptr) component.CurrentRoot->EndTime = now;
    if (component.CurrentSlow != nullptr) component.CurrentSlow->EndTime = now;
    if (component.CurrentStun != nullptr) component.CurrentStun->EndTime = now;
    if (component.CurrentTaunt != nullptr) component.CurrentTaunt->EndTime = now;
    for (InfestateInstance* i : component.Infestates) i->EndTime = now;
}

void ApplicableEffectManager::RemoveAllApplicableEffect(ApplicableEffectComponent& component) {
    while (!component.Dots.empty()) RemoveDotAt(component, component.Dots.size() - 1);
    while (!component.Hots.empty()) RemoveHotAt(component, component.Hots.size() - 1);
    while (!component.Attributes.empty()) RemoveAttributeAt(component, component.Attributes.size() - 1);
    while (!component.Constraints.empty()) RemoveConstraintAt(component, component.Constraints.size() - 1);
    while (!component.Infestates.empty()) RemoveInfestateAt(component, component.Infestates.size() - 1);
    while (!component.Statuses.empty()) RemoveStatusAt(component, component.Statuses.size() - 1);
    RemoveSlow(component);
    RemoveRoot(component);
    RemoveTeamEffect(component);
    RemoveStun(component);
    RemoveTaunt(component);
    RemoveShield(component);
    RemoveProtector(component);
    RemoveHex(component);
    RemoveDefenseDebuff(component);
}

// ---- hex

void ApplicableEffectManager::ApplyHex(IEntity* caster, ApplicableEffectComponent& receiver, const HexEffect& effect, int modelUniqueId) {
    (void)caster;
    if (!ReceiverHas(receiver, EntityContraint::CanTakeDamage) || !Roll(effect.Chance)) return;
    const float now = Now();
    if (receiver.CurrentHex != nullptr) {
        receiver.CurrentHex->EndTime = now + effect.Duration;
        return;
    }
    IEntity* entity = receiver.Entity();
    if (auto* skills = Part<SkillCasterComponent>(receiver, EntityComponentIds::SkillCasterComponent)) {
        if (skills->CurrentSkill != nullptr && skills->CurrentSkill->GetCanBeCancelled()) skills->CurrentSkill->CancelCast();
    }
    HexEffectInstance* instance = Take(S()._hexPool, receiver, now, effect.Duration);
    if (instance == nullptr) return;
    instance->Effect = effect;
    instance->ReceiverStatus = Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Feared);
    instance->HexModel = IHexModelHost::Current != nullptr ? IHexModelHost::Current->ShowHexModel(*entity, modelUniqueId) : 0;
    receiver.CurrentHex = instance;
    // Played where the unit stands, not carried along with it.
    Platform::GameObject* gfxTemplate = effect.Gfx.Gfx.Get();
    auto* dummy = Part<DummyReferencesComponent>(receiver, EntityComponentIds::DummyReferencesComponent);
    Platform::Transform* at = dummy != nullptr && gfxTemplate != nullptr ? DummyUtil::GetReferenceOrDefault(*dummy, effect.Gfx.DummyReferenceType) : nullptr;
    if (at != nullptr && IEffectVisuals::Current != nullptr) {
        instance->GfxInstance = IEffectVisuals::Current->PlayAt(*gfxTemplate, at->Position(), at->LocalScale(), 1.0f);
    }
}

void ApplicableEffectManager::RemoveHex(ApplicableEffectComponent& component) {
    HexEffectInstance* instance = std::exchange(component.CurrentHex, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Feared);
    const int model = std::exchange(instance->HexModel, 0);
    if (model > 0 && IHexModelHost::Current != nullptr && component.Entity() != nullptr) IHexModelHost::Current->RestoreModel(*component.Entity(), model);
    instance->ReceiverStatus = nullptr;
    // The visual is stopped with the hex rather than left playing.
    GiveBack(S()._hexPool, instance);
}

// ---- infestation

void ApplicableEffectManager::ForceApplyInfestate(IInfestater& caster, ApplicableEffectComponent& receiver, const InfestateEffect& effect) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeInfestated)) return;
    InnerInfestate(caster, receiver, effect, &effect, Now() + effect.Duration);
}

void ApplicableEffectManager::ApplyInfestate(IInfestater& caster, ApplicableEffectComponent& receiver, const InfestateEffect& effect) {
    if (!ReceiverHas(receiver, EntityContraint::CanBeInfestated) || !Roll(effect.Chance)) return;
    InnerInfestate(caster, receiver, effect, &effect, Now() + effect.Duration);
}

void ApplicableEffectManager::InnerInfestate(IInfestater& infestater, ApplicableEffectComponent& receiver, const InfestateEffect& effect,
                                             const InfestateEffect* originalEffect, float endTime) {
    InfestateInstance* instance = Take(S()._infestatePool, receiver, Now(), 0.0f);
    if (instance == nullptr) return;
    instance->OriginalEffect = originalEffect;
    instance->Effect = effect;
    instance->Infestater = &infestater;
    instance->EndTime = endTime;
    instance->ReceiverWorld = Part<WorldEntityComponent>(receiver, EntityComponentIds::WorldEntityComponent);
    receiver.Infestates.push_back(instance);
    instance->GfxInstance = ShowGfx(receiver, effect.Gfx);
    infestater.Infestate(*instance, receiver);
}

void ApplicableEffectManager::HandleInfestates(ApplicableEffectComponent& c) {
    for (S()._infestateIndex = 0; S()._infestateIndex < static_cast<std::ptrdiff_t>(c.Infestates.size()); ++S()._infestateIndex) {
        InfestateInstance* instance = c.Infestates[static_cast<std::size_t>(S()._infestateIndex)];
        if (Now() >= instance->EndTime || instance->Infestater == nullptr) {
            RemoveInfestateAt(c, static_cast<std::size_t>(S()._infestateIndex));
            continue;
        }
        IEntity* entity = c.Entity();
        if (entity == nullptr || instance->ReceiverWorld == nullptr || instance->ReceiverWorld->Transform == nullptr) continue;
        S()._infestateQuery.Data.Clear();
        CombatUtil::GetAlliesInArea(*entity, instance->ReceiverWorld->Transform->Position(), instance->Effect.Radius, S()._infestateQuery, false);
        const IEntity* source = instance->Infestater->Entity();
        for (int k = 0; k < S()._infestateQuery.Data.Count; ++k) {
            IEntity* ally = S()._infestateQuery.Data[k];
            if (Wrappers::CVRandom::GlobalRandom().One() > instance->Effect.Chance) continue;
            if (ally == nullptr || (source != nullptr && ally->Id() == source->Id())) continue;
            auto* effects = ally->GetEntityComponent<ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
            // A unit that cannot be infested is passed by the spread as by the first infestation.
            if (effects == nullptr || !ReceiverHas(*effects, EntityContraint::CanBeInfestated)) continue;
            const bool carries = std::any_of(effects->Infestates.begin(), effects->Infestates.end(),
                                             [&](const InfestateInstance* i) { return i->OriginalEffect == instance->OriginalEffect; });
            if (carries) continue;
            InnerInfestate(*instance->Infestater, *effects, instance->Effect, instance->OriginalEffect, instance->EndTime);
            // The source's answer may have changed this unit's effects.
            if (!IsCurrent(&c) || S()._infestateIndex >= static_cast<std::ptrdiff_t>(c.Infestates.size()) ||
                c.Infestates[static_cast<std::size_t>(S()._infestateIndex)] != instance) {
                break;
            }
        }
        S()._infestateQuery.Data.Clear();
        if (!IsCurrent(&c)) break;
    }
    S()._infestateIndex = -1;
}

void ApplicableEffectManager::RemoveInfestateAt(ApplicableEffectComponent& c, std::size_t index) {
    InfestateInstance* instance = c.Infestates[index];
    instance->Infestater = nullptr;
    instance->OriginalEffect = nullptr;
    instance->ReceiverWorld = nullptr;
    TakeOut(c.Infestates, index, S()._infestatePool, S()._infestateIndex, IsCurrent(&c));
}

void ApplicableEffectManager::RemoveInfestate(ApplicableEffectComponent& component, InfestateInstance& infestate) {
    const auto it = std::find(component.Infestates.begin(), component.Infestates.end(), &infestate);
    if (it != component.Infestates.end()) RemoveInfestateAt(component, static_cast<std::size_t>(it - component.Infestates.begin()));
}

void ApplicableEffectManager::RemoveInfestationsOf(const IInfestater& infestater) {
    for (ApplicableEffectComponent* c : S()._components) {
        for (InfestateInstance* i : c->Infestates) {
            // Ended at the next walk; the source is never called again.
            if (i->Infestater == &infestater) i->Infestater = nullptr;
        }
    }
}

}  // namespace Corvane::Gameplay::Unit
