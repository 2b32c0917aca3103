#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/mage/BossMageAreaDamageDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's area blast: at the apply event the aimed point (the player's ground gauge, or the AI's
// target once in reach) moves to the nearest walkable point, and the blast there hurts every enemy in
// its radius once. Nothing outlives the cast.
class BossMageAreaDamageComponent final : public BossSkillComponentOf<BossMageAreaDamageDefinition> {
public:
    BossMageAreaDamageComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageAreaDamageComponent) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
