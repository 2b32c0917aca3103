#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/collections/CVHash.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/combat/FindTargetType.h"
#include "units/core/combat/Teams.h"
#include "units/core/entities/Attribute.h"
#include "units/core/entities/AttributeType.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/queries/QueryScoredData.h"
#include "units/core/skills/TargetPriority.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AttributeComponent;
class CombatantComponent;
class IUnitComponent;
class MovementComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit {

class IDamageCallback;
class IEntity;

// The combat rules of a level: the one damage pipeline (DoDamage) and its area forms, target choice
// through the target calculators, the combatant's current target, attack speed, and the area queries
// on the world grid. Setup creates the level's calculators, queries and buffers before any unit is
// spawned; Release drops them. Queries share those buffers: one must finish before the next starts.
class CombatUtil {
public:
    static constexpr int DefaultHitGfxUniqueId = 10010;
    static constexpr float RadiusOffset = 1.1f;
    // The registry slot of the unit configuration's base critical damage: the configuration fills it
    // when it is cached, so every critical hit reads the configured value.
    struct BaseCriticalDamageSlot {
        using Slot = float;
    };
    // The configured base critical damage; 0 while no configuration is cached.
    static float BaseCriticalDamage();

    static void Setup();
    static void Release();
    static bool IsSetup();

    // Damage.
    static DamageResult DoDamage(Components::CombatantComponent& damager, Components::AliveEntityComponent& receiver, DamageOptions options);
    // A hit without a damager: knockback, health and the kill test only.
    static DamageResult DoDamage(Components::AliveEntityComponent& receiver, DamageOptions options, Platform::GameObject* gfx);
    static bool DealDamageInRadius(DamageInAreaWrapper& wrapper);
    static bool DealDamageInRadiusAndAplyGFX(DamageInAreaWrapper& wrapper, Platform::GameObject* onHitGfx);
    static bool DealDamageInRadiusAndNotify(IDamageCallback& damageCallback, DamageInAreaWrapper& wrapper);
    static bool DealDamageInRadiusExcept(DamageInAreaWrapper& wrapper, Collections::CVHash& unitsToIgnore, Platform::GameObject* gfx,
                                         float attackSpeed);
    static bool DealDamageInRadiusExceptAndNotify(IDamageCallback& damageCallback, DamageInAreaWrapper& wrapper,
                                                  Collections::CVHash& unitsToIgnore);
    static void PlayHitGFX(const Platform::Transform& attacker, const Platform::Transform& receiver, float receiverRadius, float height);
    static void HandleKnockback(IEntity& receiver, Components::MovementComponent* receiverMovement, const DamageOptions& options);

    // Target calculators; result is cleared when nothing is found.
    static bool GetNearstTarget(IEntity& entity, Platform::Vector3 center, float radius, Skills::TargetPriority& result);
    static bool GetNearestAlly(IEntity& entity, Platform::Vector3 center, float radius, Skills::TargetPriority& result);
    static bool GetBestTargetToDisable(IEntity& entity, Platform::Vector3 center, float radius, Skills::TargetPriority& result);
    static bool GetMostDamageableArea(IEntity& entity, Platform::Vector3 center, float range, float damageRadius,
                                      Skills::TargetPriority& result);
    static bool GetTargetInRange(IEntity& entity, Platform::Vector3 center, float range, Skills::TargetPriority& result);

    // Scored positions to stand on around a target position.
    using ScoredPosition = Queries::QueryScoredData<Platform::Vector3>;
    static ScoredPosition GetFarthestPositionToStand(IEntity& entity, Platform::Vector3 targetPosition, float radius, float minimumRange);
    static ScoredPosition GetFarthestPositionClosestToCaster(IEntity& entity, Platform::Vector3 targetPosition, float radius,
                                                             float minimumRange);
    static ScoredPosition GetPositionInsideRangeClosestToCaster(IEntity& entity, Platform::Vector3 targetPosition, float radius,
                                                                float minimumRange);

    // Current target. The target is held weakly: once its entity is gone it reads as none.
    static IEntity* GetCurrentTarget(const Components::CombatantComponent& combatant);
    static void SetupCombatantComponent(Components::CombatantComponent& combatant);
    // Lets go of the current target first (its attacker count drops, the death watch and the marker
    // go), then drops the marker object itself.
    static void ReleaseCombatantComponent(Components::CombatantComponent& combatant);
    static void SetCurrentTarget(Components::CombatantComponent& combatant, IEntity* entity);
    static void SetForcedTarget(Components::CombatantComponent& combatant, IEntity* entity);
    static bool HasForcedTarget(const Components::CombatantComponent& combatant);
    static void RemoveTargetAndForcedTarget(Components::CombatantComponent& combatant);
    static void OnTargetDeath(Components::CombatantComponent& combatant, Components::IUnitComponent* target);
    static void AddTargetMarker(Components::CombatantComponent& combatant, Platform::Transform& target);
    static void RemoveTargetMarker(Components::CombatantComponent& combatant);

    // Attack speed factors.
    static float GetCurrentAttackSpeed(const Components::AttributeComponent& attributes, int unitLevel,
                                       const Components::StatusComponent* status);
    static float GetCurrentAttackSpeedWithoutEffects(const Components::AttributeComponent& attributes, int unitLevel);
    static float GetCurrentAttackSpeedMultiplayer(const Components::AttributeComponent& attributes, const Components::StatusComponent* status);
    static float MultiplayerGetCurrentAttackSpeed(const Components::AttributeComponent& attributes, const Components::StatusComponent* status) {
        return GetCurrentAttackSpeedMultiplayer(attributes, status);
    }

    // Area queries; they append to result.Data, which the caller clears.
    static void GetEntitiesInArea(IEntity& entity, Platform::Vector3 center, float radius, Queries::QueryResult<IEntity*>& result,
                                  Teams containingTeam, bool considerCaster);
    static void GetEnemiesInArea(IEntity& entity, Platform::Vector3 center, float radius, Queries::QueryResult<IEntity*>& result);
    static void GetAlliesInArea(IEntity& entity, Platform::Vector3 center, float radius, Queries::QueryResult<IEntity*>& result,
                                bool considerCaster);
    static void GetEntitiesOutsideArea(IEntity& entity, Platform::Vector3 center, float radius, Queries::QueryResult<IEntity*>& result);

    // Team-based target search of the NPC skills.
    static bool FindTarget(IEntity& entity, FindTargetType targetType, Teams team, Components::CombatantComponent& combatant,
                           Platform::Vector3 position, float range);

private:
    // The receiver's or the damager's components that a hit reads, looked up once per hit.
    struct Parts;
    static Parts PartsOf(IEntity* entity);
    static float LevelOf(const Parts& p);
    static bool HasStatus(const Parts& p, std::uint32_t status);
    static const Attribute* AttributeOf(const Parts& p, AttributeType type);
    static void PlayDyingSound(const Parts& receiver);

    // The steps of a hit, in the order DoDamage runs them; the steps that change the damage take the
    // options by reference.
    static bool HandleProtector(const Parts& receiver, DamageOptions& options);
    static void ScaleDamage(IEntity& damagerEntity, const Components::CombatantComponent& damager, const Parts& d, DamageOptions& options);
    static bool CheckCanTakeDamage(IEntity& receiverEntity, const Parts& receiver, bool isIndirectDamage, DamageOptions options);
    // Whether the receiver sends the projectile back.
    static bool HandleProjectile(const Parts& receiver, DamageOptions options);
    // Whether the receiver blocks the hit.
    static bool HandleBlock(const Parts& receiver, DamageOptions options);
    static void HandleCritical(const Parts& damager, const Parts& receiver, DamageOptions& options, DamageResult& result);
    static void HandleMultiplayerCritical(const Parts& damager, DamageOptions& options, DamageResult& result);
    // Whether the shield took the whole hit.
    static bool HandleShield(const Parts& receiver, DamageOptions& options);
    static void HandleArmor(const Parts& damager, const Parts& receiver, DamageOptions& options);
    static void ApplyDamage(const Parts& receiver, DamageOptions& options);
    static void HandleGfx(IEntity& receiverEntity, const Parts& damager, const Parts& receiver, DamageOptions options);
    static void HandleDeath(IEntity* damagerEntity, IEntity& receiverEntity, const Parts& receiver, DamageOptions options,
                            DamageResult& result);
    static void HandleReflection(const Parts& damager, const Parts& receiver, DamageOptions options);
    static void HandleLifeSteal(IEntity& receiverEntity, const Parts& damager, const Parts& receiver, DamageOptions options,
                                const DamageResult& result);
    static void HandleDamageCallbacks(Components::CombatantComponent& damager, Components::AliveEntityComponent& receiver,
                                      DamageOptions options, const DamageResult& result);

    static void InnerSetTarget(Components::CombatantComponent& combatant, IEntity* entity);
    template <class Calculator>
    static bool RunCalculator(Calculator& calculator, IEntity& entity, Platform::Vector3 center, float diameter,
                              Skills::TargetPriority& result);
    static ScoredPosition RunPositionQuery(int which, IEntity& entity, Platform::Vector3 targetPosition, float radius, float minimumRange);
    static bool DealDamageInRadiusCore(DamageInAreaWrapper& wrapper, Collections::CVHash* unitsToIgnore, IDamageCallback* callback,
                                       Platform::GameObject* gfx, float gfxSpeed);

    struct State;
    struct RulesSlot;
    // The running fight's calculators, queries and buffers (none before Setup); they go with its
    // context.
    static State*& Rules();
    static void Drop(State*& state);
};

}  // namespace Corvane::Gameplay::Unit
