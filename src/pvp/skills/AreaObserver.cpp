/*
 * Runs the battle's auras from start to end. A kind's static Apply borrows an effect object from
 * that kind's pool, AddArea pairs it with a pooled Area, and OnUpdate then re-checks the live
 * auras from the frame loop. A check compares the units the area query finds with those already
 * affected, gives the effect to newcomers and takes it off those that left. End undoes what the
 * aura started, returns both objects to their pools and raises the generation, which makes old
 * handles stale. Checks and endings share the observer's scratch lists, so each refills them
 * before use.
 */
#include "pvp/skills/AreaObserver.h"

#include <algorithm>
#include <memory>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "pvp/match/BattleContext.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;
using Npc::INpcPresentation;

struct AreaObserver::State final : Util::ContextStates::State {
    static constexpr BattleStateSlot Slot = BattleStateSlot::AreaObserver;
    std::unique_ptr<AreaObserver> Observer;
    // The destructor's body runs before its members are destroyed, so the observer leaves the
    // frame loop while it still exists. The registered flag skips this when Release has already
    // done it.
    ~State() override {
        if (Observer != nullptr && Observer->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(Observer.get());
    }
};

AreaObserver::State& AreaObserver::S() { return BattleContext::StateOf<State>(); }

namespace {
template <class T>
Components::ApplicableEffectComponent* EffectsOf(T& unit) {
    return EntityComponentCast::Get<Components::ApplicableEffectComponent>(unit, EntityComponentIds::ApplicableEffectComponent);
}

// Takes the handle by reference and zeroes it, so stopping the same visual twice does nothing. It
// is zeroed even when there is no presentation to ask.
void StopGfx(int& handle) {
    if (handle != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->StopGfx(handle, false);
    handle = 0;
}
}  // namespace

void AreaObserver::Setup() {
    State& state = S();
    // A repeated set-up replaces the observer below, which destroys the old one, so the old one
    // has to leave the frame loop first.
    if (state.Observer != nullptr && state.Observer->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(state.Observer.get());
    state.Observer = std::make_unique<AreaObserver>();
    AreaObserver& observer = *state.Observer;
    observer._areaPool.Warmup(AREA_POOL_COUNT);
    // Room for 50 pointers: AddArea's push_back does not reallocate until a 51st aura is live at
    // once.
    observer._areas.reserve(AREA_POOL_COUNT);
    observer._toAdd.reserve(POOL_COUNT);
    observer._toRemove.reserve(POOL_COUNT);
    observer._protectorPool.Warmup<ProtectorArea>(EFFECT_POOL_COUNT);
    observer._dotPool.Warmup<DoTArea>(EFFECT_POOL_COUNT);
    observer._hotPool.Warmup<HoTArea>(EFFECT_POOL_COUNT);
    GameLoopManager::RegisterUpdate(&observer);
}

// Stops the checks but keeps the object: Instance and IsSetUp still answer with it, and an aura
// can still be ended through its handle. The observer is destroyed with the battle's state or by
// the next Setup.
void AreaObserver::Release() {
    State& state = S();
    if (state.Observer != nullptr && state.Observer->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(state.Observer.get());
}

bool AreaObserver::IsSetUp() { return S().Observer != nullptr; }

AreaObserver* AreaObserver::Instance() { return S().Observer.get(); }

AreaHandle AreaObserver::AddArea(AreaEffectInstance& areaInstance, const AreaApplierRequest& request, BasicPool<AreaEffectInstance>& pool,
                                 const ReparentedGFX* targetGfxEffect) {
    Area* area = _areaPool.UseInstance();
    AffectedArea& affected = area->Affected;
    auto* caster = dynamic_cast<Entity*>(request.Caster);
    affected.NextValidationFrame = GameLoopManager::FrameCount() + VALIDATE_COLISION_FRAME_INTERVAL;
    // The Area may have served an earlier aura, so every field a check reads is set anew. Clearing
    // the list keeps its capacity.
    affected.Affectees.clear();
    affected.EndTime = Platform::Time::time() + request.Duration;
    affected.Caster = Platform::ObjectRef<Entity>(caster);
    affected.Center = Platform::ObjectRef<Platform::Transform>(request.CenterTransform);
    affected.CasterHasStatus = caster != nullptr && caster->GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent) != nullptr;
    affected.Team = request.Team;
    affected.Radius = request.Radius;
    affected.Pool = &pool;
    affected.CasterGfxInstance = 0;
    affected.TargetGfxInstance = targetGfxEffect != nullptr ? *targetGfxEffect : ReparentedGFX{};
    Platform::GameObject* gfx = request.Gfx != nullptr ? request.Gfx->Gfx.Get() : nullptr;
    // IsFixedPosition decides only how the caster's visual is placed. GetTargets reads the centre
    // transform's current position at every check either way, so the affected circle moves with
    // that transform.
    if (gfx != nullptr && request.CenterTransform != nullptr && INpcPresentation::Current != nullptr) {
        affected.CasterGfxInstance = request.IsFixedPosition
                                         ? INpcPresentation::Current->PlayKeptGfxAtPosition(*gfx, request.CenterTransform->Position(), {1, 1, 1}, 1.0f)
                                         : INpcPresentation::Current->PlayKeptGfxOnUnit(*gfx, *request.CenterTransform, 1.0f);
    }
    area->Instance = &areaInstance;
    area->Live = true;
    _areas.push_back(area);
    // The handle copies the generation as it stands now. If this aura has generation 3, End makes
    // it 4, and the old handle yields none even when the same Area is live again for another aura.
    return AreaHandle{area, area->Generation};
}

void AreaObserver::OnUpdate() {
    const std::uint32_t frame = GameLoopManager::FrameCount();
    // Walks backwards because Validate may end the aura and erase it from the list, which shifts
    // only the entries behind it, and those were already visited. The bounds test covers a check
    // that shortens the list by more than one.
    for (std::size_t i = _areas.size(); i-- > 0;) {
        if (i >= _areas.size()) continue;
        Area& area = *_areas[i];
        if (frame < area.Affected.NextValidationFrame) continue;
        // Adds to the due frame, not to the current one, so a late check does not shift the
        // rhythm: due at 105 but run at 107, the next is due at 110.
        area.Affected.NextValidationFrame += VALIDATE_COLISION_FRAME_INTERVAL;
        Validate(area);
    }
}

// Tests the reasons to end first, then works out who entered and who left, and changes the list of
// affected units only after both are known.
void AreaObserver::Validate(Area& area) {
    AffectedArea& affected = area.Affected;
    Entity* caster = affected.Caster.Get();
    // A caster that went ends its aura as a dead one does.
    auto* status = caster != nullptr ? EntityComponentCast::Get<Components::StatusComponent>(*caster, EntityComponentIds::StatusComponent) : nullptr;
    // A caster that exists but has no status component counts as alive.
    const bool dead = caster == nullptr || (status != nullptr && StatusUtil::HasStatus(*status, EntityStatus::Dead));
    // Started at time 100 with a duration of 5, the aura ends at the first check at or after 105,
    // so it can outlast its time by a few frames. An end time of 0 or less sets no limit.
    if (dead || affected.Center.Get() == nullptr || (affected.EndTime > 0.0f && Platform::Time::time() >= affected.EndTime)) {
        End(area);
        return;
    }
    _toAdd.clear();
    _toRemove.clear();
    GetTargets(area);
    auto& found = _unitsInAreaResult.Data;
    for (int k = 0; k < found.Count; ++k) {
        // Every unit in every aura every frame: the entity's own answer, not a run-time type search.
        Entity* unit = found[k] != nullptr ? found[k]->AsEntity() : nullptr;
        if (unit == nullptr) continue;
        // Without this test a unit that stays inside would get the effect again at every check.
        const bool already = std::any_of(affected.Affectees.begin(), affected.Affectees.end(),
                                         [unit](const AffectedEntity& e) { return e.Unit.Get() == unit; });
        if (!already && EffectsOf(*unit) != nullptr) _toAdd.push_back(unit);
    }
    for (std::size_t k = affected.Affectees.size(); k-- > 0;) {
        Entity* unit = affected.Affectees[k].Unit.Get();
        bool inside = false;
        for (int m = 0; m < found.Count && !inside; ++m) inside = found[m] == static_cast<IEntity*>(unit);
        // The null test is needed beside the search: a unit that went reads as null, and null
        // would match an empty slot in the result.
        if (unit == nullptr || !inside) _toRemove.push_back(k);
    }
    found.Clear();
    for (Entity* unit : _toAdd) {
        Components::ApplicableEffectComponent* component = EffectsOf(*unit);
        const int id = area.Instance->Apply(*component);
        // A unit whose effect was not applied is not recorded, so it counts as a newcomer again at
        // the next check while it stays inside.
        if (id == -1) continue;
        AffectedEntity entry;
        entry.Unit = Platform::ObjectRef<Entity>(unit);
        entry.Component = component;
        entry.EffectInstanceID = id;
        // The unit's visual starts with its effect, so a roll that failed starts none.
        Platform::GameObject* gfx = affected.TargetGfxInstance.Gfx.Get();
        auto* world = EntityComponentCast::Get<Components::WorldEntityComponent>(*unit, EntityComponentIds::WorldEntityComponent);
        if (gfx != nullptr && world != nullptr && world->Transform != nullptr && INpcPresentation::Current != nullptr) {
            entry.GfxHandle = INpcPresentation::Current->PlayKeptGfxOnUnit(*gfx, *world->Transform, 1.0f);
        }
        affected.Affectees.push_back(entry);
    }
    // Newcomers were appended behind the old entries, so the collected indices still fit. With
    // four old entries, 3 and 1 leaving and two newcomers at 4 and 5, erasing 3 and then 1 removes
    // the right ones.
    RemoveAllOf(area, _toRemove);
}

void AreaObserver::GetTargets(Area& area) {
    auto& found = _unitsInAreaResult.Data;
    // Cleared before the early return, so a missing caster or centre, or a team that is neither of
    // the two, gives an empty result and not the previous aura's units.
    found.Clear();
    Entity* caster = area.Affected.Caster.Get();
    Platform::Transform* center = area.Affected.Center.Get();
    if (caster == nullptr || center == nullptr) return;
    if (area.Affected.Team == Teams::HeroesTeam) {
        CombatUtil::GetEnemiesInArea(*caster, center->Position(), area.Affected.Radius, _unitsInAreaResult);
    } else if (area.Affected.Team == Teams::PlayerTeam) {
        CombatUtil::GetAlliesInArea(*caster, center->Position(), area.Affected.Radius, _unitsInAreaResult, false);
    }
}

void AreaObserver::RemoveAllOf(Area& area, const std::vector<std::size_t>& leaving) {
    // Indices from the last to the first, so each erase leaves the others in place.
    for (std::size_t index : leaving) {
        auto& affectees = area.Affected.Affectees;
        if (index >= affectees.size()) continue;
        AffectedEntity& entry = affectees[index];
        // A unit that went took its effects with it.
        if (entry.Unit.Get() != nullptr) area.Instance->Unapply(entry);
        // Must come before the erase, which invalidates the reference to the entry. The visual is
        // stopped even when its unit is gone.
        StopGfx(entry.GfxHandle);
        affectees.erase(affectees.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// The order matters: the effect object is still needed to take the effect off each unit, so it
// returns to its pool only after RemoveAllOf, and the Area goes back last, once it is reset and
// off the list.
void AreaObserver::End(Area& area) {
    StopGfx(area.Affected.CasterGfxInstance);
    // Borrows the check's own scratch list. Validate returns straight after calling End, so it
    // holds no indices there at that moment.
    std::vector<std::size_t>& all = _toRemove;
    all.clear();
    for (std::size_t k = area.Affected.Affectees.size(); k-- > 0;) all.push_back(k);
    RemoveAllOf(area, all);
    all.clear();
    _areas.erase(std::remove(_areas.begin(), _areas.end(), &area), _areas.end());
    if (area.Affected.Pool != nullptr) area.Affected.Pool->FreeInstance(area.Instance);
    area.Instance = nullptr;
    area.Live = false;
    ++area.Generation;
    area.Affected.Caster.Reset();
    area.Affected.Center.Reset();
    _areaPool.FreeInstance(&area);
}

void AreaObserver::RemoveArea(const AreaHandle& handle) {
    if (Area* area = handle.Get()) End(*area);
}

// ---- the effect kinds ----

namespace {
// One body for the three kinds. The static_cast relies on poolOf naming the pool that Setup warmed
// with the same Kind. Each early return gives an empty handle, whose Get yields none.
template <class Kind, class Effect>
AreaHandle StartAura(BasicPool<AreaEffectInstance>& (AreaObserver::*poolOf)(), const AreaApplierRequest& request, Effect effect) {
    AreaObserver* observer = AreaObserver::Instance();
    if (observer == nullptr) return {};
    BasicPool<AreaEffectInstance>& pool = (observer->*poolOf)();
    auto* instance = static_cast<Kind*>(pool.UseInstance());
    if (instance == nullptr) return {};
    instance->Caster = Platform::ObjectRef<Entity>(dynamic_cast<Entity*>(request.Caster));
    // The protector kind passes a plain pointer, so its settings must outlive the aura. The other
    // two pass a shared pointer, which keeps theirs alive.
    if constexpr (std::is_pointer_v<Effect>) {
        instance->Effect = effect;
    } else {
        instance->Effect = std::move(effect);
    }
    if constexpr (std::is_same_v<Kind, ProtectorArea>) {
        auto* alive = request.Caster != nullptr
                          ? request.Caster->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)
                          : nullptr;
        if (alive == nullptr) {
            // No aura: the effect object goes back rather than leak out of its pool.
            pool.FreeInstance(instance);
            return {};
        }
        instance->CasterAlive = alive;
    }
    // No visual for the units is passed, so auras started here leave each unit's GfxHandle at 0.
    return observer->AddArea(*instance, request, pool, nullptr);
}
}  // namespace

int DoTArea::Apply(Components::ApplicableEffectComponent& component) {
    return Effect != nullptr ? ApplicableEffectManager::ApplyDoT(Caster.Get(), component, Effect) : -1;
}
// Removes by the id recorded when the effect was applied, which tells this aura's instance from
// others on the same unit.
void DoTArea::Unapply(const AffectedEntity& removable) {
    if (removable.Component != nullptr) ApplicableEffectManager::RemoveDoT(*removable.Component, removable.EffectInstanceID);
}
AreaHandle DoTArea::Apply(const AreaApplierRequest& request, std::shared_ptr<const DoTEffect> effect) {
    // Refused before a pool object is taken, so there is nothing to give back.
    if (effect == nullptr) return {};
    return StartAura<DoTArea>(&AreaObserver::DoTPool, request, std::move(effect));
}

int HoTArea::Apply(Components::ApplicableEffectComponent& component) {
    return Effect != nullptr ? ApplicableEffectManager::ApplyHot(Caster.Get(), component, Effect) : -1;
}
void HoTArea::Unapply(const AffectedEntity& removable) {
    if (removable.Component != nullptr) ApplicableEffectManager::RemoveHoT(*removable.Component, removable.EffectInstanceID);
}
AreaHandle HoTArea::Apply(const AreaApplierRequest& request, std::shared_ptr<const HoTEffect> effect) {
    if (effect == nullptr) return {};
    return StartAura<HoTArea>(&AreaObserver::HoTPool, request, std::move(effect));
}

// Answers -1 when the settings or the caster's health component is missing, which the check treats
// as not applied.
int ProtectorArea::Apply(Components::ApplicableEffectComponent& component) {
    return Effect != nullptr && CasterAlive != nullptr ? ApplicableEffectManager::ApplyProtector(*CasterAlive, component, *Effect) : -1;
}
void ProtectorArea::Unapply(const AffectedEntity& removable) {
    auto* component = removable.Component;
    if (component == nullptr || !component->CurrentProtector.has_value()) return;
    // The unit may be protected by another aura's caster by now: that protection stays.
    if (component->CurrentProtector->Protector != CasterAlive) return;
    ApplicableEffectManager::RemoveProtector(*component);
}
AreaHandle ProtectorArea::Apply(const AreaApplierRequest& request, const ProtectorEffect& effect) {
    return StartAura<ProtectorArea>(&AreaObserver::ProtectorPool, request, &effect);
}

}  // namespace Corvane::Multiplayer
