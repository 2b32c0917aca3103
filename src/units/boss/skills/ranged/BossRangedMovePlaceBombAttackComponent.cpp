#include "units/boss/skills/ranged/BossRangedMovePlaceBombAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/ranged/RangedBombPlacer.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;
using Skills::SkillUtil;

bool BossRangedMovePlaceBombAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    auto& damage = Definition.DamageSettings;
    ScaleAttackRange(damage);
    Definition.BombGap *= BossScaleX();
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(1);
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Line, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    SetAttackSpeed();
    return true;
}

void BossRangedMovePlaceBombAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossSkillServices::Current().AddBombToBeBaked(Definition.BombId, BakedBombs);
}

float BossRangedMovePlaceBombAttackComponent::DashDuration() const {
    // The dash lasts from the start-apply to the end-apply event; without both (or with them in the
    // wrong order) it has no length and the boss arrives at once.
    // Read at each cast: the timeline arrives from the bake frames after the set-up.
    const Skills::SkillAnimationEvent* start = SkillUtil::GetEventFromAnimation(Settings().Animation, SkillEventsIds::OnStartApply());
    const Skills::SkillAnimationEvent* end = SkillUtil::GetEventFromAnimation(Settings().Animation, SkillEventsIds::OnEndApply());
    return start != nullptr && end != nullptr && end->AnimationTime > start->AnimationTime ? end->AnimationTime - start->AnimationTime : 0.0f;
}

void BossRangedMovePlaceBombAttackComponent::Cast() { StartPreCasterAndCast(true); }

void BossRangedMovePlaceBombAttackComponent::OnPreCasterComplete() {
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossRangedMovePlaceBombAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnStartApply()) {
        PlayOnApplyCameraEffects();
        MovementUtil::StopMovement(_boss->MovementComponent);
        StartDash();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

float BossRangedMovePlaceBombAttackComponent::BombCount(float range, float gap, float lengthSqr) {
    // No gap or no range lays the first bomb only.
    if (!(gap > 0.0f) || !(range > 0.0f)) return 0.0f;
    const float full = range / gap;
    return static_cast<float>(Platform::Mathf::RoundToInt(full * lengthSqr / (range * range)));
}

void BossRangedMovePlaceBombAttackComponent::StartDash() {
    const float range = Definition.DamageSettings.AttackRange;
    _startTime = Platform::Time::time();
    _initialPosition = BossPosition();
    const Platform::Vector3 aim = _preCaster != nullptr ? _preCaster->TargetCastVector() : _initialPosition;
    // An aim on the boss itself has no direction (the zero vector): the dash stays where it starts and
    // lays its first bomb there.
    const Platform::Vector3 direction = (aim - _initialPosition).normalized();
    _targetPosition = IBossSkillServices::Current().GetMaxPointAtStraightLine(_initialPosition, direction, range);
    _bombQuantity = BombCount(range, Definition.BombGap, (_targetPosition - _initialPosition).sqrMagnitude());
    _bombsLaid = 0;
    _arrived = false;
    _nextBombPlacePerc = 0.0f;
    _scaledDuration = DashDuration() / _attackSpeed;
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
}

void BossRangedMovePlaceBombAttackComponent::OnUpdate() {
    if (_boss == nullptr || _boss->GetTransform() == nullptr) {
        if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
        return;
    }
    if (_arrived) return;
    const float t = _scaledDuration > 0.0f ? (Platform::Time::time() - _startTime) / _scaledDuration : 1.0f;
    if (t > 1.0f) return;
    _boss->GetTransform()->SetPosition(Platform::Vector3::Lerp(_initialPosition, _targetPosition, t));
    // Never more bombs than the count (the first one always), even when frames fall exactly on the
    // count's fractions of the dash.
    const int most = _bombQuantity >= 1.0f ? Platform::Mathf::FloatToInt(_bombQuantity) : 1;
    if (t >= _nextBombPlacePerc && _bombsLaid < most) {
        _nextBombPlacePerc = _bombQuantity > 0.0f ? t + 1.0f / _bombQuantity : 2.0f;
        ++_bombsLaid;
        RangedBombPlacer::PlaceBomb(*this, *_boss, {Definition.BombId, Definition.BombWarmupTime, Definition.BombLifeTime},
                                    Definition.DamageSettings, _boss->GetTransform()->Position(), _boss->GetTransform()->Rotation());
    }
    // A dash of no length is over in its first frame.
    if (t >= 1.0f) _arrived = true;
}

void BossRangedMovePlaceBombAttackComponent::OnExplode(Placeables::Bomb& bomb) { RangedBombPlacer::ReturnBomb(bomb); }

void BossRangedMovePlaceBombAttackComponent::Finilize() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    _cancelationType = BossSkillCancelationType::Anything;
    FinishCast();
}

void BossRangedMovePlaceBombAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    // The boss stops where it is; the bombs laid stay.
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    Finilize();
}

void BossRangedMovePlaceBombAttackComponent::Release() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
