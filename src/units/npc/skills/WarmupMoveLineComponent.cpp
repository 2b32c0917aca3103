/*
 * Charges along a straight line after a warm-up, damaging enemies on the way. ShowMarker fixes the
 * end point in _targetPosition, OnWarmUpEnded starts effects, animation and updates, and OnUpdate
 * steers, damages and decides when to stop. OnCastEnded then undoes what the start set up. This
 * code only turns the caster and never sets its position itself.
 */
#include "units/npc/skills/WarmupMoveLineComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

// Always bids the maximum priority, whatever the caster's state.
Skills::SkillPriority WarmupMoveLineComponent::CalculatePriority(Components::SkillCasterComponent&) {
    return {this, Skills::SkillPriority::MaxPriority};
}

int WarmupMoveLineComponent::ShowMarker(float seconds) {
    if (_casterTransform == nullptr) return 0;
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    auto* world = target != nullptr ? EntityUtil::GetWorld(*target) : nullptr;
    const Platform::Vector3 from = _casterTransform->Position();
    // Without a target transform the aim is a point straight ahead. Its height is then levelled
    // with the caster's, so the line stays horizontal.
    Platform::Vector3 aim = world != nullptr && world->Transform != nullptr ? world->Transform->Position() : from + _casterTransform->Forward();
    aim.y = from.y;
    Platform::Vector3 direction = aim - from;
    // A target exactly above, below or on the caster leaves no direction to normalise, so the
    // facing is used.
    if (direction.sqrMagnitude() <= 0.0f) direction = _casterTransform->Forward();
    direction = direction.normalized();
    // The end lies at the range, not at the target: from the origin with a target at (0, 3, 4) and
    // range 10, the direction is (0, 0, 1) and the unobstructed end (0, 0, 10).
    _targetPosition = Movement::PathfindUtil::IsSetUp() ? Movement::PathfindUtil::GetMaxPointAtStraightLine(from, direction, Definition.Attack.Range)
                                              : from + direction * Definition.Attack.Range;
    // Must come before the marker is created, which reads the caster's rotation. It also precedes
    // the presentation check, so the charge is aimed even when no marker can be shown.
    FaceTargetPosition();
    if (INpcPresentation::Current == nullptr) return 0;
    return INpcPresentation::Current->CreateFillingLineGizmo(CasterTeam(), from, _casterTransform->Rotation(), seconds, Definition.Attack.Range,
                                                             Definition.Attack.Radius);
}

void WarmupMoveLineComponent::FaceTargetPosition() {
    if (_casterTransform == nullptr) return;
    Platform::Vector3 aim = _targetPosition - _casterTransform->Position();
    aim.y = 0.0f;
    // Standing on the point keeps the facing.
    if (aim.sqrMagnitude() > 0.0f) _casterTransform->SetRotation(Platform::Quaternion::LookRotation(aim));
}

void WarmupMoveLineComponent::OnWarmUpEnded() {
    if (_casterTransform == nullptr) return;
    // Emptied for each charge, so enemies excluded during the last one can be hit again.
    _hittedEntities.Clear();
    _charging = true;
    const float now = Platform::Time::time();
    _nextDamageTime = now;
    if (INpcPresentation::Current != nullptr) {
        if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get()) _movementGfxInstance = INpcPresentation::Current->PlayKeptGfxOnUnit(*gfx, *_casterTransform, 1.0f);
        if (Definition.Cast.HasSfx) _movementSfxVariation = INpcPresentation::Current->PlayLoopingSound(Definition.Cast.Sfx, *_casterTransform);
    }
    const float speed = AttackSpeed() * Definition.SpeedMultiplier;
    if (_basicSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_basicSkillDataWrapper.AnimationComponent, Definition.Cast.Animation, speed);
    }
    // A charge held up short of its end stops when its animation has run out.
    const float clip = Definition.Cast.Animation.ClipDuration;
    // Playing faster shortens the limit: a 2 second clip at speed 1.6 ends after 1.25 seconds. The
    // value 0 means no time limit, leaving arrival as the only end tested in OnUpdate.
    _chargeEndTime = clip > 0.0f && speed > 0.0f ? now + clip / speed : 0.0f;
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
}

void WarmupMoveLineComponent::OnUpdate() {
    if (!_charging || _casterTransform == nullptr) {
        if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
        return;
    }
    // Turned again on each update, so a caster pushed off the line heads back to the end point.
    FaceTargetPosition();
    const Platform::Vector3 position = _casterTransform->Position();
    const float now = Platform::Time::time();
    // Tested before the damage, so the update that ends the charge deals none.
    if ((_targetPosition - position).sqrMagnitude() <= ArrivalSquaredDistance || (_chargeEndTime > 0.0f && now >= _chargeEndTime)) {
        EndSkillCast();
        return;
    }
    if (now < _nextDamageTime) return;
    // Counted from now, not from the missed time, so a long frame causes one round of damage
    // rather than several. With an interval of 0.2, a round due at 1.2 but run at 1.5 puts the
    // next at 1.7.
    _nextDamageTime = now + Definition.DamageInterval;
    NpcSkillUtil::DamageAroundExcept(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, position, _hittedEntities);
}

void WarmupMoveLineComponent::OnCastEnded() {
    NpcWarmUpSkill::OnCastEnded();
    _charging = false;
    if (INpcPresentation::Current != nullptr) {
        if (_movementGfxInstance != 0) INpcPresentation::Current->StopGfx(_movementGfxInstance, false);
        if (_movementSfxVariation != 0) INpcPresentation::Current->FadeOutSound(_movementSfxVariation, SoundFadeSeconds);
    }
    // Zero marks no running effect or sound, so a repeated end stops nothing twice.
    _movementGfxInstance = 0;
    _movementSfxVariation = 0;
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

}  // namespace Corvane::Gameplay::Unit::Npc
