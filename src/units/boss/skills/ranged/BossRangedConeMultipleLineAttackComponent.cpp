/*
 * Launches several line shots at the apply event and passes their hits through one shared set of
 * units. ShootFan takes each direction from ShotAngle, and every shot reports to
 * CheckProjectileCollision, which leaves out the units in _hittedEntities. Cast empties that set
 * before aiming starts, and Setup and Release empty it too. Cancelling ends the cast but does not
 * touch the set or the shots in flight.
 */
#include "units/boss/skills/ranged/BossRangedConeMultipleLineAttackComponent.h"

#include "platform/math/Quaternion.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossRangedConeMultipleLineAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    auto& damage = Definition.DamageSettings;
    ScaleAttackRange(damage);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    _hittedEntities.Clear();
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Line, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    SetAttackSpeed();
    return true;
}

void BossRangedConeMultipleLineAttackComponent::Cast() {
    // Without this, enemies hurt by the previous cast would be passed over by the new one.
    _hittedEntities.Clear();
    StartPreCasterAndCast(true);
}

void BossRangedConeMultipleLineAttackComponent::OnPreCasterComplete() {
    // Cancelling stays off until the can-move event.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossRangedConeMultipleLineAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        ShootFan();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

float BossRangedConeMultipleLineAttackComponent::ShotAngle(int i, int count, float maxAngle) {
    // A single shot would make the divisor below zero; it takes the angle that the first shot of
    // any fan has.
    if (count <= 1) return maxAngle * 0.5f;
    // Five shots over 70 degrees are 70 / 4 = 17.5 apart: 35, 17.5, 0, -17.5 and -35. Dividing by
    // count - 1 puts the outer shots exactly on the edges of the cone.
    return maxAngle * 0.5f - static_cast<float>(i) * maxAngle / static_cast<float>(count - 1);
}

void BossRangedConeMultipleLineAttackComponent::ShootFan() {
    if (IBossProjectiles::Current == nullptr || _boss->GetTransform() == nullptr) return;
    const Platform::Transform& t = *_boss->GetTransform();
    const Platform::Transform* holder = _projectileHolder.Get();
    const Platform::Vector3 from = holder != nullptr ? holder->Position() : BossPosition();
    // Each shot leaves along the boss's facing turned about its own vertical; the boss itself keeps
    // its facing.
    const Platform::Quaternion rotation = t.Rotation();
    const int count = Definition.ProjectileQuantity;
    // A quantity of zero or less launches nothing.
    for (int i = 0; i < count; ++i) {
        // The product applies the shot's turn first and the boss's rotation after it, so the angle
        // is measured from the boss's facing.
        const Platform::Quaternion turned = rotation * Platform::Quaternion::AngleAxis(ShotAngle(i, count, Definition.MaxAngle), Platform::Vector3::up);
        IBossProjectiles::Current->LaunchLine(Definition.LineProjectileId, *this, from, turned * Platform::Vector3::forward,
                                              Definition.DamageSettings.AttackRange, t.LocalScale());
    }
}

bool BossRangedConeMultipleLineAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    const auto& damage = Definition.DamageSettings;
    // The circle is moved back by its radius so that its front edge touches the hit position. A
    // hit at (0, 0, 10) flying along z with radius 1.5 is centred on (0, 0, 8.5), and nothing
    // beyond the shot's tip is hurt.
    DamageInAreaWrapper area = MakeArea(hit.Position - hit.Forward * damage.DamageRadius, damage);
    // The damage is still said to come from the shot's tip, not from the shifted centre.
    area.DamageOptions.DamageSource = hit.Position;
    return CombatUtil::DealDamageInRadiusExcept(area, _hittedEntities, nullptr, 1.0f);
}

void BossRangedConeMultipleLineAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    Finilize();
}

void BossRangedConeMultipleLineAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    // Twice the quantity, such as ten for a fan of five, covers a new fan while the previous one
    // is still flying.
    IBossProjectiles::BakeIfAny(BossProjectileKind::Line, Definition.LineProjectileId, 2 * Definition.ProjectileQuantity);
    IBossProjectiles::PrepareIfAny(*this);
}

void BossRangedConeMultipleLineAttackComponent::Release() {
    // Done first, because flying shots were launched with a reference to this skill.
    IBossProjectiles::ForgetIfAny(*this);
    ReleaseCommon();
    Definition.Release();
    _projectileHolder = {};
    _hittedEntities.Clear();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
