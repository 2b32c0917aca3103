/*
 * Drags enemies towards the boss from the apply event until the cast is finished or cancelled.
 * OnUpdate first moves the units already caught and then, at intervals, lets ValidateCollisions
 * search for new ones, which are stopped, slowed and recorded. The list holds the units being
 * dragged, while the hash remembers the ids caught during this cast, and Finilize empties both.
 * Everything follows the boss's current position, so the pull moves with it.
 */
#include "units/boss/skills/melee/BossMeleePullNearbyEnemiesComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMeleePullNearbyEnemiesComponent::Setup() {
    if (!TakeBoss()) return false;
    // Scaled before SetupFindAndFollow reads it, so the AI's approach and the pull agree: a range
    // of 6 on a boss of scale 1.5 becomes 9.
    Definition.PullRange *= BossScaleX();
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    _pulledEntities.clear();
    _pulledEntities.reserve(8);
    _pulledEntitiesHash.Clear();
    if (_bossType.Controller != Bosses::BossController::Player) SetupFindAndFollow(Definition.PullRange, true);
    SetAttackSpeed();
    return true;
}

void BossMeleePullNearbyEnemiesComponent::Cast() {
    if (_boss == nullptr) return;
    // The pull works all around the boss and needs no aim, so the player's cast starts at once;
    // the AI goes through its pre-caster.
    if (_bossType.Controller == Bosses::BossController::Player) {
        InnerCast();
    } else if (_preCaster != nullptr) {
        _preCaster->Start();
    }
}

void BossMeleePullNearbyEnemiesComponent::InnerCast() {
    StartCast();
    PlayAnimatedBody();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMeleePullNearbyEnemiesComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        // Setting the tick to the present time makes the first update search at once instead of
        // waiting for an interval.
        _nextTickTime = Platform::Time::time();
        if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMeleePullNearbyEnemiesComponent::OnUpdate() {
    if (_boss == nullptr) {
        Unregister();
        return;
    }
    const Platform::Vector3 centre = BossPosition();
    const float dt = Platform::Time::deltaTime();
    for (std::size_t i = 0; i < _pulledEntities.size();) {
        Pulled& p = _pulledEntities[i];
        Unit::Entity* unit = p.Unit.Get();
        // A unit that died or went back to its pool is no longer ours to drag.
        if (unit == nullptr || p.World == nullptr || p.World->Transform == nullptr || !unit->GetGameObject()->ActiveInHierarchy() ||
            AliveUtil::IsDead(*unit)) {
            // The id stays in the hash, so a unit dropped here is not caught again in this cast.
            // The index stays too, since the next unit has moved into this slot.
            _pulledEntities.erase(_pulledEntities.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Platform::Transform& t = *p.World->Transform;
        const Platform::Vector3 v = centre - t.Position();
        // The step is a share of the remaining offset, so the drag slows as the unit comes closer:
        // 4 units away with PullVelocity 2 and a frame of 0.05 seconds, it moves 0.4. Within 1
        // unit it is left where it is, so units do not pile up on the boss's centre.
        if (v.sqrMagnitude() > 1.0f) t.SetPosition(t.Position() + v * (dt * Definition.PullVelocity));
        ++i;
    }
    const float now = Platform::Time::time();
    if (now >= _nextTickTime) {
        ValidateCollisions();
        // An interval of 0.5 seconds at attack speed 2 leads to a search every 0.25 seconds. Units
        // found now are first moved in the next update.
        _nextTickTime = now + Definition.CheckCollisionInterval / _attackSpeed;
    }
}

void BossMeleePullNearbyEnemiesComponent::ValidateCollisions() {
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found == nullptr) return;
    CombatUtil::GetEnemiesInArea(*_boss, BossPosition(), Definition.PullRange, *found);
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* unit = found->Data[i];
        // The hash keeps a unit from being listed twice, which would double its drag, and from
        // being slowed again at every search.
        if (_pulledEntitiesHash.Contains(unit->Id()) || !unit->HasFlag(EntityContraint::CanBePulled)) continue;
        auto* world = unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        auto* effects = unit->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
        auto* entity = dynamic_cast<Unit::Entity*>(unit);
        // Such a unit is not added to the hash, so later searches look at it again.
        if (world == nullptr || effects == nullptr || entity == nullptr) continue;
        // Stopped once when caught, so that its own actions do not work against the drag; a unit
        // without a controller is pulled all the same.
        if (IEntityController* controller = unit->EntityController()) controller->Stop(*unit, StopOption::All);
        _pulledEntities.push_back(Pulled{Platform::ObjectRef<Unit::Entity>(entity), world});
        _pulledEntitiesHash.Add(unit->Id());
        ApplicableEffectManager::ApplySlow(*effects, Definition.Slow);
    }
    // The result buffer is reused, so it is emptied to keep no pointers to units between searches.
    found->Data.Clear();
}

void BossMeleePullNearbyEnemiesComponent::Unregister() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMeleePullNearbyEnemiesComponent::Finilize() {
    // Both go together: ids left in the hash would make the next cast ignore these units. The slow
    // is not taken back here.
    _pulledEntities.clear();
    _pulledEntitiesHash.Clear();
    Unregister();
    BossSkillComponent::Finilize();
}

void BossMeleePullNearbyEnemiesComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    Finilize();
}

void BossMeleePullNearbyEnemiesComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossSkillServices::Current().AddEffectGfxToBeBaked(Definition.Slow.Gfx, 1);
}

void BossMeleePullNearbyEnemiesComponent::Release() {
    // Does the work of Finilize without the base class's end of cast, as ReleaseCommon follows.
    _pulledEntities.clear();
    _pulledEntitiesHash.Clear();
    Unregister();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
