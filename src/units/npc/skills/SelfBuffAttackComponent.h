#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/SelfBuffAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// Once the caster's health has fallen to its threshold: walks up to the nearest enemy like an attack
// and, at the apply event, puts its attribute effects on itself (each rolls its own chance; they
// stack and outlive the cast).
class SelfBuffAttackComponent final : public NpcAttackSkill {
public:
    SelfBuffAttackDefinition Definition;

    SelfBuffAttackComponent() = default;
    SelfBuffAttackComponent(const SelfBuffAttackComponent& other) : NpcAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    // Besides the cast effect, one copy of each attribute effect's visual.
    void Bake() override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::SelfBuffHealthBasedAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Range; }
    float ApproachMinimumRange() override { return Definition.MinimumRange; }
    void OnApply() override;
    bool TurnsToTarget() const override { return false; }
    bool PlaysCastSound() const override { return true; }
    float CastGfxSpeed() const override { return 1.0f; }
    void ReleaseDefinition() override { Definition.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
