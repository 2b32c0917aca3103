#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/TauntSkillDefinition.h"

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// Forces the unit onto whoever attacks its side's most hurt unit, walks there and taunts every enemy
// around it toward itself; the forced target stays after the cast. When the unit dies, the taunts it
// caused end. Enemies that carry a component under the taunt's own base id are never taunted.
class TauntSkillComponent final : public NpcAttackSkill {
public:
    TauntSkillDefinition Definition;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Release() override;
    void Cast() override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::SinglePlayerTauntSkillComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnApply() override;
    bool ClearsTargetAtEnd() const override { return false; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void OnDeath(Components::IUnitComponent*);

    Components::IUnitComponent* _unit = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Npc
