/*
 * Plays the cast on the boss's animation timeline and, apart from it, drives the waves that the
 * cast has let loose. The start event fixes the end point, the apply event takes an instance from
 * the pool and registers for updates, and OnUpdate moves and checks the running waves until each
 * goes back to the pool. The update registration follows the waves and not the cast, so it stays
 * while any wave is in flight. Setup has to succeed first, as it takes the boss and fills the
 * pool.
 */
#include "units/boss/skills/melee/BossMeleeLineRangeComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMeleeLineRangeComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    const auto& damage = Definition.DamageSettings;
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Line, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    // Setting up again drops waves still in flight and starts over with exactly WarmWaves pooled
    // instances.
    _instances.clear();
    _instances.reserve(WarmWaves);
    _instancePool.clear();
    _instancePool.reserve(WarmWaves);
    for (int i = 0; i < WarmWaves; ++i) _instancePool.push_back(std::make_unique<LineRangeInstance>());
    SetAttackSpeed();
    return true;
}

void BossMeleeLineRangeComponent::Cast() { StartPreCasterAndCast(true); }

void BossMeleeLineRangeComponent::OnPreCasterComplete() {
    // Nothing may cancel the strike from here until the OnCanMove event sets the type to Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossMeleeLineRangeComponent::OnAnimationEvent(int eventId) {
    Platform::Transform* t = _boss->GetTransform();
    if (t == nullptr) return;
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
        // The end point is fixed here, but the wave's origin is read at the apply event. If the
        // boss faces +z at z = 0 with AttackRange 8 and stands at z = 2 when the apply event
        // comes, the wave covers only 6 units, still in the full Duration.
        _targetPosition = t->Position() + t->Forward() * Definition.DamageSettings.AttackRange;
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        std::unique_ptr<LineRangeInstance> wave;
        // With more waves in flight than were warmed, a new one is allocated; it joins the pool
        // when it ends, so the pool grows to the highest number used at once.
        if (_instancePool.empty()) {
            wave = std::make_unique<LineRangeInstance>();
        } else {
            wave = std::move(_instancePool.back());
            _instancePool.pop_back();
        }
        wave->InitialPosition = t->Position();
        wave->CurrentPosition = wave->InitialPosition;
        wave->TargetPosition = _targetPosition;
        // The tick time equals the start time, so the first update that moves the wave also checks
        // for hits.
        wave->StartTime = wave->NextTickTime = Platform::Time::time();
        _instances.push_back(std::move(wave));
        if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMeleeLineRangeComponent::FreeInstance(std::size_t index) {
    // The hit set must be emptied before reuse, or the next wave would spare the enemies this one
    // hurt. Erasing the moved-from slot shifts later waves down by one, which is why OnUpdate does
    // not advance its index after this call.
    _instances[index]->HittedEntities.Clear();
    _instancePool.push_back(std::move(_instances[index]));
    _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
}

void BossMeleeLineRangeComponent::OnUpdate() {
    if (_boss == nullptr) {
        if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
        return;
    }
    const float now = Platform::Time::time();
    for (std::size_t i = 0; i < _instances.size();) {
        LineRangeInstance& wave = *_instances[i];
        // A wave of no duration has arrived as it starts (rather than travelling by a division by zero).
        const float t = Definition.Duration > 0.0f ? (now - wave.StartTime) / Definition.Duration : 1.0f;
        if (t >= 1.0f) {
            FreeInstance(i);
            continue;
        }
        wave.CurrentPosition = Platform::Vector3::Lerp(wave.InitialPosition, wave.TargetPosition, t);
        if (now >= wave.NextTickTime) {
            ValidateCollisions(wave);
            // Counted from now and not from the missed tick, so a long frame leads to one check
            // and not to several at once.
            wave.NextTickTime = now + Definition.CheckCollisionInterval;
        }
        ++i;
    }
    if (_instances.empty() && _registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMeleeLineRangeComponent::ValidateCollisions(LineRangeInstance& wave) {
    DamageInAreaWrapper area = MakeArea(wave.CurrentPosition, Definition.DamageSettings);
    // The hit set belongs to the wave, so a second wave can hurt an enemy that the first has
    // already hurt.
    CombatUtil::DealDamageInRadiusExcept(area, wave.HittedEntities, nullptr, 1);
}

void BossMeleeLineRangeComponent::CancelCast() {
    if (_boss == nullptr) return;
    // Waves already travelling go on to their end.
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    Finilize();
}

void BossMeleeLineRangeComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossMeleeLineRangeComponent::Release() {
    // Unlike CancelCast, this also ends the waves in flight, so no update is wanted any more.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    _instances.clear();
    _instancePool.clear();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
