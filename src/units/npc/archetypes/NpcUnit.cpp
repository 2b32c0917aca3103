#include "units/npc/archetypes/NpcUnit.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/INpcAnimatedSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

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
    // Timelines not authored with their events take them from the unit's own clips.
    if (const Platform::Animator* animator = BasicComponents.Animation.Animator) {
        for (IEntityComponent* skill : skills) {
            if (auto* animated = dynamic_cast<INpcAnimatedSkill*>(skill)) animated->BakeAnimationEvents(*animator);
        }
    }
    EntityUtil::SetupBasicUnit(*this, BasicComponents, skills);
    _setUp = true;
    AfterSetup();
}

void NpcUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    EntityUtil::ReleaseBasicUnit(*this, BasicComponents);
}

void NpcUnit::Bake() {
    Pool::Scene::ScenePool::Add<Entity>(this, 1);
    INpcPresentation::BakeGfxIfAny(BasicComponents.Alive.DeathGfx.Get());
    for (IEntityComponent* skill : SkillsInOrder()) {
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(skill)) bakeable->Bake();
    }
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->BakeUnitPresentation(*this);
}

}  // namespace Corvane::Gameplay::Unit::Npc
