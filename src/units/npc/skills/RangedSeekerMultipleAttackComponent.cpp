/*
 * Runs a volley in which a tick channel, not an animation event, launches the seekers. Setup gives
 * the channel its callbacks for launching, ending the cast and reading the attack speed;
 * OnAttackCommitted starts it and OnCastEnded cancels it. Impacts are handled apart from the
 * channel, as damage around the projectile.
 */
#include "units/npc/skills/RangedSeekerMultipleAttackComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool RangedSeekerMultipleAttackComponent::Setup() {
    const bool ready = NpcRangedAttackSkill::Setup();
    // The callbacks capture this, so the channel must not tick once this component is gone.
    _channel.Setup(
        [this] {
            LaunchSeekers(Definition.Projectile);
            return true;
        },
        [this] { EndSkillCast(); }, [this] { return CurrentAttackSpeed(); });
    return ready;
}

void RangedSeekerMultipleAttackComponent::Release() {
    NpcRangedAttackSkill::Release();
    // Released after the base, so the channel is still usable should the base end a running cast
    // and reach OnCastEnded.
    _channel.Release();
}

float RangedSeekerMultipleAttackComponent::CurrentAttackSpeed() {
    // Refreshed on each request, so the channel does not work with the speed from the start of the
    // volley.
    SetAttackSpeed();
    return AttackSpeed();
}

void RangedSeekerMultipleAttackComponent::StartAttackAnimation() {
    if (_basicSkillDataWrapper.AnimationComponent != nullptr) {
        Skills::SkillUtil::PlayEventlessSkillAnimation(*_basicSkillDataWrapper.AnimationComponent, Definition.Cast.Animation, AttackSpeed());
    }
}

void RangedSeekerMultipleAttackComponent::OnAttackCommitted() {
    // Visual and sound are optional: without a caster transform both are skipped and the channel
    // starts all the same.
    if (_casterTransform != nullptr) {
        if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get(); gfx != nullptr && INpcPresentation::Current != nullptr) {
            INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(), 1.0f);
        }
        if (Definition.Cast.HasSfx && IUnitPresentation::Current != nullptr) IUnitPresentation::Current->PlaySound(Definition.Cast.Sfx, *_casterTransform);
    }
    // The first tick may run (and even end the cast) at once.
    _channel.Start(Definition.Ticks, AttackSpeed());
}

void RangedSeekerMultipleAttackComponent::OnCastEnded() {
    // This also runs when the channel itself ends the cast through its end callback, so Cancel has
    // to cope with a channel that has just finished.
    _channel.Cancel();
    // Besides the wrapper's return to "Movement", the animator goes back to its defaults.
    if (auto* animation = _basicSkillDataWrapper.AnimationComponent) AnimationUtil::StopAnimationAndGoToDefaults(*animation, 1.0f);
}

bool RangedSeekerMultipleAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition);
}

void RangedSeekerMultipleAttackComponent::Bake() {
    BakeSeekers(Definition.Cast, Definition.Projectile);
}

}  // namespace Corvane::Gameplay::Unit::Npc
