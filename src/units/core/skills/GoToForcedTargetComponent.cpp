/*
 * Runs a forced walk as a skill whose end is driven by callbacks. Setup finds the unit's
 * components, fixes the target and listens for death; Cast listens for arrival and starts the
 * walk. Arrival and death both end an active cast through FinilizeCast, and LeaveUnit then takes
 * the skill off the unit. Flags record which callbacks are registered, so repeated calls do not
 * register them twice.
 */
#include "units/core/skills/GoToForcedTargetComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "units/core/Entity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Skills {

bool GoToForcedTargetComponent::OwnerAlive() const {
    // The components below are the unit's, on the same scene object as this skill.
    return Entity() != nullptr;
}

bool GoToForcedTargetComponent::Setup() {
    IEntity* entity = Entity();
    if (entity == nullptr || !Definition) return false;
    _movementComponent = entity->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    _skillCaster = entity->GetEntityComponent<Components::SkillCasterComponent>(EntityComponentIds::SkillCasterComponent);
    _casterUnit = entity->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    if (_casterUnit != nullptr && !_deathRegistered) {
        _casterUnit->GetOnDeathCallback().Register({this, &GoToForcedTargetComponent::OnUnitDeath});
        _deathRegistered = true;
    }
    // The position is read once, here: a holder that moves after Setup does not move the goal.
    // Without a holder, the definition's fixed Position is used.
    Platform::Transform* holder = Definition->PositionHolder.Get();
    _targetPosition = holder != nullptr ? holder->Position() : Definition->Position;
    // The unit component is not required; without it the skill still works but hears of no death.
    return _movementComponent != nullptr && _skillCaster != nullptr;
}

void GoToForcedTargetComponent::Cast() {
    if (_movementComponent == nullptr || _skillCaster == nullptr) return;
    _active = true;
    if (!_reachRegistered) {
        _movementComponent->OnReachTarget.Register({this, &GoToForcedTargetComponent::OnReachTarget});
        _reachRegistered = true;
    }
    Movement::MovementManager::GoToPosition(*_movementComponent, _targetPosition);
    SkillUtil::StartSkillCast(*this, *_skillCaster);
}

// Ends the walk but does not call LeaveUnit: the skill stays on the unit with its death callback,
// ready for another Cast.
void GoToForcedTargetComponent::CancelCast() {
    if (_movementComponent != nullptr) MovementUtil::StopMovement(*_movementComponent);
    FinilizeCast();
}

void GoToForcedTargetComponent::FinilizeCast() {
    _active = false;
    if (_reachRegistered && _movementComponent != nullptr) _movementComponent->OnReachTarget.Unregister({this, &GoToForcedTargetComponent::OnReachTarget});
    _reachRegistered = false;
    if (_skillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_skillCaster);
}

// Both branches end in Release, which empties Definition and clears the component pointers, so
// callers must read what they need from them beforehand.
void GoToForcedTargetComponent::LeaveUnit() {
    if (_skillCaster != nullptr) {
        SkillUtil::RemoveSkillFromCaster(*_skillCaster, *this);  // releases it
    } else {
        Release();
    }
    // Detached before the destroy, so that OnDestroy, which checks for an entity, does not try to
    // remove the skill a second time.
    SetEntity(nullptr);
    Platform::Object::Destroy(this);
}

void GoToForcedTargetComponent::OnReachTarget() {
    if (_active) FinilizeCast();
    // With the flag off, the skill stays on the unit after arrival and can be cast again.
    if (Definition && Definition->RemoveFromEntityAfterFinish) LeaveUnit();
}

// Death removes the skill whatever RemoveFromEntityAfterFinish says, even when no walk is active.
void GoToForcedTargetComponent::OnUnitDeath(Components::IUnitComponent*) {
    if (_active) FinilizeCast();
    LeaveUnit();
}

// Callbacks are unregistered before the pointers are cleared, because those pointers are the way
// to the event lists. The guards and flags make a second call harmless.
void GoToForcedTargetComponent::Release() {
    if (Definition) Definition->Release();
    Definition.reset();
    if (_reachRegistered && _movementComponent != nullptr) _movementComponent->OnReachTarget.Unregister({this, &GoToForcedTargetComponent::OnReachTarget});
    _reachRegistered = false;
    if (_deathRegistered && _casterUnit != nullptr) _casterUnit->GetOnDeathCallback().Unregister({this, &GoToForcedTargetComponent::OnUnitDeath});
    _deathRegistered = false;
    _active = false;
    _movementComponent = nullptr;
    _skillCaster = nullptr;
    _casterUnit = nullptr;
}

SkillPriority GoToForcedTargetComponent::CalculatePriority(Components::SkillCasterComponent&) {
    // The int is rounded to float: the default 2147483647 becomes 2147483648, and so does
    // 2147483600, so priorities that close together tie. A released skill, having no definition,
    // reports 0.
    return SkillPriority{this, static_cast<float>(Definition ? Definition->Priority : 0)};
}

void GoToForcedTargetComponent::OnDestroy() {
    // Destroyed with its unit's object: the unit's components may already be going, and their event
    // lists go with them, so only a skill still listed on a living caster takes itself off.
    if (_skillCaster != nullptr && Entity() != nullptr) {
        auto& skills = _skillCaster->Skills;
        if (std::find(skills.begin(), skills.end(), this) != skills.end()) SkillUtil::RemoveSkillFromCaster(*_skillCaster, *this);
    }
    _movementComponent = nullptr;
    _skillCaster = nullptr;
    _casterUnit = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::Skills
