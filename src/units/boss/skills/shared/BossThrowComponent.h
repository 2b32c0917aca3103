#pragma once

#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/shared/BossThrowDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Throws the carried unit to the point the player aims with a gauge (every controller aims). At the
// apply event the carrier lets the unit fly there; at the can-move event the weapons come back. A
// throw cut in its body while the unit is still held keeps its timeline, so the unit is still thrown;
// its late finish then ends the cast only while it is still the boss's current skill.
class BossThrowComponent final : public BossSkillComponentOf<BossThrowDefinition> {
public:
    BossThrowComponent() : BossSkillComponentOf(BossSkillComponentIds::BossThrowComponent) {}


    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { EndSkillCast(); }
    void OnPreCasterComplete() override;

private:
    void EndSkillCast();
    bool _weaponsHidden = false;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
