#include "units/npc/archetypes/NpcArchetypeSteps.h"

#include "core/pools/scene/IBakeable.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/core/Entity.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/INpcAnimatedSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

void NpcArchetypeSteps::BakeTimelines(const Platform::Animator* animator, const std::vector<IEntityComponent*>& skills) {
    if (animator == nullptr) return;
    for (IEntityComponent* skill : skills) {
        if (auto* animated = dynamic_cast<INpcAnimatedSkill*>(skill)) animated->BakeAnimationEvents(*animator);
    }
}

void NpcArchetypeSteps::Bake(Entity& unit, Platform::GameObject* deathGfx, const std::vector<IEntityComponent*>& skills) {
    Pool::Scene::ScenePool::Add<Entity>(&unit, 1);
    INpcPresentation::BakeGfxIfAny(deathGfx);
    for (IEntityComponent* skill : skills) {
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(skill)) bakeable->Bake();
    }
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->BakeUnitPresentation(unit);
}

}  // namespace Corvane::Gameplay::Unit::Npc
