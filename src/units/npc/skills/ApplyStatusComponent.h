#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/ApplyStatusDefinition.h"
#include "units/npc/skills/NpcAttackSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

// Walks into range of the enemy best to disable, then draws a ray to it and puts the status on it;
// a target gone by then gets neither.
class ApplyStatusComponent final : public NpcAttackSkill {
public:
    ApplyStatusDefinition Definition;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::ApplyStatusComponent; }
    bool Setup() override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::ApplyStatusComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    bool FindTarget(IEntity& owner, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) override;
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    Platform::Transform* _projectileHolder = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Npc
