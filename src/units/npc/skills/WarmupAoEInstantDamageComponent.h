#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcWarmUpSkill.h"
#include "units/npc/skills/WarmupAoEInstantDamageDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// The unit walks against its nearest enemy, warms up while a circle fills where the target stood on
// arrival, then casts: the apply event hits every enemy inside the circle once (where the marker
// was, wherever the target went).
class WarmupAoEInstantDamageComponent final : public NpcWarmUpSkill {
public:
    WarmupAoEInstantDamageDefinition Definition;

    WarmupAoEInstantDamageComponent() = default;
    WarmupAoEInstantDamageComponent(const WarmupAoEInstantDamageComponent& other) : NpcWarmUpSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    void Bake() override;

protected:
    int BaseComponentId() const override { return EntityComponentIds::WarmupAoEInstantDamageComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    AnimationSkillDefinitionWrapper& WarmUpWrapper() override { return Definition.WarmUp; }
    float WarmUpSeconds() override { return Definition.WarmupDuration; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    bool PlaysCastSound() const override { return true; }
    int ShowMarker(float seconds) override { return MarkTargetCircle(seconds, Definition.Attack.Radius); }
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
