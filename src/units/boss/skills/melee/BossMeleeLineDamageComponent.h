#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/melee/BossMeleeLineDamageDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's forward strike, one timeline: the boss turns to the aimed direction (the player's
// line gizmo, the AI's target) and the hit is a circle centred half a radius ahead of it.
class BossMeleeLineDamageComponent final : public BossSkillComponentOf<BossMeleeLineDamageDefinition> {
public:
    BossMeleeLineDamageComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeLineDamageComponent) {}
    BossMeleeLineDamageComponent(const BossMeleeLineDamageComponent& other) = default;

    bool Setup() override;
    void Release() override;
    void Cast() override { StartPreCasterAndCast(true); }
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    // The strike keeps its cancelation type between casts; it is only read while it runs.
    void OnAnimationFinished() override { FinishCast(); }
    void OnPreCasterComplete() override { StartBody(); }
    void InnerCast() override { StartBody(); }

private:
    void StartBody();
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
