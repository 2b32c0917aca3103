#pragma once

#include <functional>
#include <span>

#include "core/collections/Action.h"
#include "platform/math/Vector3.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit {
class Entity;
class IDamageCallback;
class IEntity;
struct AttributePercentageWrapper;
}

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Collections {
class CVHash;
}

namespace Corvane::Gameplay::Unit::Skills {
class IUnitSkillComponent;
struct BasicSkillDataWrapper;
struct TargetSkillDataWrapper;
}

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
class CombatantComponent;
class IUnitComponent;
class SkillCasterComponent;
class WorldEntityComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

struct MovementSkillDataWrapper;
struct OffensiveSkillDefinitionWrapper;
struct NpcSummonConfig;

// The rules the NPC skills share beyond the unit core's: walking into place through the follower
// manager, and the caster's attack speed.
class NpcSkillUtil {
public:
    // A follower with a new id whose next position is asked of getTargetPosition.
    static void SetupMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper, IEntity& entity, Callbacks::Action<> onReachTarget,
                                              std::function<Platform::Vector3()> getTargetPosition);
    // Stops following and forgets the unit.
    static void ReleaseMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper);
    // The reach-target handler off, the walking stopped, the follower off the follower manager.
    static void CancelMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper);
    // The reach-target handler on and the follower handed to the follower manager; a unit without
    // movement arrives at once.
    static void FollowTarget(MovementSkillDataWrapper& wrapper);
    static void StopFollowingTarget(MovementSkillDataWrapper& wrapper);

    // 1 + the attack-speed multiplier at the unit's level, slowed while the unit is slowed; 1 without
    // attributes.
    static float GetAttackSpeed(Components::AttributeComponent* attributes, Components::IUnitComponent* unit,
                                Components::StatusComponent* status);

    // Where the unit's projectiles and rays start: its projectile point, else its own transform.
    static Platform::Transform* ProjectileHolder(IEntity& entity);
    // Where projectiles aimed at the unit go: its projectile target point, else its own transform.
    static Platform::Transform* TransformToShootAt(IEntity& target);
    // The part of the unit that turns to aim: its model point, else its own transform.
    static Platform::Transform* ModelOf(IEntity& entity);
    // Where rays and heals aimed at the unit end: its torso point, else its own transform.
    static Platform::Transform* TorsoOf(IEntity& target);
    // The attack's area damage around a point: the attack's options with its damage and the point as
    // source (written into the attack's own options), every enemy inside its radius once; whether
    // any was hit.
    static bool DamageAround(OffensiveSkillDefinitionWrapper& attack, const Skills::BasicSkillDataWrapper& unit,
                             Skills::TargetSkillDataWrapper& query, Platform::Vector3 center);
    static bool DamageAround(OffensiveSkillDefinitionWrapper& attack, Components::CombatantComponent* combatant,
                             Components::WorldEntityComponent* world, Skills::TargetSkillDataWrapper& query, Platform::Vector3 center);
    // The same, skipping the units in the set and adding each unit hit to it (no hit effect).
    static bool DamageAroundExcept(OffensiveSkillDefinitionWrapper& attack, const Skills::BasicSkillDataWrapper& unit,
                                   Skills::TargetSkillDataWrapper& query, Platform::Vector3 center, Collections::CVHash& unitsToIgnore);
    // The same, telling the callback of every unit damaged.
    static bool DamageAroundAndNotify(OffensiveSkillDefinitionWrapper& attack, const Skills::BasicSkillDataWrapper& unit,
                                      Skills::TargetSkillDataWrapper& query, Platform::Vector3 center, IDamageCallback& callback);
    // One unit of a summon configuration at the caster's position plus the offset (on the nearest
    // walkable point), turned as the caster; its level-scaled attributes at the level, the listed ones
    // as shares of the caster's, its level set. None when the template or its controller is missing.
    static Entity* Summon(const NpcSummonConfig& config, IEntity& caster, const Platform::Transform& casterTransform, Platform::Vector3 offset,
                          int level, std::span<const AttributePercentageWrapper> attributesToScale);

    // Turns the unit to look at the point on the ground under the target; a zero aim keeps its facing.
    static void FaceGroundUnder(Platform::Transform& unit, const Platform::Transform& target);

    // The priority of a skill kept for a hurt unit: the lowest while the unit's health fraction (of its
    // default health) is above the threshold, the default rule at or below it.
    static Skills::SkillPriority HealthThresholdPriority(Components::SkillCasterComponent& caster, Skills::IUnitSkillComponent& skill,
                                                         float threshold);

    // Heals every ally of the caster within the radius around the point by the amount (the caster
    // itself not included); the query result is reused.
    static void HealAround(IEntity& caster, Platform::Vector3 center, float radius, float amount, Skills::TargetSkillDataWrapper& query,
                           Components::CombatantComponent* combatant, Components::WorldEntityComponent* world);

    // Whether the combatant's forced target may not take this healer's heal: gone, not hurt enough or
    // not to be healed by it (none forced: false).
    static bool ForcedTargetRefusesHeal(Components::CombatantComponent& combatant, const Components::IUnitComponent& healer);

    // The position with its height set to 0.
    static Platform::Vector3 Flat(Platform::Vector3 position) { return {position.x, 0.0f, position.z}; }

private:
    static bool DamageAroundCore(OffensiveSkillDefinitionWrapper& attack, Components::CombatantComponent* combatant,
                                 Components::WorldEntityComponent* world, Skills::TargetSkillDataWrapper& query, Platform::Vector3 center,
                                 Collections::CVHash* unitsToIgnore, IDamageCallback* callback = nullptr);
};

}  // namespace Corvane::Gameplay::Unit::Npc
