#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcRayChannelSkill.h"
#include "units/npc/skills/RangedRayDrainAttackDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// A drain: walks into range of the nearest enemy, then channels a ray on it; every tick of its channel
// hits the enemy and heals the caster by DrainPercentage of the damage dealt. The enemy's death ends
// the channel, also once it runs; the controller cannot replace it meanwhile.
//
// Lifetime contract: Release ends a channel under way (follower, tick timer, ray) before dropping its
// references.
class RangedRayDrainAttackComponent final : public NpcRayChannelSkill {
public:
    RangedRayDrainAttackDefinition Definition;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    void Cast() override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedRayDrainAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    SkillRayGFXCast& Ray() override { return Definition.Attack.Gfx; }
    const TicksSkillDefinitionWrapper& Ticks() override { return Definition.Ticks; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    Skills::SkillCastPositionChooserType PositionChooser() override { return Definition.Basic.PositionChooserType; }
    void ApplyTick() override { InteractWithTarget(); }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    // One tick's damage to the drained unit, and the share of it that heals the caster.
    void InteractWithTarget();
};

}  // namespace Corvane::Gameplay::Unit::Npc
