#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossWalkingIntervalComponentOf.h"
#include "units/boss/skills/melee/BossMeleeMoveDamageIntervalDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A spin: for Duration (divided by the attack speed) the boss keeps moving, the AI boss towards its
// current target and the player's boss towards the last touched point, and at every interval it hurts
// each enemy around it. The attribute effects go on the boss when the spin starts and last their own
// time. The cooldown starts whenever the spin ends, also when it is cancelled during the approach. An
// AI boss whose target dies turns to the nearest enemy in its range, or ends the spin; without any
// target it keeps its last destination.
class BossMeleeMoveDamageIntervalComponent final : public BossWalkingIntervalComponentOf<BossMeleeMoveDamageIntervalDefinition> {
public:
    BossMeleeMoveDamageIntervalComponent() : BossWalkingIntervalComponentOf(BossSkillComponentIds::BossMeleeMoveDamageIntervalComponent) {}
    BossMeleeMoveDamageIntervalComponent(const BossMeleeMoveDamageIntervalComponent& other) = default;

    void Release() override;
    void Bake() override;

protected:
    BasicBossSkillDamageSettings& ChannelDamage() override { return Definition.DamageSettings; }
    float ChannelDuration() const override { return Definition.Duration; }
    float ChannelInterval() const override { return Definition.DamageInterval; }
    bool AIDestination(Platform::Vector3& destination) override;
    void OnChannelTick() override;
    void OnChannelStart() override;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
