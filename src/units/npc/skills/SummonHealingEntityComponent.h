#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/SummonEntityComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// The healing summoner: chosen only while someone may be healed (a forced target only when it needs
// and may take a heal), it walks towards the ally that needs it most and, at the apply event, calls
// up exactly one unit (a totem) beside itself on its own side, whatever SummonQuantity says.
class SummonHealingEntityComponent final : public SummonEntityComponent {
public:
    SummonHealingEntityComponent() = default;
    SummonHealingEntityComponent(const SummonHealingEntityComponent& other) : SummonEntityComponent(other) {}

    bool Setup() override;
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::SummonHealingEntityComponent; }
    int QuantityToSummon() const override { return 1; }
    bool SetsSummonedTeam() const override { return false; }
    bool FindTarget(IEntity& owner, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) override;

private:
    bool _hasTargetToHeal = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
