/*
 * Registers the area effect for baking and, at the apply event, plays it and deals the damage at
 * _targetPosition, not at the target's current place.
 */
#include "units/npc/skills/WarmupAoEInstantDamageComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

void WarmupAoEInstantDamageComponent::Bake() {
    NpcWarmUpSkill::Bake();
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.AreaGfx.Get(), 1);
}

void WarmupAoEInstantDamageComponent::OnApply() {
    if (Platform::GameObject* gfx = Definition.AreaGfx.Get(); gfx != nullptr && IUnitPresentation::Current != nullptr && _casterTransform != nullptr) {
        IUnitPresentation::Current->PlayGfxAtPosition(*gfx, _targetPosition, _casterTransform->LocalScale());
    }
    // Kept outside the check above, so a missing effect or presentation changes only what is seen,
    // not the damage.
    NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, _targetPosition);
}

}  // namespace Corvane::Gameplay::Unit::Npc
