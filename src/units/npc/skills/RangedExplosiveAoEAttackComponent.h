#pragma once

#include <vector>

#include "core/loop/IUpdatable.h"
#include "units/npc/skills/RangedExplosiveAoEInstance.h"
#include "units/npc/skills/NpcDamagingAreas.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcRangedAttackSkill.h"
#include "units/npc/skills/RangedExplosiveAoEAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// A thrown fire bomb: as the thrown explosive (always onto the ground under its target), and where it
// lands it also leaves a burning area: its first tick Ticks.InitialDelay after the impact, then one
// every Ticks.Interval after the frame of the previous one, each damaging the enemies within
// AoE.Radius; the area goes at impact + InitialDelay + Interval x Quantity (a tick due then does not
// run). Areas outlive the cast; the skill is on the frame loop exactly while it has areas.
//
// Lifetime contract: Release stops the areas' effects and leaves the frame loop.
class RangedExplosiveAoEAttackComponent final : public NpcRangedAttackSkill, public GameLoop::IUpdatable {
public:
    RangedExplosiveAoEAttackDefinition Definition;

    RangedExplosiveAoEAttackComponent() = default;
    RangedExplosiveAoEAttackComponent(const RangedExplosiveAoEAttackComponent& other)
        : NpcRangedAttackSkill(other), IUpdatable(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Release() override;
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    std::size_t BurningAreas() const { return _instances.Count(); }
    int AreaTicks() const { return _areaTicks; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedExplosiveAoEAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void PlaceAoE(Platform::Vector3 position);

    bool _registeredOnUpdate = false;
    NpcDamagingAreas<RangedExplosiveAoEInstance> _instances;
    int _areaTicks = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
