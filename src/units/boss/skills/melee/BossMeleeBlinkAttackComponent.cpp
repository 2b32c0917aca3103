/*
 * Runs a cast that hides the boss, waits out a warm-up, then moves the boss to a chosen point and
 * strikes there. Cast starts the pre-caster; its completion fixes _targetPos, shows the gauge and
 * starts the timer that calls DoDamage. _targetPos, _attackSpeed and _waitForSeconds carry the
 * cast from one step to the next. DoDamage and CancelCast both show the boss again and end in
 * Finilize.
 */
#include "units/boss/skills/melee/BossMeleeBlinkAttackComponent.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Tasks::WaitForSecondsManager;

bool BossMeleeBlinkAttackComponent::Setup() {
    // The call is bound to this object and the copy constructor does not carry it over, so each
    // copy makes its own here. The IsSetUp test turns a timer that fires on a component that is
    // not set up into a no-op.
    _doDamageMethod = [this] {
        if (IsSetUp()) DoDamage();
    };
    if (!TakeBoss()) return false;
    // The range is scaled before the gauge or the walk below reads AttackRange.
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(false, false, false);
    SetupTargetWrapper(5);
    const auto& damage = Definition.DamageSettings;
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Gauge, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    _bossRenderers.clear();
    _originalBossRenderersStatus.clear();
    for (Platform::MeshRenderer* r : _boss->GetGameObject()->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        _bossRenderers.emplace_back(r);
        // Pushed together with the reference, so index i means the same renderer in both lists;
        // ToggleRenderers relies on it.
        _originalBossRenderersStatus.push_back(r->Enabled());
    }
    SetAttackSpeed();
    return true;
}

void BossMeleeBlinkAttackComponent::Cast() { StartPreCasterAndCast(true); }

void BossMeleeBlinkAttackComponent::OnPreCasterComplete() {
    MovementUtil::StopMovement(_boss->MovementComponent);
    ToggleRenderers(false);
    SetAttackSpeed();
    auto& services = IBossSkillServices::Current();
    const Platform::Vector3 from = BossPosition();
    // Without a pre-caster the aim falls back to the boss's own position, which in a ranked level
    // means a strike on the spot.
    const Platform::Vector3 aimed = _preCaster != nullptr ? _preCaster->TargetCastVector() : from;
    if (services.IsRankedLevel()) {
        const Platform::Vector3 d = aimed - from;
        // An aim onto the boss itself has no direction: it lands where it stands.
        _targetPos = d.sqrMagnitude() > 0.0f ? services.GetMaxPointAtStraightLine(from, d.normalized(), d.magnitude()) : from;
    } else {
        _targetPos = services.GetNearestWalkablePosition(aimed);
    }
    // A warm-up of 1 second lasts 0.5 at attack speed 2. The gauge and the timer get the same
    // value, so the gauge fills up as the strike lands.
    const float warmup = Definition.DamageWarmupTime / _attackSpeed;
    _gizmo = services.CreateFillingGaugeGizmo(_boss->UnitComponent.Team, _targetPos, warmup, Definition.DamageSettings.DamageRadius);
    _waitForSeconds = WaitForSecondsManager::WaitForSeconds(warmup, _doDamageMethod);
    Platform::Transform& t = *_boss->GetTransform();
    if ((_targetPos - from).sqrMagnitude() > 0.0f) t.SetRotation(Platform::Quaternion::LookRotation(_targetPos - from));
    // Id 0 is a blink authored without that effect (the first level's Heroic Leap): nothing to play.
    if (Settings().GfxCast.Gfx != 0) services.PlayPooledGfxAtPosition(Settings().GfxCast.Gfx, _targetPos, t.LocalScale(), _attackSpeed);
    StartCooldown();
    PlayOnCastCameraEffects();
    // Without a timer manager the strike would never come and the boss would stay hidden: it strikes now.
    if (_waitForSeconds.InstanceId <= 0) DoDamage();
}

void BossMeleeBlinkAttackComponent::DoDamage() {
    _waitForSeconds = {};
    ToggleRenderers(true);
    Platform::Transform& t = *_boss->GetTransform();
    t.SetPosition(_targetPos);
    if (auto* animator = _boss->AnimationComponent.Animator) animator->SetFloat("AttackSpeed", _attackSpeed);
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    DamageInAreaWrapper area = MakeArea(_targetPos, Definition.DamageSettings);
    CombatUtil::DealDamageInRadius(area);
    if (Definition.AttackGfxId != 0) {
        IBossSkillServices::Current().PlayPooledGfxAtPosition(Definition.AttackGfxId, _targetPos, t.LocalScale(), _attackSpeed);
    }
    // The cast ends with the strike itself, without waiting for the clip to play out.
    Finilize();
}

void BossMeleeBlinkAttackComponent::ToggleRenderers(bool status) {
    for (std::size_t i = 0; i < _bossRenderers.size(); ++i) {
        // A renderer recorded as disabled gets true && false on showing, so it stays off. A
        // reference that gives null is skipped.
        if (Platform::Renderer* r = _bossRenderers[i].Get()) r->SetEnabled(status && _originalBossRenderersStatus[i]);
    }
}

void BossMeleeBlinkAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    // Only DoDamage moves the boss to _targetPos, so a boss cancelled during the warm-up is shown
    // again without having jumped.
    ToggleRenderers(true);
    WaitForSecondsManager::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
    IBossSkillServices::Current().CancelGizmo(_gizmo);
    _gizmo = 0;
    Finilize();
}

void BossMeleeBlinkAttackComponent::Bake() {
    if (_boss == nullptr) return;
    auto& services = IBossSkillServices::Current();
    // The blink plays its clip by name at the strike and reads no event of it: only its cast effect is baked.
    BakeCastGfxOnly();
    services.AddSoundGroupToBeBaked(Settings().SoundGroup, _boss->UnitComponent.BossType);
    if (Definition.AttackGfxId != 0) services.AddGFXToBeBaked(Definition.AttackGfxId, 1);
}

void BossMeleeBlinkAttackComponent::Release() {
    // The pending strike is cancelled first, while the boss and the renderer list it works on are
    // still in place.
    WaitForSecondsManager::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
    ReleaseCommon();
    Definition.Release();
    _doDamageMethod = nullptr;
    _bossRenderers.clear();
    _originalBossRenderersStatus.clear();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
