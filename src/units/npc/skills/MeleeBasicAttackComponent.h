#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/MeleeBasicAttackDefinition.h"
#include "units/npc/skills/NpcAttackSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

// The basic melee attack, the shape every NPC skill follows (NpcAttackSkill); its apply event hits
// every enemy in a circle that reaches from the unit to twice the attack's radius ahead of it.
class MeleeBasicAttackComponent final : public NpcAttackSkill {
public:
    MeleeBasicAttackDefinition Definition;

    MeleeBasicAttackComponent() = default;
    MeleeBasicAttackComponent(const MeleeBasicAttackComponent& other) : NpcAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::MeleeBasicAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
