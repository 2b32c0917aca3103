#pragma once

#include <vector>

#include "units/core/entities/EntityComponentIds.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/placeables/IBombExplosionCallback.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/PlaceBombAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// A bomb layer: walks towards an enemy and, at the apply event, takes a bomb of its template from the
// scene's bomb pool and lays it DistanceToPlace in front of itself with the attack's damage and radius
// and no life time: it explodes only when enemies come near, or ends when its placer dies. With
// HasMaximumBombLimit it is not chosen while MaxSimultaneousBombs of its bombs are out.
//
// Lifetime contract: the bombs hold the skill weakly (it is an engine object); a bomb that ends after
// the skill is gone goes back to its pool by itself (see OnBombEnded), so none is lost.
class PlaceBombAttackComponent final : public NpcAttackSkill, public Placeables::IBombExplosionCallback {
public:
    PlaceBombAttackDefinition Definition;

    PlaceBombAttackComponent() = default;
    PlaceBombAttackComponent(const PlaceBombAttackComponent& other)
        : NpcAttackSkill(other), IBombExplosionCallback(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    bool Setup() override;
    void Release() override;
    void Bake() override;
    void OnExplode(Placeables::Bomb& bomb) override;

    std::size_t BombsOut() const { return _bombInstances.size(); }

protected:
    int BaseComponentId() const override { return EntityComponentIds::PlaceBombAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnApply() override;
    bool TurnsToTarget() const override { return false; }
    bool PlaysCastSound() const override { return true; }
    float CastGfxSpeed() const override { return 1.0f; }
    bool ChecksGfxQuality() const override { return false; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    std::vector<Platform::ObjectRef<Placeables::Bomb>> _bombInstances;
};

}  // namespace Corvane::Gameplay::Unit::Npc
