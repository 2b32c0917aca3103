/*
 * Sets a walking unit up once and releases it once, feeding one ordered skill list to timeline
 * baking, unit setup and the template bake.
 */
#include "units/npc/archetypes/NpcUnit.h"

#include "platform/animation/Animator.h"
#include "units/npc/archetypes/NpcArchetypeSteps.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

// The pointers lead into the unit's own members, so resizing a skill vector afterwards leaves them
// dangling.
std::vector<IEntityComponent*> NpcUnit::SkillsInOrder() {
    std::vector<IEntityComponent*> skills;
    AddSkills(skills);
    return skills;
}

void NpcUnit::Awake() {
    if (_setUp) return;
    BasicComponents.World.Transform = GetTransform();
    BasicComponents.Animation.Animator = GetGameObject()->GetComponent<Platform::Animator>();
    std::vector<IEntityComponent*> skills = SkillsInOrder();
    NpcArchetypeSteps::BakeTimelines(BasicComponents.Animation.Animator, skills);
    EntityUtil::SetupBasicUnit(*this, BasicComponents, skills);
    // Set before AfterSetup, so the hook already runs on a unit that OnDestroy will release.
    _setUp = true;
    AfterSetup();
}

void NpcUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    EntityUtil::ReleaseBasicUnit(*this, BasicComponents);
}

void NpcUnit::Bake() { NpcArchetypeSteps::Bake(*this, BasicComponents.Alive.DeathGfx.Get(), SkillsInOrder()); }

}  // namespace Corvane::Gameplay::Unit::Npc
