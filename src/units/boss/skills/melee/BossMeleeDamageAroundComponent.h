#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/melee/BossMeleeDamageAroundDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's one hit around itself, one timeline. The player's boss strikes at once where it
// stands, without aiming or turning; the AI boss first walks to its nearest enemy.
class BossMeleeDamageAroundComponent final : public BossSkillComponentOf<BossMeleeDamageAroundDefinition> {
public:
    BossMeleeDamageAroundComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeDamageAroundComponent) {}
    BossMeleeDamageAroundComponent(const BossMeleeDamageAroundComponent& other) = default;

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override { StartBody(); }
    void InnerCast() override { StartBody(); }

private:
    void StartBody();
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
