#include "units/boss/skills/mage/MageSkillUtil.h"

#include "platform/engine/Transform.h"
#include "units/boss/controllers/Boss.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

Platform::Transform* MageSkillUtil::ProjectileHolder(IEntity& entity) { return Npc::NpcSkillUtil::ProjectileHolder(entity); }

Platform::Transform* MageSkillUtil::TransformToShootAt(IEntity& target) { return Npc::NpcSkillUtil::TransformToShootAt(target); }

Platform::Vector3 MageSkillUtil::DirectionOrFacing(Bosses::Boss& boss, Platform::Vector3 aim) {
    if (aim.sqrMagnitude() > 0.0f) return aim.normalized();
    const Platform::Transform* t = boss.GetTransform();
    return t != nullptr ? t->Forward() : Platform::Vector3{0.0f, 0.0f, 1.0f};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
