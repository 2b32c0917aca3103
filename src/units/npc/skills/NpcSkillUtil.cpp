/*
 * Gives the NPC skills their common steps: walking into place, finding attachment points, area
 * damage and heals, summoning and a health-based priority. The functions keep no state of their
 * own; they work on the wrappers and entities passed in. A movement wrapper is set up first, then
 * followed, stopped or cancelled as often as needed, and finally released. The public area-damage
 * functions differ in what they pass on and meet in DamageAroundCore, while the point lookups
 * share one fallback helper.
 */
#include "units/npc/skills/NpcSkillUtil.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/combat/HealInAreaWrapper.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/DummyReferenceType.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSummonConfig.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "core/collections/IdGenerator.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

void NpcSkillUtil::SetupMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper, IEntity& entity, Callbacks::Action<> onReachTarget,
                                                 std::function<Platform::Vector3()> getTargetPosition) {
    // A wrapper set up a second time has to leave its old handler and follower while it still
    // holds them; the lines below overwrite the component, the callback and the id.
    StopFollowingTarget(wrapper);
    wrapper.MovementComponent = EntityComponentCast::Get<Components::MovementComponent>(entity, EntityComponentIds::MovementComponent);
    wrapper.OnReachTargetCompleted = onReachTarget;
    wrapper.Follower.IdValue = Utils::IdGenerator::GetNewId();
    wrapper.Follower.Movement = wrapper.MovementComponent;
    // The callable stays in the wrapper until release, so whatever it captures has to live that
    // long.
    wrapper.Follower.NextPosition = std::move(getTargetPosition);
}

void NpcSkillUtil::ReleaseMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper) {
    // Comes first because unregistering needs the component and the callback, and the follower
    // manager is given the follower before its id becomes -1.
    StopFollowingTarget(wrapper);
    wrapper.MovementComponent = nullptr;
    wrapper.OnReachTargetCompleted = {};
    wrapper.Follower.Movement = nullptr;
    wrapper.Follower.NextPosition = nullptr;
    wrapper.Follower.IdValue = -1;
}

// Unlike release, this keeps the component, callback and follower id, so FollowTarget can start
// the next walk without another setup.
void NpcSkillUtil::CancelMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper) {
    StopFollowingTarget(wrapper);
    if (wrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*wrapper.MovementComponent);
}

void NpcSkillUtil::FollowTarget(MovementSkillDataWrapper& wrapper) {
    if (wrapper.MovementComponent == nullptr) {
        // The handler runs before FollowTarget returns, so the caller must have its own state
        // ready before the call.
        if (wrapper.OnReachTargetCompleted) wrapper.OnReachTargetCompleted();
        return;
    }
    // Registered before the following starts, so an arrival raised while it starts is not missed.
    if (wrapper.OnReachTargetCompleted) wrapper.MovementComponent->OnReachTarget.Register(wrapper.OnReachTargetCompleted);
    Movement::FollowerManager::StartFollowing(wrapper.Follower);
}

// Also reached with nothing being followed, since setup, cancel and release all begin with it. On
// a fresh or released wrapper the check skips the unregistering.
void NpcSkillUtil::StopFollowingTarget(MovementSkillDataWrapper& wrapper) {
    if (wrapper.MovementComponent != nullptr && wrapper.OnReachTargetCompleted) {
        wrapper.MovementComponent->OnReachTarget.Unregister(wrapper.OnReachTargetCompleted);
    }
    Movement::FollowerManager::StopFollowing(wrapper.Follower);
}

float NpcSkillUtil::GetAttackSpeed(Components::AttributeComponent* attributes, Components::IUnitComponent* unit,
                                   Components::StatusComponent* status) {
    // Only the attributes and the unit are required; the status is passed on as it is, null
    // included.
    if (attributes == nullptr || unit == nullptr) return 1.0f;
    return CombatUtil::GetCurrentAttackSpeed(*attributes, unit->GetLevel(), status);
}

namespace {

// Tries the named point first and falls back to the entity's own transform when the dummy
// component or that point is missing. The result is null when there is no world component either,
// so callers of the four public lookups have to allow for null.
Platform::Transform* PointOrSelf(IEntity& entity, DummyReferenceType type) {
    if (auto* dummy = EntityUtil::GetDummy(entity)) {
        if (Platform::Transform* point = DummyUtil::GetReference(*dummy, type)) return point;
    }
    auto* world = EntityUtil::GetWorld(entity);
    return world != nullptr ? world->Transform : nullptr;
}

}  // namespace

Platform::Transform* NpcSkillUtil::ProjectileHolder(IEntity& entity) { return PointOrSelf(entity, DummyReferenceType::DummyProjectile); }

Platform::Transform* NpcSkillUtil::TransformToShootAt(IEntity& target) {
    return PointOrSelf(target, DummyReferenceType::DummyProjectileTarget);
}

void NpcSkillUtil::HealAround(IEntity& caster, Platform::Vector3 center, float radius, float amount, Skills::TargetSkillDataWrapper& query,
                              Components::CombatantComponent* combatant, Components::WorldEntityComponent* world) {
    HealInAreaWrapper heal;
    heal.CasterEntity = &caster;
    heal.AreaCenter = center;
    heal.Radius = radius;
    // The query lends its result container for the call and keeps ownership of it.
    heal.UnitsInAreaResult = query.UnitsInAreaResult.get();
    heal.Combatant = combatant;
    heal.WorldEntity = world;
    heal.HealAmmount = amount;
    AliveUtil::DoAreaHeal(heal);
}

// False covers two cases: no target is forced, or the forced one can take the heal. Callers that
// need to tell them apart have to ask HasForcedTarget themselves.
bool NpcSkillUtil::ForcedTargetRefusesHeal(Components::CombatantComponent& combatant, const Components::IUnitComponent& healer) {
    if (!CombatUtil::HasForcedTarget(combatant)) return false;
    IEntity* forced = CombatUtil::GetCurrentTarget(combatant);
    const auto& alive = EntityUtil::GetAlive(forced);
    return forced == nullptr || !AliveUtil::NeedsHeal(alive) || !AliveUtil::CanHeal(alive, healer);
}

Platform::Transform* NpcSkillUtil::ModelOf(IEntity& entity) { return PointOrSelf(entity, DummyReferenceType::DummyModel); }

Platform::Transform* NpcSkillUtil::TorsoOf(IEntity& target) { return PointOrSelf(target, DummyReferenceType::DummyTorso); }

void NpcSkillUtil::FaceGroundUnder(Platform::Transform& unit, const Platform::Transform& target) {
    const Platform::Vector3 at = target.Position();
    const Platform::Vector3 from = unit.Position();
    // The ground is taken as world height 0, whatever the target's own height. A unit at (0, 2, 0)
    // with a target at (3, 5, 4) gets the aim (3, -2, 4), so it tilts downwards as well as
    // turning.
    const Platform::Vector3 aim{at.x - from.x, 0.0f - from.y, at.z - from.z};
    // The aim is zero only when the unit stands at height 0 exactly on the target's x and z; there
    // is then no direction to build a rotation from.
    if (aim.sqrMagnitude() > 0.0f) unit.SetRotation(Platform::Quaternion::LookRotation(aim));
}

Entity* NpcSkillUtil::Summon(const NpcSummonConfig& config, IEntity& caster, const Platform::Transform& casterTransform, Platform::Vector3 offset,
                             int level, std::span<const AttributePercentageWrapper> attributesToScale) {
    Entity* toSpawn = config.ToSpawn.Get();
    IEntityController* controller = EntityUtil::GetEntityController(config.SpawnerType);
    if (toSpawn == nullptr || controller == nullptr) return nullptr;
    // A copy, because the configuration is shared settings and the position and rotation belong to
    // this one summon.
    SpawnEntityOption options = config.Options;
    // The offset is added in world axes and does not turn with the caster. The sum is then moved
    // to a position the pathfinding accepts, so the unit may appear somewhat away from the exact
    // offset.
    options.Position = Movement::PathfindUtil::GetNearstPosition(casterTransform.Position() + offset);
    options.Rotation = casterTransform.Rotation();
    Entity* summoned = controller->SpawnEntity(*toSpawn, options);
    if (summoned == nullptr) return nullptr;
    if (auto* attributes = EntityUtil::GetAttribute(*summoned)) {
        // Level scaling comes first and the shares of the caster's attributes are applied after
        // it. A caster without attributes, or an empty list, leaves the level scaling alone.
        AttributeUtil::ScaleLevel(*attributes, level);
        auto* own = EntityUtil::GetAttribute(caster);
        if (own != nullptr && !attributesToScale.empty()) AttributeUtil::ScaleByAnotherComponent(*attributes, *own, attributesToScale);
    }
    // Outside the attribute block, so a summoned unit without attributes still gets its level.
    if (auto* unit = EntityUtil::GetUnit(*summoned)) unit->SetLevel(level);
    return summoned;
}

// With a threshold of 0.5, health of 60 out of 100 gives 0.6 and the minimum priority, while 50
// out of 100 gives exactly 0.5 and the default one. A skill without an owner gets the minimum.
Skills::SkillPriority NpcSkillUtil::HealthThresholdPriority(Components::SkillCasterComponent& caster, Skills::IUnitSkillComponent& skill,
                                                            float threshold) {
    IEntity* owner = skill.Entity();
    if (owner == nullptr) return Skills::SkillUtil::GetMinPriority(skill);
    const auto& health = EntityUtil::GetAlive(owner).Health;
    // A default health of 0 would divide by zero; it counts as fraction 0 instead, which passes
    // any threshold that is not negative.
    const float fraction = health.DefaultValue != 0.0f ? health.CurrentValue / health.DefaultValue : 0.0f;
    if (fraction > threshold) return Skills::SkillUtil::GetMinPriority(skill);
    return Skills::SkillUtil::GetDefaultPriority(caster, skill);
}

bool NpcSkillUtil::DamageAround(OffensiveSkillDefinitionWrapper& attack, const Skills::BasicSkillDataWrapper& unit,
                                Skills::TargetSkillDataWrapper& query, Platform::Vector3 center) {
    return DamageAround(attack, unit.Combatant, unit.WorldEntity, query, center);
}

// For callers that hold the two components without a BasicSkillDataWrapper.
bool NpcSkillUtil::DamageAround(OffensiveSkillDefinitionWrapper& attack, Components::CombatantComponent* combatant,
                                Components::WorldEntityComponent* world, Skills::TargetSkillDataWrapper& query, Platform::Vector3 center) {
    return DamageAroundCore(attack, combatant, world, query, center, nullptr);
}

// The caller owns the set and decides how long it lasts. Passing the same set to several calls
// lets a wave or a moving area hit each unit once; a new set starts over.
bool NpcSkillUtil::DamageAroundExcept(OffensiveSkillDefinitionWrapper& attack, const Skills::BasicSkillDataWrapper& unit,
                                      Skills::TargetSkillDataWrapper& query, Platform::Vector3 center, Collections::CVHash& unitsToIgnore) {
    return DamageAroundCore(attack, unit.Combatant, unit.WorldEntity, query, center, &unitsToIgnore);
}

bool NpcSkillUtil::DamageAroundAndNotify(OffensiveSkillDefinitionWrapper& attack, const Skills::BasicSkillDataWrapper& unit,
                                         Skills::TargetSkillDataWrapper& query, Platform::Vector3 center, IDamageCallback& callback) {
    return DamageAroundCore(attack, unit.Combatant, unit.WorldEntity, query, center, nullptr, &callback);
}

// Chooses one of three damage calls by which optional pointers are given. Without a combatant or a
// result container it returns false before changing anything; the world component is not checked
// here.
bool NpcSkillUtil::DamageAroundCore(OffensiveSkillDefinitionWrapper& attack, Components::CombatantComponent* combatant,
                                    Components::WorldEntityComponent* world, Skills::TargetSkillDataWrapper& query, Platform::Vector3 center,
                                    Collections::CVHash* unitsToIgnore, IDamageCallback* callback) {
    if (combatant == nullptr || query.UnitsInAreaResult == nullptr) return false;
    // Both values are written before the options go into the area below, so the area carries this
    // call's damage and centre. They stay in the attack's own options until the next call
    // overwrites them.
    attack.Options.Damage = attack.Damage;
    attack.Options.DamageSource = center;
    DamageInAreaWrapper area;
    area.Combatant = combatant;
    area.AreaCenter = center;
    area.Radius = attack.Radius;
    area.UnitsInAreaResult = query.UnitsInAreaResult.get();
    area.DamageOptions = attack.Options;
    area.WorldEntity = world;
    // The callback is tested first, so if both pointers were given the ignore set would have no
    // effect; the public functions pass at most one of them.
    if (callback != nullptr) return CombatUtil::DealDamageInRadiusAndNotify(*callback, area);
    if (unitsToIgnore != nullptr) return CombatUtil::DealDamageInRadiusExcept(area, *unitsToIgnore, nullptr, 1.0f);
    return CombatUtil::DealDamageInRadius(area);
}

}  // namespace Corvane::Gameplay::Unit::Npc
