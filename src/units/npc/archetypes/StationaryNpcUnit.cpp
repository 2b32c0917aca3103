#include "units/npc/archetypes/StationaryNpcUnit.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/INpcAnimatedSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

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
    if (const Platform::Animator* animator = BasicComponents.Animation.Animator) {
        for (IEntityComponent* skill : skills) {
            if (auto* animated = dynamic_cast<INpcAnimatedSkill*>(skill)) animated->BakeAnimationEvents(*animator);
        }
    }
    EntityUtil::SetupStationaryBasicUnit(*this, BasicComponents, skills);
    _setUp = true;
}

void StationaryNpcUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    EntityUtil::ReleaseStationaryUnit(*this, BasicComponents);
}

void StationaryNpcUnit::Bake() {
    Pool::Scene::ScenePool::Add<Entity>(this, 1);
    INpcPresentation::BakeGfxIfAny(BasicComponents.Alive.DeathGfx.Get());
    for (IEntityComponent* skill : SkillsInOrder()) {
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(skill)) bakeable->Bake();
    }
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->BakeUnitPresentation(*this);
}

}  // namespace Corvane::Gameplay::Unit::Npc
