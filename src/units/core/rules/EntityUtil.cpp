/*
 * Takes a unit from its scene pool through set-up, frame updates and death to its release. Each of
 * the three unit shapes has a set-up that attaches a fixed list of components and a release that
 * must name the same list, with the shared work in AddAll and ReleaseUnit. SpawnEntity puts the
 * level, team and range of one spawn on a pooled instance and enters it in UnitRegister, which it
 * leaves at death or release. Controllers are held in one list by type, and a unit changes hands
 * through ChangeEntityController. The difficulty read from ILevelDifficultySource decides how
 * attributes are scaled.
 */
#include "units/core/rules/EntityUtil.h"

#include <array>
#include <stdexcept>

#include "core/pools/scene/ScenePool.h"
#include "core/util/ILog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Time.h"
#include "units/UnitContext.h"
#include "units/UnitStateSlot.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/BasicUnitComponents.h"
#include "units/core/rules/DefaultUpdateRoutine.h"
#include "units/core/rules/StationaryBasicUnitComponents.h"
#include "units/core/rules/StationarySkillessUnitComponents.h"
#include "units/core/rules/IApplicableEffectService.h"
#include "units/core/rules/ILevelDifficultySource.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/rules/NameUtil.h"
#include "units/core/skills/ISkillChooser.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/core/world/WorldUtil.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;

namespace {

const Util::Logging::ILog EntityUtilLog;

// One registered controller and the type it serves. The pointer is not owned: whoever registers a
// controller must unregister it before destroying it.
struct ControllerEntry {
    EntityControllerType Type;
    IEntityController* Controller;
};
// A static inside the function is built on the first call, so a controller may register at any
// point of start-up without depending on the order in which globals are initialised.
std::vector<ControllerEntry>& ControllerEntries() {
    static std::vector<ControllerEntry> controllers;
    return controllers;
}

// Without a difficulty source the answer is false for every difficulty, and units get their
// ordinary scaling.
bool IsDifficulty(LevelDifficulty difficulty) {
    return ILevelDifficultySource::Current != nullptr && ILevelDifficultySource::Current->CurrentDifficulty() == difficulty;
}

}  // namespace

// ---- access helpers ----

IUnitComponent* EntityUtil::GetUnit(IEntity& entity) { return EntityComponentCast::Get<IUnitComponent>(entity, EntityComponentIds::UnitComponent); }

namespace {
// Made on the first miss only: the empty component allocates its lists, and a fight whose units all
// carry theirs would otherwise pay for it in whichever frame first asks.
AliveEntityComponent& NullableAlive() {
    static AliveEntityComponent nullableAlive;
    return nullableAlive;
}
}  // namespace

// Hands back a reference in every case, so callers need no null test. On a miss it throws while
// ReportMissingComponents is set; otherwise it returns one placeholder shared by all misses, so a
// value written to it shows up for the next caller that misses too.
AliveEntityComponent& EntityUtil::GetAlive(IEntity* entity) {
    if (entity == nullptr) {
        if (ReportMissingComponents) throw std::runtime_error("ENTITY IS NULL");
        return NullableAlive();
    }
    AliveEntityComponent* alive = nullptr;
    if (!entity->TryGetEntityComponent(EntityComponentIds::AliveEntityComponent, alive) || alive == nullptr) {
        if (ReportMissingComponents) throw std::runtime_error("ALIVE COMPONENT IS NULL");
        return NullableAlive();
    }
    return *alive;
}

WorldEntityComponent* EntityUtil::GetWorld(IEntity& entity) {
    return EntityComponentCast::Get<WorldEntityComponent>(entity, EntityComponentIds::WorldEntityComponent);
}
AttributeComponent* EntityUtil::GetAttribute(IEntity& entity) {
    return EntityComponentCast::Get<AttributeComponent>(entity, EntityComponentIds::AttributeComponent);
}
DummyReferencesComponent* EntityUtil::GetDummy(IEntity& entity) {
    return EntityComponentCast::Get<DummyReferencesComponent>(entity, EntityComponentIds::DummyReferencesComponent);
}
StatusComponent* EntityUtil::GetStatus(IEntity& entity) { return EntityComponentCast::Get<StatusComponent>(entity, EntityComponentIds::StatusComponent); }
ApplicableEffectComponent* EntityUtil::GetApplicableEffect(IEntity& entity) {
    return EntityComponentCast::Get<ApplicableEffectComponent>(entity, EntityComponentIds::ApplicableEffectComponent);
}
SkillCasterComponent* EntityUtil::GetSkillCaster(IEntity& entity) {
    return EntityComponentCast::Get<SkillCasterComponent>(entity, EntityComponentIds::SkillCasterComponent);
}

// One blocking status is enough to refuse. A unit without a movement component counts as standing
// still, so only the statuses can hold it back; one that has the component must also have stopped
// moving.
bool EntityUtil::CanEntityDoAnything(const StatusComponent& status, const MovementComponent* movement) {
    for (std::uint32_t blocking : {EntityStatus::Dead, EntityStatus::Stunned, EntityStatus::Paused, EntityStatus::Disabled}) {
        if (StatusUtil::HasStatus(status, blocking)) return false;
    }
    return movement == nullptr || !MovementUtil::IsMoving(*movement);
}

bool EntityUtil::IsHeroicAndCanScale() { return IsDifficulty(LevelDifficulty::Heroic); }
bool EntityUtil::IsBerserkndCanScale() { return IsDifficulty(LevelDifficulty::Berserk); }
bool EntityUtil::IsGuildRaiAndCanScale() { return IsDifficulty(LevelDifficulty::GuildRaid); }

// The comparison is strict, so the earliest of equals wins: with health 50, 30, 30 the second
// entity is chosen. Entries are read through GetAlive, so one without an alive component either
// throws or is compared with the placeholder's health.
IEntity* EntityUtil::GetEntityWithLessLife(const std::vector<IEntity*>& entities) {
    if (entities.empty()) return nullptr;
    IEntity* chosen = entities.front();
    for (std::size_t i = 1; i < entities.size(); ++i) {
        if (GetAlive(entities[i]).Health.CurrentValue < GetAlive(chosen).Health.CurrentValue) chosen = entities[i];
    }
    return chosen;
}

// ---- life cycle ----

Entity* EntityUtil::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    using Pool::Scene::ScenePool;
    auto* pools = ScenePool::Pools<Entity>();
    if (pools == nullptr) return nullptr;
    // Pools are keyed by the template's unique id. A template without a pool, or a pool that gives
    // no instance, ends the spawn with null before anything has been changed.
    Pool::CVPool<Entity>* pool = pools->Item(entityTemplate.UniqueId(), nullptr);
    if (pool == nullptr) return nullptr;
    Entity* instance = pool->UseInstance();
    if (instance == nullptr) return nullptr;
    Platform::Transform* transform = instance->GetTransform();
    // Placed before it is activated, so nothing that runs on activation sees the position of the
    // instance's previous life.
    transform->SetPosition(options.Position);
    transform->SetRotation(options.Rotation);
    instance->GetGameObject()->SetActive(true);

    // The instance remembers the pool it came from; ReleaseUnit clears this again.
    if (auto* poolable = EntityComponentCast::Get<PoolableComponent>(*instance, EntityComponentIds::PoolableComponent)) poolable->Pool = pool;
    // RunDeathRoutine leaves the Dead status on a unit. A reused instance that kept it would fail
    // CanEntityDoAnything and never choose a skill.
    if (auto* status = GetStatus(*instance)) StatusUtil::RemoveStatus(*status, EntityStatus::Dead);
    // Read once, because both the attribute scaling here and the level set further down are
    // skipped on Heroic, where set-up has already put the Heroic values in place.
    const bool heroic = IsHeroicAndCanScale();
    if (auto* attributes = GetAttribute(*instance); attributes != nullptr && !heroic) AttributeUtil::ScaleLevel(*attributes, options.Level);
    if (auto* combatant = EntityComponentCast::Get<CombatantComponent>(*instance, EntityComponentIds::CombatantComponent);
        combatant != nullptr && options.OverrideRange) {
        // Both values are written, so a later return from the current to the default range still
        // gives the override. The attributes are then marked, because the range is changed here
        // directly and not through AttributeUtil.
        combatant->Range.CurrentValue = options.Range;
        combatant->Range.DefaultValue = options.Range;
        if (auto* attributes = GetAttribute(*instance)) AttributeUtil::MarkCombatChanged(*attributes);
    }
    IUnitComponent* unit = GetUnit(*instance);
    if (unit != nullptr) {
        if (!heroic) unit->SetLevel(options.Level);
        if (options.OverrideTeam) unit->SetTeam(options.TeamToSet);
        if (options.HasPoints) unit->SetPoints(options.Points);
        unit->SetLootChance(options.LootChance);
    }
    // An explicit nameplate wins over a random one, and a random one is drawn only for a health
    // bar that shows a name. The bar is registered after this, when the name is final.
    if (auto* alive = EntityComponentCast::Get<AliveEntityComponent>(*instance, EntityComponentIds::AliveEntityComponent)) {
        if (options.OverrideNameplate) {
            alive->HealthBar.Nameplate = options.Nameplate;
        } else if (alive->HealthBar.HasName && unit != nullptr) {
            alive->HealthBar.Nameplate = NameUtil::GetRandomName(unit->GetUnitSpecific());
        }
        if (IUnitPresentation::Current != nullptr && unit != nullptr) IUnitPresentation::Current->RegisterHealthBar(*instance, unit->GetTeam());
    }
    // Registered last, so whoever finds the unit in the register sees its final level, team,
    // points and name.
    if (unit != nullptr) UnitRegister::RegisterEntity(*unit);
    return instance;
}

namespace {

// Attaches the shape's standard components first and the caller's own after them. The component
// list is cached only once all are in, as a cache made earlier would lack the later ones. The
// array is taken by reference so that its length N is known at compile time.
template <std::size_t N>
void AddAll(Entity& entity, IEntityComponent* const (&all)[N], std::span<IEntityComponent* const> own) {
    for (IEntityComponent* component : all) entity.AddEntityComponent(*component);
    for (IEntityComponent* component : own) entity.AddEntityComponent(*component);
    entity.CacheComponentList();
}

// The release shared by the three unit shapes; the parts a shape lacks are skipped.
template <class Bundle, std::size_t N>
void ReleaseUnit(Entity& entity, Bundle& c, IEntityComponent* const (&all)[N]) {
    // Components are removed by type id, so the list passed in must match the one the shape's
    // set-up attached; a part left out here would not be taken off by this loop.
    for (const IEntityComponent* component : all) entity.RemoveEntityComponent(component->UniqueComponentTypeId());
    entity.ClearComponentList();
    // Listeners belong to the life that is ending. Left in place, they would be called again for
    // the next unit that reuses this instance.
    c.Unit.OnDeath.Clear();
    c.Unit.OnLateDeath.Clear();
    c.Alive.OnHealthChange.Clear();
    c.Alive.OnTakeDamage.Clear();
    // The test is made at compile time on the bundle type: a shape without a Movement member
    // compiles without this call. The same form guards the skill caster and the combatant below,
    // so a new shape needs no release of its own.
    if constexpr (requires { c.Movement; }) c.Movement.OnReachTarget.Clear();
    c.Sound.SoundGroups.clear();
    AttributeUtil::ReleaseComponent(c.Attributes);
    World::WorldUtil::ReleaseComponent(c.World);
    if constexpr (requires { c.SkillCaster; }) Skills::SkillUtil::ReleaseSkillCasterComponent(c.SkillCaster);
    if constexpr (requires { c.Movement; }) MovementUtil::ReleaseMovementComponent(c.Movement);
    if constexpr (requires { c.Combatant; }) CombatUtil::ReleaseCombatantComponent(c.Combatant);
    AliveUtil::UnregisterForHeal(c.Alive);
    // A unit released without dying (its level ends, it is destroyed) must not stay listed as live.
    if (UnitRegister::Entities().Item(entity.Id(), nullptr) == &c.Unit) UnitRegister::UnregisterEntity(c.Unit);
    // The controller is told while the entity still points to it, so that it can drop the unit
    // from its own bookkeeping.
    if (IEntityController* controller = entity.EntityController()) controller->ReleaseEntity(entity);
    c.Poolable.Pool = nullptr;
}

}  // namespace

// Runs the two halves in their required order. They are also callable one by one, for a caller
// that has work to do between attaching the components and setting them up.
void EntityUtil::SetupBasicUnit(Entity& entity, BasicUnitComponents& c, std::span<IEntityComponent* const> ownComponents) {
    AddBasicUnitComponents(entity, c, ownComponents);
    SetupAddedBasicUnit(entity, c);
}

// Only attaches the components; no value is set up until SetupAddedBasicUnit runs. These thirteen
// entries must stay the same as those in ReleaseBasicUnit.
void EntityUtil::AddBasicUnitComponents(Entity& entity, BasicUnitComponents& c, std::span<IEntityComponent* const> ownComponents) {
    IEntityComponent* const all[] = {&c.Combatant, &c.Alive, &c.Unit,   &c.Movement, &c.Animation, &c.SkillCaster, &c.World,
                                     &c.Attributes, &c.Dummy, &c.Status, &c.Effects,  &c.Sound,     &c.Poolable};
    AddAll(entity, all, ownComponents);
}

void EntityUtil::SetupAddedBasicUnit(Entity& entity, BasicUnitComponents& c) {
    // A transform assigned beforehand is kept. The default has to be in place before the world and
    // movement set-up below, which are handed this component.
    if (c.World.Transform == nullptr) c.World.Transform = entity.GetTransform();

    AttributeUtil::Setup(c.Attributes);
    // The originals are saved between Setup and ScaleLevel, so they hold the configured numbers.
    // Saved after scaling, a reset would return to scaled values and the next scaling would be
    // applied on top of them.
    AttributeUtil::CacheOriginalAttributes(c.Attributes);
    AttributeUtil::ScaleLevel(c.Attributes, c.Unit.GetLevel());

    World::WorldUtil::SetupComponent(c.World);
    Skills::SkillUtil::SetupSkillCasterComponent(c.SkillCaster);
    MovementUtil::SetupMovementComponent(c.World, c.Movement, c.Status);
    if (IApplicableEffectService::Current != nullptr) IApplicableEffectService::Current->AddApplicableEffectComponent(c.Effects);
    CombatUtil::SetupCombatantComponent(c.Combatant);
    // Taken at the end of set-up, so the saved status includes whatever the steps above have put
    // on the unit.
    StatusUtil::CacheOriginalStatus(c.Status);

    if (IsHeroicAndCanScale()) {
        AttributeUtil::SetAttributesForHeroicDifficult(c);
        // A Heroic spawn takes no level scaling, so the rule runs only here: the saved values a pooled
        // unit is reset to on its way back must be the Heroic ones, or it comes back at its
        // configured strength.
        AttributeUtil::CacheOriginalAttributes(c.Attributes);
    } else if (IsBerserkndCanScale()) {
        AttributeUtil::SetAttributeForBerserkDifficult(c);
    }
}

void EntityUtil::ReleaseBasicUnit(Entity& entity, BasicUnitComponents& c) {
    // The same thirteen components as in AddBasicUnitComponents; a part added there has to be
    // added here as well.
    IEntityComponent* const all[] = {&c.Combatant, &c.Alive, &c.Unit,   &c.Movement, &c.Animation, &c.SkillCaster, &c.World,
                                     &c.Attributes, &c.Dummy, &c.Status, &c.Effects,  &c.Sound,     &c.Poolable};
    ReleaseUnit(entity, c, all);
}

// The shape without a movement component, hence twelve entries and no movement set-up. Neither
// level scaling nor a difficulty rule is applied here: the level scaling comes from SpawnEntity,
// which leaves it out on Heroic.
void EntityUtil::SetupStationaryBasicUnit(Entity& entity, StationaryBasicUnitComponents& c, std::span<IEntityComponent* const> own) {
    IEntityComponent* const all[] = {&c.Combatant, &c.Alive, &c.Unit, &c.Animation, &c.SkillCaster, &c.World,
                                     &c.Attributes, &c.Dummy, &c.Status, &c.Effects, &c.Sound, &c.Poolable};
    AddAll(entity, all, own);
    if (c.World.Transform == nullptr) c.World.Transform = entity.GetTransform();
    AttributeUtil::Setup(c.Attributes);
    AttributeUtil::CacheOriginalAttributes(c.Attributes);
    World::WorldUtil::SetupComponent(c.World);
    Skills::SkillUtil::SetupSkillCasterComponent(c.SkillCaster);
    if (IApplicableEffectService::Current != nullptr) IApplicableEffectService::Current->AddApplicableEffectComponent(c.Effects);
    CombatUtil::SetupCombatantComponent(c.Combatant);
    StatusUtil::CacheOriginalStatus(c.Status);
}

void EntityUtil::ReleaseStationaryUnit(Entity& entity, StationaryBasicUnitComponents& c) {
    // Must match the list in SetupStationaryBasicUnit.
    IEntityComponent* const all[] = {&c.Combatant, &c.Alive, &c.Unit, &c.Animation, &c.SkillCaster, &c.World,
                                     &c.Attributes, &c.Dummy, &c.Status, &c.Effects, &c.Sound, &c.Poolable};
    ReleaseUnit(entity, c, all);
}

// The smallest shape: besides movement it has no combatant, skill caster or applicable effects, so
// those set-up calls are absent. It takes no extra components from the caller, and an empty span
// is passed on.
void EntityUtil::SetupStationarySkillessBasicUnit(Entity& entity, StationarySkillessUnitComponents& c) {
    IEntityComponent* const all[] = {&c.Alive, &c.Unit, &c.Animation, &c.World, &c.Attributes, &c.Dummy, &c.Status, &c.Sound, &c.Poolable};
    AddAll(entity, all, {});
    if (c.World.Transform == nullptr) c.World.Transform = entity.GetTransform();
    AttributeUtil::Setup(c.Attributes);
    AttributeUtil::CacheOriginalAttributes(c.Attributes);
    World::WorldUtil::SetupComponent(c.World);
    StatusUtil::CacheOriginalStatus(c.Status);
}

void EntityUtil::ReleaseStationarySkillessUnit(Entity& entity, StationarySkillessUnitComponents& c) {
    // The nine components attached by the set-up above. ReleaseUnit leaves out the movement, skill
    // and combatant steps for this bundle.
    IEntityComponent* const all[] = {&c.Alive, &c.Unit, &c.Animation, &c.World, &c.Attributes, &c.Dummy, &c.Status, &c.Sound, &c.Poolable};
    ReleaseUnit(entity, c, all);
}

// ---- controllers ----

void EntityUtil::RegisterEntityController(EntityControllerType type, IEntityController* controller) {
    // There is at most one entry per type. Registering a type again replaces its controller in
    // place, and units already held by the earlier one are not moved over.
    for (auto& entry : ControllerEntries()) {
        if (entry.Type == type) {
            entry.Controller = controller;
            return;
        }
    }
    ControllerEntries().push_back({type, controller});
}

// Both type and pointer must match. If A registers, B replaces it for the same type and A
// unregisters late, the entry for B stays. No match is not an error.
void EntityUtil::UnregisterEntityController(EntityControllerType type, const IEntityController* controller) {
    auto& all = ControllerEntries();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it->Type == type && it->Controller == controller) {
            all.erase(it);
            return;
        }
    }
}

IEntityController* EntityUtil::GetEntityController(EntityControllerType type) {
    // The player's boss controller and the player-against-player controller never take units over.
    if (type == EntityControllerType::BossController || type == EntityControllerType::MultiplayerUnitController) return nullptr;
    // A type nobody has registered gives null as well, so callers must be ready for that answer.
    for (const auto& entry : ControllerEntries()) {
        if (entry.Type == type) return entry.Controller;
    }
    return nullptr;
}

// The new controller is looked up first, so a failed change leaves the unit with the one it has.
// On success the old controller lets go before the new one adds the unit, and the two never hold
// it at the same time.
bool EntityUtil::ChangeEntityController(IEntity& entity, EntityControllerType type) {
    IEntityController* next = GetEntityController(type);
    if (next == nullptr) {
        EntityUtilLog.ErrorFormat("ENTITY {0} CANNOT CHANGE TO CONTROLLER {1}: THERE IS NONE", entity.Id(), static_cast<int>(type));
        return false;
    }
    if (IEntityController* current = entity.EntityController()) current->StopControlling(entity);
    next->AddEntity(entity);
    return true;
}

Platform::Task EntityUtil::ChangeEntityControllerWithKnockback(Entity& entity, EntityControllerType type, MovementComponent& movement,
                                                               Platform::Vector3 source, float distance, float height,
                                                               float velocityMultiplier) {
    // The unit may be destroyed during the wait, which would leave the reference parameters
    // dangling. After the yield only this weak handle is used, and a unit that is gone is quietly
    // skipped.
    const Platform::ObjectRef<Entity> unit(&entity);
    // The knockback returns how long it lasts, and the controller changes only when that time is
    // over.
    const float seconds = MovementUtil::StartKnockbackCustomVelocity(movement, distance, source, height, velocityMultiplier);
    co_yield Platform::WaitForSeconds{seconds};
    if (Entity* alive = unit.Get()) ChangeEntityController(*alive, type);
}

// ---- per-frame routine ----

void EntityUtil::ChooseAndCast(IUnitComponent& unit, SkillCasterComponent& caster, StatusComponent& status, MovementComponent* movement,
                               Skills::ISkillChooser& chooser, bool frameSkipPassed) {
    // Frames that are not the unit's decision frame end here without touching the chooser.
    if (frameSkipPassed) DefaultUpdateRoutine::ChooseAndCast(unit, caster, status, movement, chooser);
}

void EntityUtil::RunDefaultUpdateRoutine(IUnitComponent& unit, SkillCasterComponent& caster, AttributeComponent& attribute,
                                         StatusComponent& status, MovementComponent* movement, Skills::ISkillChooser& chooser,
                                         bool frameSkipPassed) {
    DefaultUpdateRoutine::Run(unit, caster, attribute, status, movement, chooser, frameSkipPassed);
}

void EntityUtil::RunDefaultUpdateRoutineMultiplayer(IUnitComponent& unit, SkillCasterComponent& caster, AttributeComponent& attribute,
                                                    StatusComponent& status, MovementComponent* movement, Skills::ISkillChooser& chooser,
                                                    bool frameSkipPassed) {
    // A paused unit skips the whole frame: its cooldowns stand still and it makes no choice until
    // the pause ends.
    if (StatusUtil::HasStatus(status, EntityStatus::Paused)) return;
    AttributeUtil::UpdateAttributes(attribute);
    float& timer = MultiplayerLifeRegenTime();
    if (timer >= LifeRegenInterval) {
        AttributeUtil::UpdateLifeRegen(attribute, timer);
        timer = 0.0f;
    } else {
        timer += Platform::Time::deltaTime();
    }
    Skills::SkillUtil::UpdateSkillCasterCooldownsMultiplayer(caster, Skills::SkillUtil::MultiplayerGetCooldownReduction(attribute, unit));
    // The frame skip has just been tested, so true is passed on.
    if (frameSkipPassed) ChooseAndCast(unit, caster, status, movement, chooser, true);
}

namespace {
// The regeneration time lives in a slot of the unit context instead of a plain static, so it
// belongs to that context and starts at zero with it.
struct MultiplayerLifeRegenState final : Util::ContextStates::State {
    static constexpr UnitStateSlot Slot = UnitStateSlot::MultiplayerLifeRegen;
    float Time = 0.0f;
};
}  // namespace

// Returned by reference, because the multiplayer routine advances and resets the stored time
// through it.
float& EntityUtil::MultiplayerLifeRegenTime() { return UnitContext::StateOf<MultiplayerLifeRegenState>().Time; }

// The order matters. The Dead status comes first, so everything called afterwards sees a dead
// unit. The callbacks run before the unit leaves the register, so listeners can still look it up
// there. The unit is used again after each callback, so a listener must not destroy it on the
// spot. World, animation and effects may be null, and their steps are then skipped.
void EntityUtil::RunDeathRoutine(IUnitComponent& unit, AliveEntityComponent& alive, WorldEntityComponent* world, AnimationComponent* animation,
                                 ApplicableEffectComponent* effects, StatusComponent& status) {
    StatusUtil::AddStatus(status, EntityStatus::Dead);
    if (effects != nullptr && IApplicableEffectService::Current != nullptr) IApplicableEffectService::Current->RemoveAllApplicableEffect(*effects);
    if (world != nullptr) World::WorldManager::RemoveEntity(*world);
    if (animation != nullptr) AnimationUtil::PlayAnimationWithDefaultTransition(*animation, alive.DeathAnimationName, 1.0f);
    // The effect needs a position and a scale, so it is left out when the unit has no world
    // transform or nothing presents units.
    if (Platform::GameObject* gfx = alive.DeathGfx.Get(); gfx != nullptr && IUnitPresentation::Current != nullptr && world != nullptr &&
                                                         world->Transform != nullptr) {
        IUnitPresentation::Current->PlayGfxAtPosition(*gfx, world->Transform->Position(), world->Transform->LocalScale());
    }
    unit.GetOnDeathCallback().Call(&unit);
    unit.GetOnLateDeathCallback().Call(&unit);
    UnitRegister::UnregisterEntity(unit);
}

// Looks the parts up and passes them on; one the entity lacks arrives as null and is skipped by
// the overload below.
void EntityUtil::StopEntity(IEntity& entity, std::int32_t options) {
    StopEntity(GetSkillCaster(entity), EntityComponentCast::Get<MovementComponent>(entity, EntityComponentIds::MovementComponent),
               EntityComponentCast::Get<AnimationComponent>(entity, EntityComponentIds::AnimationComponent),
               EntityComponentCast::Get<AliveEntityComponent>(entity, EntityComponentIds::AliveEntityComponent), options);
}

// The options are bits tested one by one, so they can be combined freely: with only Movement set,
// a cast and an animation carry on. A cast is cancelled only while one is under way.
void EntityUtil::StopEntity(SkillCasterComponent* caster, MovementComponent* movement, AnimationComponent* animation,
                            AliveEntityComponent* alive, std::int32_t options) {
    if ((options & StopOption::Skill) != 0 && caster != nullptr && caster->Casting && caster->CurrentSkill != nullptr) {
        caster->CurrentSkill->CancelCast();
    }
    if (movement != nullptr && (options & StopOption::Movement) != 0) MovementUtil::StopMovement(*movement);
    if (animation != nullptr && (options & StopOption::Animation) != 0) AnimationUtil::StopAnimation(*animation, AnimationUtil::DefaultState, 0.0f);
    // Done whatever the options are: even a call with 0 takes the unit off the heal registration.
    if (alive != nullptr) AliveUtil::UnregisterForHeal(*alive);
}

// Divides the effective attack speed, worked out with the unit's status, by the attribute's
// current value: 3 over 2 gives 1.5. A missing attribute or a value of zero gives the neutral 1,
// which also avoids the division by zero.
float EntityUtil::GetAttackSpeedRatio(IEntity& entity) {
    auto* attributes = GetAttribute(entity);
    if (attributes == nullptr || attributes->AttackSpeed == nullptr) return 1.0f;
    const float current = CombatUtil::GetCurrentAttackSpeedMultiplayer(*attributes, GetStatus(entity));
    return attributes->AttackSpeed->CurrentValue == 0.0f ? 1.0f : current / attributes->AttackSpeed->CurrentValue;
}

}  // namespace Corvane::Gameplay::Unit
