#pragma once

#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/shared/BossConvertTeamDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Turns the enemies in a circle around the aimed point to the effect's side for a while: the player
// aims with a gauge, the AI walks within CastRadius of its target; at the apply event each enemy in
// the circle gets the team change (its own chance decides). Both radii grow with the boss's size.
class BossConvertTeamComponent final : public BossSkillComponentOf<BossConvertTeamDefinition> {
public:
    BossConvertTeamComponent() : BossSkillComponentOf(BossSkillComponentIds::BossConvertTeamComponent) {}


    bool Setup() override;
    void Release() override;
    void Cast() override { StartPreCasterAndCast(true); }
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
