/*
 * Rates and performs a stroll. RefreshPriority decides how much the skill is wanted and arms the
 * timer for its own next run, while CalculatePriority just hands out the stored result. Cast walks
 * to a random point around SourcePosition, and arrival or a cancel closes it through EndCast. The
 * timer's function and the event handlers are bound to this object, so each way out (death,
 * Release, OnDestroy) has to break those ties before the object goes.
 */
#include "units/npc/movement/WanderComponent.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "units/core/Entity.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/skills/TargetPriority.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool WanderComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _combatantComponent = owner->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
    _movementComponent = owner->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    _skillCaster = owner->GetEntityComponent<Components::SkillCasterComponent>(EntityComponentIds::SkillCasterComponent);
    _casterUnit = owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    auto* world = owner->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    _casterTransform = world != nullptr ? world->Transform : nullptr;
    // Must be set before the first refresh, which arms the timer only when this function exists.
    _calculatePriorityMethod = [this] { RefreshPriority(); };
    RefreshPriority();
    // The flag keeps a repeated Setup from registering the death handler twice.
    if (_casterUnit != nullptr && !_deathRegistered) {
        _casterUnit->GetOnDeathCallback().Register({this, &WanderComponent::OnUnitDeath});
        _deathRegistered = true;
    }
    return _movementComponent != nullptr && _skillCaster != nullptr;
}

void WanderComponent::RefreshPriority() {
    // The timer that led here has fired, so its handle is dropped; RefreshPending then reads false
    // on the paths below that return without arming a new one.
    _currentWaitForSeconds = {};
    IEntity* owner = Entity();
    if (owner == nullptr || _skillCaster == nullptr || _casterTransform == nullptr) {
        _lastPriority = SkillUtil::GetMinPriority(*this);
        return;
    }
    _maxSkillRange = SkillUtil::GetMaxSkillRange(*_skillCaster);
    // A forced target counts as an enemy in reach at any distance, so the search is skipped. A
    // unit without a combatant component never has one.
    const bool forced = _combatantComponent != nullptr && CombatUtil::HasForcedTarget(*_combatantComponent);
    // A range of exactly 0 does not stop here; it still goes through the search and keeps the
    // timer running.
    if (!forced && _maxSkillRange < 0.0f) {
        // Nothing the unit carries reaches anybody: the wander rule holds for good.
        _lastPriority = SkillUtil::GetDefaultPriority(*_skillCaster, *this);
        return;
    }
    Skills::TargetPriority nearest;
    if (!forced && !CombatUtil::GetNearstTarget(*owner, _casterTransform->Position(), _maxSkillRange, nearest)) {
        _lastPriority = SkillUtil::GetDefaultPriority(*_skillCaster, *this);
    } else {
        _lastPriority = SkillUtil::GetMinPriority(*this);
        Definition.SourcePosition = _casterTransform->Position();
    }
    if (_calculatePriorityMethod) {
        // Each refresh arms the next one. With a rate of 2 and a set-up at time 10, they fall at
        // about 12, 14 and 16, until an early return or a cleared function breaks the chain.
        _currentWaitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(Definition.PriorityRefreshRate, _calculatePriorityMethod);
    }
}

Skills::SkillPriority WanderComponent::CalculatePriority(Components::SkillCasterComponent&) {
    // Does no search of its own, so the answer can be as old as the last refresh.
    return Skills::SkillPriority{this, _lastPriority.Priority};
}

void WanderComponent::Cast() {
    if (_movementComponent == nullptr || _skillCaster == nullptr) return;
    _active = true;
    // Registered, with the flag already set, before the walk starts, so that an arrival raised
    // inside GoToPosition is not lost.
    _movementComponent->OnReachTarget.Register({this, &WanderComponent::OnReachTarget});
    // Measured from the source point and not from the unit, so one stroll after another does not
    // carry it further and further away.
    _destination = Definition.SourcePosition + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(Definition.MaxWanderRange);
    SkillUtil::StartSkillCast(*this, *_skillCaster);
    Movement::MovementManager::GoToPosition(*_movementComponent, _destination);
}

void WanderComponent::OnReachTarget() {
    if (!_active) return;
    // The cooldown is started on arrival; CancelCast does not start one.
    if (_skillCaster != nullptr) SkillUtil::StartSkillCooldown(*_skillCaster, 1.0f, *this);
    EndCast();
}

void WanderComponent::CancelCast() {
    if (!_active) return;
    // On a cancel the unit is still on its way and has to be halted, which an arrival does not
    // need.
    if (_movementComponent != nullptr) MovementUtil::StopMovement(*_movementComponent);
    EndCast();
}

void WanderComponent::EndCast() {
    // Cleared first, so that an arrival or cancel raised by the calls below returns at its guard.
    _active = false;
    // The event belongs to the unit's movement, so a handler left here would also hear arrivals of
    // walks started by others.
    if (_movementComponent != nullptr) _movementComponent->OnReachTarget.Unregister({this, &WanderComponent::OnReachTarget});
    if (_skillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_skillCaster);
}

void WanderComponent::OnUnitDeath(Components::IUnitComponent*) {
    if (_deathRegistered && _casterUnit != nullptr) _casterUnit->GetOnDeathCallback().Unregister({this, &WanderComponent::OnUnitDeath});
    _deathRegistered = false;
    // The cast is closed while the component pointers are still set; the release below clears
    // them.
    if (_active) EndCast();
    if (_skillCaster != nullptr) {
        SkillUtil::RemoveSkillFromCaster(*_skillCaster, *this);  // releases it
    } else {
        Release();
    }
    // Tells OnDestroy that the unit has already been left, so it does not try to leave the caster
    // again.
    SetEntity(nullptr);
    Platform::Object::Destroy(this);
}

// Cuts the timer and both event registrations, then forgets the pointers. That order matters,
// since unregistering goes through the pointers.
void WanderComponent::Unhook() {
    Tasks::WaitForSecondsManager::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
    if (_deathRegistered && _casterUnit != nullptr) _casterUnit->GetOnDeathCallback().Unregister({this, &WanderComponent::OnUnitDeath});
    _deathRegistered = false;
    if (_movementComponent != nullptr) _movementComponent->OnReachTarget.Unregister({this, &WanderComponent::OnReachTarget});
    _active = false;
    _combatantComponent = nullptr;
    _movementComponent = nullptr;
    _skillCaster = nullptr;
    _casterTransform = nullptr;
    _casterUnit = nullptr;
    // With no function left, a later RefreshPriority cannot arm the timer again.
    _calculatePriorityMethod = nullptr;
}

void WanderComponent::Release() {
    // Needs the movement and caster pointers, so it has to precede Unhook.
    if (_active) EndCast();
    Unhook();
}

void WanderComponent::OnDestroy() {
    // Destroyed with its unit's object: the unit's own components may already be going, so only the
    // timer (which outlives the unit) is cancelled, and a skill still listed on a living caster leaves it.
    Tasks::WaitForSecondsManager::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
    // Passes just when neither a death nor a Release came first, as each of them makes one of
    // these tests fail.
    if (_skillCaster != nullptr && Entity() != nullptr) {
        auto& skills = _skillCaster->Skills;
        if (std::find(skills.begin(), skills.end(), this) != skills.end()) SkillUtil::RemoveSkillFromCaster(*_skillCaster, *this);
    }
    _combatantComponent = nullptr;
    _movementComponent = nullptr;
    _skillCaster = nullptr;
    _casterTransform = nullptr;
    _casterUnit = nullptr;
    _calculatePriorityMethod = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::Npc
