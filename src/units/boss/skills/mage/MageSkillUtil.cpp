/*
 * Finds the points shots start from and aim at, by the same rules as the NPC skills, and checks
 * that a unit held across frames is still the same one.
 */
#include "units/boss/skills/mage/MageSkillUtil.h"

#include "platform/engine/Transform.h"
#include "platform/engine/GameObject.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

Platform::Transform* MageSkillUtil::ProjectileHolder(IEntity& entity) { return Npc::NpcSkillUtil::ProjectileHolder(entity); }

Platform::Transform* MageSkillUtil::TransformToShootAt(IEntity& target) { return Npc::NpcSkillUtil::TransformToShootAt(target); }

// The id check matters because a pooled unit can return as another one: a part taken from unit 7
// that now belongs to unit 12 gives null.
Components::WorldEntityComponent* MageSkillUtil::StillThere(const Placeables::UnitPart<Components::WorldEntityComponent>& world, int entityId) {
    Components::WorldEntityComponent* part = world.Get();
    if (part == nullptr) return nullptr;
    auto* unit = dynamic_cast<Unit::Entity*>(part->Entity());
    if (unit == nullptr || unit->Id() != entityId || unit->GetGameObject() == nullptr || !unit->GetGameObject()->ActiveInHierarchy()) return nullptr;
    if (AliveUtil::IsDead(*unit)) return nullptr;
    return part;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
