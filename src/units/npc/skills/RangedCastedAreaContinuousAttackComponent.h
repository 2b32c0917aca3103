#pragma once

#include <cstddef>
#include <functional>

#include "core/loop/IUpdatable.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/AreaContinuousInstance.h"
#include "units/npc/skills/NpcDamagingAreas.h"
#include "units/npc/skills/NpcWarmUpSkill.h"
#include "units/npc/skills/RangedCastedAreaContinuousAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// The unit walks into range of its nearest enemy, warms up while a circle fills where the target
// stood on arrival, then casts; the apply event leaves a damaging area on that spot, which ticks on
// its own timing whatever becomes of the cast or the target (the target may walk out of it).
//
// Lifetime contract: the frame loop holds the skill while areas remain; Release stops their effects
// and unregisters, besides the warm-up's own contract.
class RangedCastedAreaContinuousAttackComponent final : public NpcWarmUpSkill, public GameLoop::IUpdatable {
public:
    RangedCastedAreaContinuousAttackDefinition Definition;

    RangedCastedAreaContinuousAttackComponent() = default;
    RangedCastedAreaContinuousAttackComponent(const RangedCastedAreaContinuousAttackComponent& other)
        : NpcWarmUpSkill(other), IUpdatable(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Release() override;
    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;
    void Bake() override;

    std::size_t Areas() const { return _instances.Count(); }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedCastedAreaContinuousAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    AnimationSkillDefinitionWrapper& WarmUpWrapper() override { return Definition.WarmUp; }
    float WarmUpSeconds() override { return Definition.TimeCasting; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    bool PlaysCastSound() const override { return true; }
    int ShowMarker(float seconds) override;
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }
    std::function<void()> EndOfWarmUpMethod() override { return _startCastMethod ? _startCastMethod : NpcWarmUpSkill::EndOfWarmUpMethod(); }

private:
    // The end of the warm-up: the cast animation whose apply event lays the damaging area.
    void StartCast() { EndWarmUp(); }

    std::function<void()> _startCastMethod;
    bool _registeredOnUpdate = false;
    NpcDamagingAreas<AreaContinuousInstance> _instances;
};

}  // namespace Corvane::Gameplay::Unit::Npc
