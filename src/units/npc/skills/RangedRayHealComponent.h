#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcRayChannelSkill.h"
#include "units/npc/skills/RangedRayHealDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// A channelled heal ray: the healer picks the wounded ally the heal-request table scores best (a
// forced target only when it needs and may take a heal), walks into range, then heals it on every
// tick of its channel while a ray joins them. The ally counts one more healer while the channel runs;
// its death ends the channel.
//
// Lifetime contract: Release ends a cast under way (follower, channel timer, ray) before dropping its
// references.
class RangedRayHealComponent final : public NpcRayChannelSkill {
public:
    RangedRayHealDefinition Definition;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    void Cast() override;

    bool IsHealing() const { return _channelStarted; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedInstantRayAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    SkillRayGFXCast& Ray() override { return Definition.Healing.Gfx; }
    const TicksSkillDefinitionWrapper& Ticks() override { return Definition.Ticks; }
    float ApproachRange() override { return Definition.Healing.Range; }
    float ApproachMinimumRange() override { return Definition.Healing.MinimumRange; }
    Skills::SkillCastPositionChooserType PositionChooser() override { return Definition.Basic.PositionChooserType; }
    void ApplyTick() override;
    void OnChannelStarted() override;
    void OnChannelEnded() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    bool _hasTargetToHeal = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
