/*
 * Sets up, releases and bakes a unit that casts skills from a fixed spot, using the skill list its
 * subclass fills in.
 */
#include "units/npc/archetypes/StationaryNpcUnit.h"

#include "platform/animation/Animator.h"
#include "units/npc/archetypes/NpcArchetypeSteps.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

// Builds a new list on each call. Its pointers aim at the unit's own members, so resizing an
// attack array leaves an earlier list stale.
std::vector<IEntityComponent*> StationaryNpcUnit::SkillsInOrder() {
    std::vector<IEntityComponent*> skills;
    AddSkills(skills);
    return skills;
}

void StationaryNpcUnit::Awake() {
    if (_setUp) return;
    BasicComponents.World.Transform = GetTransform();
    BasicComponents.Animation.Animator = GetGameObject()->GetComponent<Platform::Animator>();
    std::vector<IEntityComponent*> skills = SkillsInOrder();
    NpcArchetypeSteps::BakeTimelines(BasicComponents.Animation.Animator, skills);
    EntityUtil::SetupStationaryBasicUnit(*this, BasicComponents, skills);
    _setUp = true;
}

void StationaryNpcUnit::OnDestroy() {
    // A unit that never finished Awake has nothing to release, and a repeated call does nothing.
    if (!_setUp) return;
    _setUp = false;
    EntityUtil::ReleaseStationaryUnit(*this, BasicComponents);
}

void StationaryNpcUnit::Bake() { NpcArchetypeSteps::Bake(*this, BasicComponents.Alive.DeathGfx.Get(), SkillsInOrder()); }

}  // namespace Corvane::Gameplay::Unit::Npc
