#include "units/npc/skills/NpcRangedAttackSkill.h"

#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool NpcRangedAttackSkill::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    IEntity* owner = Entity();
    _projectileHolder = owner != nullptr ? NpcSkillUtil::ProjectileHolder(*owner) : nullptr;
    return ready;
}

void NpcRangedAttackSkill::Release() {
    INpcProjectiles::ForgetIfAny(*this);
    NpcAttackSkill::Release();
    _targetTransform.Reset();
    _projectileHolder = nullptr;
}

void NpcRangedAttackSkill::OnAttackStarted() {
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    Platform::Transform* at = target != nullptr ? NpcSkillUtil::TransformToShootAt(*target) : nullptr;
    _targetTransform = Platform::ObjectRef<Platform::Transform>(at);
}

}  // namespace Corvane::Gameplay::Unit::Npc
