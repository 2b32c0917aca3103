/*
 * Defines the set-up and release of an NPC for the walking and the stationary bundle. Awake
 * collects the skills through AddSkills, bakes their timelines and sets up the bundle; a walking
 * unit also lends countdown cells to its skills, which OnDestroy takes back. _setUp pairs each
 * set-up with one release. Bake gathers a skill list of its own, so it does not depend on Awake.
 */
#include "units/npc/archetypes/NpcArchetype.h"

#include "units/core/combat/DummyUtil.h"

#include <type_traits>

#include "platform/animation/Animator.h"
#include "platform/engine/TransformChildren.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/archetypes/NpcArchetypeSteps.h"
// The instantiations below follow the headers' extern declarations of them, as they must wherever a
// later source of the batch includes those headers.
#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/archetypes/StationaryNpcUnit.h"

namespace Corvane::Gameplay::Unit::Npc {

template <class Components>
std::vector<IEntityComponent*> NpcArchetype<Components>::SkillsInOrder() {
    std::vector<IEntityComponent*> skills;
    AddSkills(skills);
    return skills;
}

template <class Components>
void NpcArchetype<Components>::Awake() {
    if (_setUp) return;
    BasicComponents.World.Transform = GetTransform();
    BasicComponents.Animation.Animator = this->GetGameObject()->template GetComponent<Platform::Animator>();
    // Kept as a member because OnDestroy needs the same skills again. clear() leaves the capacity
    // reserved by the copy constructor, so a copied unit adds up to 8 skills without allocating.
    std::vector<IEntityComponent*>& skills = _wakeSkills;
    skills.clear();
    AddSkills(skills);
    NpcArchetypeSteps::BakeTimelines(BasicComponents.Animation.Animator, skills);
    // The stationary bundle has no movement, no level scaling and no heroic or berserk rule.
    if constexpr (std::is_same_v<Components, BasicUnitComponents>) {
        EntityUtil::SetupBasicUnit(*this, BasicComponents, skills);
        NpcArchetypeSteps::LendCountdowns(skills, BasicComponents.SkillCountdowns, BasicComponents.SkillCaster.Skills);
    } else {
        EntityUtil::SetupStationaryBasicUnit(*this, BasicComponents, skills);
    }
    // Set before AfterSetup, so an override already sees IsSetUp() as true.
    _setUp = true;
    AfterSetup();
}

template <class Components>
void NpcArchetype<Components>::OnDestroy() {
    if (!_setUp) return;
    // Cleared so that a repeated OnDestroy returns early and a later Awake can set the unit up
    // again.
    _setUp = false;
    if constexpr (std::is_same_v<Components, BasicUnitComponents>) {
        EntityUtil::ReleaseBasicUnit(*this, BasicComponents);
        NpcArchetypeSteps::TakeBackCountdowns(_wakeSkills, BasicComponents.SkillCountdowns);
    } else {
        EntityUtil::ReleaseStationaryUnit(*this, BasicComponents);
    }
}

template <class Components>
void NpcArchetype<Components>::Bake() {
    NpcArchetypeSteps::Bake(*this, BasicComponents.Alive.DeathGfx.Get(), SkillsInOrder());
}

template <class Components>
void NpcArchetype<Components>::RemapReferences(const Platform::CloneMap& map) {
    Entity::RemapReferences(map);
    DummyUtil::RemapReferences(BasicComponents.Dummy, map);
}

template <class Components>
void NpcArchetype<Components>::WarmUpCopy() {
    // The room comes on top of the children already there: a point with 3 children gets room for
    // 11.
    auto makeRoom = [](Platform::Transform& point) { Platform::TransformChildren::Reserve(point, point.ChildCount() + AttachedVisualsRoom); };
    if (Platform::Transform* own = GetTransform()) makeRoom(*own);
    for (const DummyReferencePair& pair : BasicComponents.Dummy.DummyReferences) {
        if (pair.Reference != nullptr) makeRoom(*pair.Reference);
    }
}

// The member bodies are visible only in this source, so a further bundle type needs its own line
// here; as written, Awake and OnDestroy would take the stationary branch for it.
template class NpcArchetype<BasicUnitComponents>;
template class NpcArchetype<StationaryBasicUnitComponents>;

}  // namespace Corvane::Gameplay::Unit::Npc
