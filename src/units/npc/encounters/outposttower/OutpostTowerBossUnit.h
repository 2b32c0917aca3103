#pragma once

#include <string>
#include <vector>

#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/movement/GoToWaypointComponent.h"
#include "units/npc/skills/RangedExplosiveAoEAttackComponent.h"
#include "units/npc/skills/RangedSeekerAttackComponent.h"

namespace Corvane::Gameplay::Unit::Encounters {

// A hero that fights from the top of a tower with its area attack only, and jumps down when the tower
// falls: then its seeker attacks and its waypoint walk join (added by its controller at the landing).
// At creation only the area attack enters the component table; the seeker attacks' timelines are
// baked from the unit's clips then too, so they are ready when they join.
class OutpostTowerBossUnit final : public Npc::NpcUnit {
public:
    // Radius, around the world origin, of the landing point.
    float JumpDownRange = 0.0f;
    std::string TransitionAnimation;
    // Seconds of the jump.
    float TransitionTime = 0.0f;
    std::vector<Npc::RangedSeekerAttackComponent> SeekerAttack;
    Npc::RangedExplosiveAoEAttackComponent ExplosiveAoE;
    Npc::GoToWaypointComponent WaypointComponent;

    // The seeker attacks' effects, then the unit, its death effect, the area attack's effects, its
    // health bar and sounds.
    void Bake() override;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override { skills.push_back(&ExplosiveAoE); }
    void AfterSetup() override;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
