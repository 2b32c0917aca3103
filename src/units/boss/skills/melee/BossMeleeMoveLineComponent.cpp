/*
 * Watches over a charge rather than moving the boss: OnPreCasterComplete plays the animation and
 * works out the start point, the length and the latest end time, and OnUpdate compares the boss's
 * position and the clock with them. A charge that has run its course ends through CancelCast, the
 * same path as an interrupted one, so the effect, the timeline and the update registration are
 * cleaned up in one place.
 */
#include "units/boss/skills/melee/BossMeleeMoveLineComponent.h"

#include <cmath>
#include <limits>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;

bool BossMeleeMoveLineComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(false, false, false);
    SetupTargetWrapper(5);
    const auto& damage = Definition.DamageSettings;
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Line, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    _hittedEntities.Clear();
    SetAttackSpeed();
    return true;
}

void BossMeleeMoveLineComponent::Cast() { StartPreCasterAndCast(true); }

// The length is kept squared so that the check in each update needs no square root; it is taken
// only here.
float BossMeleeMoveLineComponent::DistanceToMove() const { return std::sqrt(_distanceToMoveSqrd); }

void BossMeleeMoveLineComponent::OnPreCasterComplete() {
    _cancelationType = BossSkillCancelationType::Nothing;
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    // The attack speed is refreshed before the animation, the end time and the damage interval use
    // it.
    SetAttackSpeed();
    Skills::SkillUtil::PlayEventlessSkillAnimation(_boss->AnimationComponent, Settings().Animation, _attackSpeed);
    MovementUtil::StopMovement(_boss->MovementComponent);
    StartCooldown();
    LookAtTargetCastVector();
    auto& services = IBossSkillServices::Current();
    const Platform::Vector3 from = BossPosition();
    // Without a pre-caster the aim falls back to the boss's own position, which gives a charge of
    // no length.
    const Platform::Vector3 aimed = _preCaster != nullptr ? _preCaster->TargetCastVector() : from;
    const Platform::Vector3 direction = (aimed - from).normalized();
    // Aimed at the boss itself there is no direction: the charge has no length and ends at once.
    const Platform::Vector3 end =
        direction.sqrMagnitude() > 0.0f ? services.GetMaxPointAtStraightLine(from, direction, Definition.DamageSettings.AttackRange) : from;
    _initialPos = from;
    // The length comes from the point actually reachable: with AttackRange 10 and a straight path
    // that ends after 6 units, 36 is stored.
    _distanceToMoveSqrd = (end - from).sqrMagnitude();
    const float clip = Settings().Animation.ClipDuration;
    // A clip of 1.2 seconds at attack speed 1.5 gives the charge 0.8 seconds. If the clip's
    // duration is not positive, there is no time limit and only the distance ends the charge.
    _endTime = clip > 0.0f ? Platform::Time::time() + clip / _attackSpeed : std::numeric_limits<float>::max();
    _gfxInstance = PlayCastGfxReparented();
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    _hittedEntities.Clear();
    PlayOnCastCameraEffects();
}

void BossMeleeMoveLineComponent::OnUpdate() {
    if (_boss == nullptr) {
        if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
        return;
    }
    const float now = Platform::Time::time();
    const Platform::Vector3 at = BossPosition();
    // This measures the straight distance from the start, not the path walked. It comes before the
    // hit check, so the update that ends the charge deals no damage.
    if ((_initialPos - at).sqrMagnitude() >= _distanceToMoveSqrd || now > _endTime) {
        CancelCast();
        return;
    }
    if (now > _nextDamageTime) {
        // An interval of 0.3 seconds at attack speed 1.5 becomes 0.2, so a faster charge checks
        // more often.
        _nextDamageTime = now + Definition.DamageInterval / _attackSpeed;
        DamageInAreaWrapper area = MakeArea(at, Definition.DamageSettings);
        CombatUtil::DealDamageInRadiusExcept(area, _hittedEntities, nullptr, 1);
    }
}

void BossMeleeMoveLineComponent::Finilize() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    // The base version is named in full because a plain call would recurse into this method.
    BossSkillComponent::Finilize();
}

void BossMeleeMoveLineComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    // Dropping the handle keeps a later CancelCast from stopping the same effect again.
    _gfxInstance = {};
    Finilize();
}

void BossMeleeMoveLineComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossMeleeMoveLineComponent::Release() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    ReleaseCommon();
    Definition.Release();
    _gfxInstance = {};
    _hittedEntities.Clear();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
