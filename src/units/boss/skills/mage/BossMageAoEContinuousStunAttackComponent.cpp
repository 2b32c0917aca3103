/*
 * Puts pulling areas on the aimed point that catch enemies and drag them to the centre. The apply
 * event of the aimed body calls PlaceArea, which takes an area object from the pool and puts the
 * skill on the frame loop. Each frame OnUpdate ends areas that are due, moves the units already
 * held through UpdateInstance and, when a search is due, adds new ones through ValidateCollisions.
 * An area object is always owned by exactly one of _instances and _instancePool while stored, and
 * FreeArea moves it back.
 */
#include "units/boss/skills/mage/BossMageAoEContinuousStunAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/StopOption.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/rules/CarrierUtil.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

// TakeBoss comes first because the rest of the setup works on the boss, and a false result leaves
// the lists as they were. The pool is emptied before it is filled, so a repeated Setup does not
// make it grow.
bool BossMageAoEContinuousStunAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupGaugeOrApproach(Definition.DamageSettings.AttackRange, Definition.DamageSettings.DamageRadius);
    SetupTargetWrapper(5);
    _instances.clear();
    _instances.reserve(WarmAreas * 2);
    _instancePool.clear();
    for (int i = 0; i < WarmAreas; ++i) _instancePool.push_back(std::make_unique<AoEContinuousStunInstance>());
    SetAttackSpeed();
    return true;
}

void BossMageAoEContinuousStunAttackComponent::Cast() { StartPreCasterAndCast(true); }

void BossMageAoEContinuousStunAttackComponent::OnPreCasterComplete() { PlayAimedBody(); }

void BossMageAoEContinuousStunAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        if (_preCaster != nullptr) PlaceArea(_preCaster->TargetCastVector());
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageAoEContinuousStunAttackComponent::PlaceArea(Platform::Vector3 at) {
    std::unique_ptr<AoEContinuousStunInstance> area;
    // The pool is a warm start and not a limit: with WarmAreas at 2, a third area running at the
    // same time gets a new object, which joins the pool when it ends.
    if (_instancePool.empty()) {
        area = std::make_unique<AoEContinuousStunInstance>();
    } else {
        area = std::move(_instancePool.back());
        _instancePool.pop_back();
    }
    const float now = Platform::Time::time();
    // Due at once, so the first update searches without waiting for CheckCollisionInterval. A
    // Duration of zero still catches nobody, because OnUpdate tests the end first.
    area->NextTickTime = now;
    area->EndTime = now + Definition.Duration;
    area->CenterPosition = at;
    const Platform::Vector3 scale = _boss->GetTransform() != nullptr ? _boss->GetTransform()->LocalScale() : Platform::Vector3(1, 1, 1);
    area->GfxInstance = IBossSkillServices::Current().PlayPooledGfxAtPosition(Definition.LoopGfxId, at, scale, 1.0f);
    _instances.push_back(std::move(area));
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
}

void BossMageAoEContinuousStunAttackComponent::OnUpdate() {
    if (_boss == nullptr) {
        StopAreas();
        return;
    }
    const float now = Platform::Time::time();
    for (std::size_t i = 0; i < _instances.size();) {
        AoEContinuousStunInstance& area = *_instances[i];
        if (now >= area.EndTime) {
            IBossSkillServices::Current().StopGfx(area.GfxInstance, false);
            // FreeArea takes the entry out of _instances, so the next area now sits at i and the
            // index must not advance.
            FreeArea(i);
            continue;
        }
        // Held units move before the search, so a unit caught in this frame is first dragged in
        // the next one.
        UpdateInstance(area);
        if (now >= area.NextTickTime) {
            ValidateCollisions(area);
            area.NextTickTime = now + Definition.CheckCollisionInterval;
        }
        ++i;
    }
    if (_instances.empty() && _registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

// Drags the held units one step and drops those that can no longer be held. Distance is no reason
// to drop: a unit that gets outside DamageRadius stays caught until the area ends.
void BossMageAoEContinuousStunAttackComponent::UpdateInstance(AoEContinuousStunInstance& area) {
    const float step = Platform::Time::deltaTime() * Definition.PullVelocity;
    for (std::size_t i = 0; i < area.PulledEntities.size();) {
        const PulledUnit& pulled = area.PulledEntities[i];
        Components::WorldEntityComponent* world = MageSkillUtil::StillThere(pulled.World, pulled.EntityId);
        // Dead, gone, back in its pool, or picked up by the boss (the carry takes over): let it go.
        if (world == nullptr || world->Transform == nullptr || CarrierUtil::IsCarryingEntity(_boss->CarrierComponent, *world->Entity())) {
            // The id leaves the hash before the list entry is erased, because pulled refers into
            // that entry. With the id gone, a later search may catch the unit again.
            area.PulledEntitiesHash.Remove(pulled.EntityId);
            area.PulledEntities.erase(area.PulledEntities.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Platform::Transform& t = *world->Transform;
        const Platform::Vector3 d = area.CenterPosition - t.Position();
        // The step is a share of the remaining way, so the pull slows near the centre. With a
        // frame of 0.02 s and PullVelocity 2, step is 0.04: a unit 10 away moves 0.4, one 5 away
        // moves 0.2. The squared length against 1 tests for a distance of 1 without a square root.
        if (d.sqrMagnitude() > 1.0f) t.SetPosition(t.Position() + d * step);
        ++i;
    }
}

// Adds enemies in the radius that this area does not hold yet. The result buffer belongs to the
// skill and serves all its areas in turn, so it is emptied again at the end.
void BossMageAoEContinuousStunAttackComponent::ValidateCollisions(AoEContinuousStunInstance& area) {
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found == nullptr) return;
    CombatUtil::GetEnemiesInArea(*_boss, area.CenterPosition, Definition.DamageSettings.DamageRadius, *found);
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* unit = found->Data[i];
        // The hash keeps a unit from being listed twice, which would drag it two steps a frame. It
        // belongs to one area, so two overlapping areas can both hold and pull the same unit.
        if (unit == nullptr || area.PulledEntitiesHash.Contains(unit->Id()) || !unit->HasFlag(EntityContraint::CanBePulled)) continue;
        if (CarrierUtil::IsCarryingEntity(_boss->CarrierComponent, *unit)) continue;
        auto* world = unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (world == nullptr || unit->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent) == nullptr) {
            continue;
        }
        // The stop is given once, at the catch. A unit without a controller is still caught and
        // dragged.
        if (IEntityController* controller = unit->EntityController()) controller->Stop(*unit, StopOption::All);
        area.PulledEntities.push_back({Placeables::UnitPart<Components::WorldEntityComponent>(world), unit->Id()});
        area.PulledEntitiesHash.Add(unit->Id());
    }
    found->Data.Clear();
}

// Moves the object out before erasing its slot, since erasing an owning slot would destroy the
// object. The unit list is cleared and not replaced, so it keeps its reserved memory for the next
// area, which must start with no units and no effect.
void BossMageAoEContinuousStunAttackComponent::FreeArea(std::size_t index) {
    std::unique_ptr<AoEContinuousStunInstance> area = std::move(_instances[index]);
    _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
    area->PulledEntities.clear();
    area->PulledEntitiesHash.Clear();
    area->GfxInstance = {};
    _instancePool.push_back(std::move(area));
}

void BossMageAoEContinuousStunAttackComponent::CancelCast() {
    // Areas already placed live on.
    CancelKeepingPlaced();
}

void BossMageAoEContinuousStunAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossSkillServices::Current().AddGFXToBeBaked(Definition.LoopGfxId, 1);
}

void BossMageAoEContinuousStunAttackComponent::StopAreas() {
    // Freeing from the back means that no other areas have to shift.
    while (!_instances.empty()) {
        IBossSkillServices::Current().StopGfx(_instances.back()->GfxInstance, false);
        FreeArea(_instances.size() - 1);
    }
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMageAoEContinuousStunAttackComponent::Release() {
    // A released skill keeps no running area: its effects stop and it leaves the frame loop.
    StopAreas();
    // StopAreas has just returned the running areas to the pool, so clearing it here destroys
    // those objects too.
    _instancePool.clear();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
