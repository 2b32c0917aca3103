#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/melee/BossMeleeTotemProtectionDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Places a protective totem at the aimed point (the player's gauge, the AI's target): for its
// lifetime, enemy attacks on the boss's allies near it go to the totem. The totem lands on the
// walkable point nearest the aimed one, lives on after the cast and returns to its pool by itself.
class BossMeleeTotemProtectionComponent final : public BossSkillComponentOf<BossMeleeTotemProtectionDefinition> {
public:
    // The radius of the player's landing gauge.
    static constexpr float GizmoDamageRange = 4.0f;

    BossMeleeTotemProtectionComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeTotemProtectionComponent) {}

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
