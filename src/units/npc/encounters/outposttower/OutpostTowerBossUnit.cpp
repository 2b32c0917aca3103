/*
 * Readies the boss's seeker attacks separately, because AddSkills hands over the area attack alone
 * and the shared steps would not reach them.
 */
#include "units/npc/encounters/outposttower/OutpostTowerBossUnit.h"

#include "core/pools/scene/IBakeable.h"
#include "units/npc/archetypes/NpcArchetypeSteps.h"

namespace Corvane::Gameplay::Unit::Encounters {

void OutpostTowerBossUnit::AfterSetup() {
    std::vector<IEntityComponent*> seekers;
    for (auto& attack : SeekerAttack) seekers.push_back(&attack);
    Npc::NpcArchetypeSteps::BakeTimelines(BasicComponents.Animation.Animator, seekers);
}

void OutpostTowerBossUnit::Bake() {
    for (auto& attack : SeekerAttack) {
        // The cast goes through IEntityComponent to ask at run time for IBakeable; an attack
        // without it is skipped.
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(static_cast<IEntityComponent*>(&attack))) bakeable->Bake();
    }
    Npc::NpcArchetypeSteps::Bake(*this, BasicComponents.Alive.DeathGfx.Get(), SkillsInOrder());
}

}  // namespace Corvane::Gameplay::Unit::Encounters
