/*
 * Lays a ring of bombs on one animation event and hands each bomb back once it has exploded. Cast
 * sends an AI boss through the pre-caster first and a player's boss straight to InnerCast, which
 * starts the animation; its events then drive the effects, LayRing and the moment from which the
 * cast may be cancelled. Each bomb gets this component as its callback, so OnExplode can arrive
 * after the cast is over.
 */
#include "units/boss/skills/ranged/BossRangedPlaceBombCircleAttackComponent.h"

#include "platform/math/Quaternion.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/ranged/RangedBombPlacer.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossRangedPlaceBombCircleAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    if (IsAI()) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    return true;
}

void BossRangedPlaceBombCircleAttackComponent::Cast() {
    if (_boss == nullptr) return;
    if (IsAI()) {
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    InnerCast();
}

void BossRangedPlaceBombCircleAttackComponent::InnerCast() {
    StartCast();
    PlayAnimatedBody();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossRangedPlaceBombCircleAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        LayRing();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossRangedPlaceBombCircleAttackComponent::LayRing() {
    const int count = Definition.BombQuantity;
    // A count of zero or less lays nothing, which also keeps a zero divisor out of the step below.
    if (count <= 0 || _boss->GetTransform() == nullptr) return;
    const Platform::Transform& t = *_boss->GetTransform();
    const Platform::Vector3 centre = t.Position();
    const Platform::Quaternion rotation = t.Rotation();
    const float step = 360.0f / static_cast<float>(count);
    // Counting from 1 puts the last bomb at a full turn: 4 bombs give a step of 90 and lie at 90,
    // 180, 270 and 360 degrees.
    for (int i = 1; i <= count; ++i) {
        // The turn is multiplied on the right, so it is taken in the boss's own frame and the ring
        // follows its facing.
        const Platform::Quaternion turned = rotation * Platform::Quaternion::AngleAxis(step * static_cast<float>(i), Platform::Vector3::up);
        const Platform::Vector3 at = centre + (turned * Platform::Vector3::forward) * Definition.CicleRadius;
        RangedBombPlacer::PlaceBomb(*this, *_boss, {Definition.BombId, Definition.BombWarmupTime, Definition.BombLifeTime}, Definition.DamageSettings,
                                    at, turned);
    }
}

void BossRangedPlaceBombCircleAttackComponent::OnExplode(Placeables::Bomb& bomb) { RangedBombPlacer::ReturnBomb(bomb); }

void BossRangedPlaceBombCircleAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    if (IsAI()) CancelPreCaster();
    CancelTimeline(_attackSpeed);
    Finilize();
}

void BossRangedPlaceBombCircleAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    // Two rings' worth, so 6 bombs a ring bake 12: bombs stay out after the cast and may still lie
    // there when the next ring is laid.
    if (Definition.BombQuantity > 0) IBossSkillServices::Current().AddBombToBeBaked(Definition.BombId, 2 * Definition.BombQuantity);
}

void BossRangedPlaceBombCircleAttackComponent::Release() {
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
