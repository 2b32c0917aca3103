#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/BossSummoner.h"
#include "units/boss/skills/shared/BossSummonAttackDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Summons QuantityToSpawn allied units around the boss at the apply event: each gets its own random
// point within the spawn radius, marked by the spawn effect, and appears there (after the delay)
// with the boss's level and side. A cancel drops every summon still pending; units already there stay.
class BossSummonAttackComponent final : public BossSkillComponentOf<BossSummonAttackDefinition> {
public:
    BossSummonAttackComponent() : BossSkillComponentOf(BossSkillComponentIds::BossSummonAttackComponent) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    int PendingSummons() const { return _summoner.Pending(); }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    void SummonUnit();
    BossSummoner _summoner;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
