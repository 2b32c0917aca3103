#pragma once

#include <vector>

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/encounters/evilboss/skills/EvilBossSpecialSkill.h"
#include "units/npc/encounters/evilboss/skills/SpecialSummonMultipleAroundDefinition.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The turret ring: at the arena centre the boss raises TurretSpawnAmount turrets on a ring around
// itself and leaps away; every destroyed turret but the last calls MinionSpawnAmount minions around
// the arena centre, the last brings the boss back. A ring of no turret brings it back at once.
class SpecialSummonMultipleAroundComponent final : public EvilBossSpecialSkill {
public:
    SpecialSummonMultipleAroundDefinition Definition;

    SpecialSummonMultipleAroundComponent() = default;
    SpecialSummonMultipleAroundComponent(const SpecialSummonMultipleAroundComponent& other)
        : EvilBossSpecialSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::SpecialSummonMultipleAround; }
    void Bake() override;

    // Where turret i of n stands around the centre on a ring of that radius (height 0).
    static Platform::Vector3 TurretPosition(Platform::Vector3 centre, int index, int amount, float radius);

protected:
    Npc::AnimationSkillDefinitionWrapper& CastAnimation() override { return Definition.CastAnimationDefinition; }
    Npc::AnimationSkillDefinitionWrapper& JumpAnimation() override { return Definition.JumpAnimationDefinition; }
    Npc::AnimationSkillDefinitionWrapper& FallAnimation() override { return Definition.FallAnimationDefinition; }
    std::vector<Npc::NpcSummonConfig*> SpawnConfigurations() override {
        return {&Definition.TurretSpawnPointConfig, &Definition.MinionSpawnPointConfig};
    }
    void ReleaseDefinition() override { Definition.Release(); }
    void Summon() override;
    int SummonedByACast() const override { return Definition.TurretSpawnAmount; }
    void OnAway() override;
    Callbacks::Action<Components::IUnitComponent*> WatchedDeathHandler() override {
        return Callbacks::Action<Components::IUnitComponent*>(this, &SpecialSummonMultipleAroundComponent::OnTurretDeath);
    }

private:
    // A turret died: every one but the last releases minions around the arena centre, the last brings
    // the boss back.
    void OnTurretDeath(Components::IUnitComponent* unit);
    void CheckAllTurretsDown();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
