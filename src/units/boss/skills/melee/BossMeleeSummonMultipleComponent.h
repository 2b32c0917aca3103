#pragma once

#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSummoner.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/melee/BossMeleeSummonMultipleDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Calls units to the boss's side: at every apply event of its timeline one unit of the boss race's
// configuration appears next to the boss (after the delay divided by the attack speed), is thrown
// outward, takes the boss's level, side and a share of its attributes, and expires after its
// lifetime. Summons go forward, backward, right and left in turn, the cycle running on from cast to
// cast (a new skill's first summon goes backward). Each pending summon keeps its own offset; a cancel
// drops only the latest pending summon, and a release drops them all.
class BossMeleeSummonMultipleComponent final : public BossSkillComponentOf<BossMeleeSummonMultipleDefinition> {
public:
    BossMeleeSummonMultipleComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeSummonMultipleComponent) {}


    // False when no spawn configuration names the boss's race.
    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    int PendingSummons() const { return _summoner.Pending(); }
    // The direction of the latest summon (from the boss's facing).
    Platform::Vector3 LastDirection() const { return newPos; }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    void SummonUnit();

    const BossSummonSpawnConfig* _spawnPoint = nullptr;
    BossSummoner _summoner;
    // The direction counter, kept across casts.
    int teste = 0;
    Platform::Vector3 newPos;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
