#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/ConstraintBuffAttackDefinition.h"
#include "units/npc/skills/NpcAttackSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

// Once the unit's health has fallen to the threshold, it walks against its nearest enemy and puts the
// constraint effect on itself; above the threshold it is never chosen.
class ConstraintBuffAttackComponent final : public NpcAttackSkill {
public:
    ConstraintBuffAttackDefinition Definition;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::ConstraintBuffHealthBasedAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Range; }
    float ApproachMinimumRange() override { return Definition.MinimumRange; }
    void OnApply() override;
    bool TurnsToTarget() const override { return false; }
    bool PlaysCastSound() const override { return true; }
    float CastGfxSpeed() const override { return 1.0f; }
    float EndSpeed() const override { return 1.0f; }
    void ReleaseDefinition() override { Definition.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
