#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossWalkingIntervalComponentOf.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/ranged/BossRangedMoveMultipleProjectileIntervalAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A channel of piercing shots while the boss walks: a player's boss heads for the floor point last
// tapped (it stands until a tap), an AI boss for its current target, the walk re-planned every 10
// frames. The first shot leaves one interval after the cast, each later one a random part of an
// interval after the one before, along the projectile point's facing; the channel ends at the first
// frame past its length. The cooldown starts whenever the channel ends, cancels included. An AI
// boss whose target dies takes the nearest enemy in its range, or the channel ends. Shots outlive
// the channel; releasing the skill ends the channel and makes its shots end without calling it.
class BossRangedMoveMultipleProjectileIntervalAttackComponent final
    : public BossWalkingIntervalComponentOf<BossRangedMoveMultipleProjectileIntervalAttackDefinition>,
      public IBossProjectileSkill {
public:
    BossRangedMoveMultipleProjectileIntervalAttackComponent()
        : BossWalkingIntervalComponentOf(RangedSkillComponentIds::BossRangedMultipleProjectileIntervalAttack) {}
    BossRangedMoveMultipleProjectileIntervalAttackComponent(const BossRangedMoveMultipleProjectileIntervalAttackComponent& other)
        : BossWalkingIntervalComponentOf(other), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    void Bake() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

    // The projectiles a channel of that length and interval keeps in the air, at least one.
    static int BakedProjectiles(float duration, float projectileInterval);

protected:
    BasicBossSkillDamageSettings& ChannelDamage() override { return Definition.DamageSettings; }
    float ChannelDuration() const override { return Definition.Duration; }
    float ChannelInterval() const override { return Definition.ProjectileInterval; }
    bool AIDestination(Platform::Vector3& destination) override;
    void OnChannelTick() override;
    float NextTickShare() override;

private:
    Platform::ObjectRef<Platform::Transform> _projectileHolder;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
