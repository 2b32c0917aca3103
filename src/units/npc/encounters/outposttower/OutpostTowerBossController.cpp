/*
 * Keeps a pooled record for each boss it controls, found by entity id, and moves it through the
 * stages OnTower, Transitioning and OnGround. InnerAdd fills the record and hooks the callbacks; a
 * spawn at the watched point gives the boss its tower, the tower's death starts the jump, and
 * OnUpdate carries the jump until it lands. Removal, release and the end of a death go through
 * InnerRemove to StopControlling, which undoes the take-in before the record returns to the pool.
 * The shared state exists between Setup and Release, so the static callbacks look their record up
 * again instead of holding it.
 */
#include "units/npc/encounters/outposttower/OutpostTowerBossController.h"

#include <algorithm>

#include "core/loop/DeathManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Quaternion.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IAditionalSpawnPoint.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/controllers/NpcControllerUtil.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossUnit.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

// Looked up on every call, so the static methods and callbacks work on the state of whichever
// context is running at that moment.
OutpostTowerBossController::State& OutpostTowerBossController::S() { return UnitContext::StateOf<State>(); }

using namespace Components;

namespace {

constexpr int TableCapacity = 1;
constexpr int PoolWarmUp = 2;

// The spawn point's interface while its object lives.
IAditionalSpawnPoint* LivingSpawnPoint(const OutpostTowerBossWrapper& record) {
    // The interface is a raw pointer and cannot tell that its object is gone; the weak reference
    // stored beside it can, so it is asked first.
    return record.TowerSpawnPointObject.Get() != nullptr ? record.TowerSpawnPoint : nullptr;
}

// The tower's counterpart of the check above: UnitToRegisterDeath counts only while TowerObject
// still gives an object.
IUnitComponent* LivingTower(const OutpostTowerBossWrapper& record) {
    return record.TowerObject.Get() != nullptr ? record.UnitToRegisterDeath : nullptr;
}

}  // namespace

// Releases an earlier setup first, so a repeated call does not leave two controllers registered.
// The actions are stored because Register, IsRegisterd and Unregister must be given the same ones.
// Table, chooser and pool exist before the controller joins the frame loop, since OnUpdate and
// InnerAdd use them.
void OutpostTowerBossController::Setup() {
    Release();
    S()._instance = std::make_unique<OutpostTowerBossController>();
    S()._instances = std::make_unique<Collections::CVCollection<OutpostTowerBossWrapper*>>(TableCapacity);
    S()._onHealthChange = Callbacks::Action<AliveEntityComponent*>(&OutpostTowerBossController::OnHealthChange);
    S()._onDeath = Callbacks::Action<IUnitComponent*>(&OutpostTowerBossController::OnDeath);
    S()._onAnotherEntityDeath = Callbacks::Action<IUnitComponent*>(&OutpostTowerBossController::OnAnotherEntityDeath);
    S()._onDeathEnd = Callbacks::Action<IUnitComponent*>(&OutpostTowerBossController::OnDeathEnd);
    S()._onTakeDamage = Callbacks::Action<AliveEntityComponent*, CombatantComponent*, DamageResult>(&OutpostTowerBossController::OnTakeDamage);
    S()._onAnotherEntitySpawn = Callbacks::Action<IAditionalSpawnPoint*, IEntity*>(&OutpostTowerBossController::OnAnotherEntitySpawn);
    S()._skillChooser = std::make_unique<Skills::HighestPrioritySkillChooser>();
    S()._instancePool = Npc::NpcControllerUtil::MakeWrapperPool<OutpostTowerBossWrapper>(PoolWarmUp);
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
    EntityUtil::RegisterEntityController(EntityControllerType::OutpostTowerBoss, S()._instance.get());
}

// Does nothing without an instance, so a second call is harmless. The order matters: the
// controller leaves the frame loop first, and the bosses still held are let go while the table,
// the pool and the actions exist, because StopControlling needs them. The actions and owners are
// emptied after that, the instance last.
void OutpostTowerBossController::Release() {
    if (S()._instance == nullptr) return;
    if (S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::OutpostTowerBoss, S()._instance.get());
    Npc::NpcControllerUtil::ReleaseHeldEntities(*S()._instance, S()._instances.get(), [](OutpostTowerBossWrapper& record) { return record.Unit; });
    if (S()._instances != nullptr) S()._instances->Clear();
    S()._onHealthChange = {};
    S()._onDeath = {};
    S()._onAnotherEntityDeath = {};
    S()._onDeathEnd = {};
    S()._onTakeDamage = {};
    S()._onAnotherEntitySpawn = {};
    S()._instances.reset();
    S()._skillChooser.reset();
    if (S()._instancePool != nullptr) S()._instancePool->Release();
    S()._instancePool.reset();
    S()._instance.reset();
}

// Finds the record by id and then insists that its Unit is this very object, so an id that leads
// to another entity's record gives null. Without a table, before Setup or after Release, the
// answer is null too, and callers need a single check.
OutpostTowerBossWrapper* OutpostTowerBossController::FindWrapper(const IEntity& entity) {
    if (S()._instances == nullptr) return nullptr;
    OutpostTowerBossWrapper* record = S()._instances->Item(entity.Id(), nullptr);
    return record != nullptr && record->Unit == &entity ? record : nullptr;
}

// A failed spawn returns null and takes nothing in. InnerAdd reports no result, so an entity it
// refuses is still returned to the caller.
Entity* OutpostTowerBossController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) InnerAdd(*entity, options);
    return entity;
}

void OutpostTowerBossController::AddEntity(IEntity& entity) {
    auto* unit = dynamic_cast<Entity*>(&entity);
    if (unit == nullptr) {
        Platform::Debug::LogError("OutpostTowerBossController.AddEntity: not a unit entity; ignored");
        return;
    }
    InnerAdd(*unit, SpawnEntityOption{});
}

// Takes a boss under control: checks its parts, fills a pooled record, sets up the tower watch and
// the waypoints, then hooks the handlers and enters the level. The check comes before the first
// change, so a refused entity is left as it came.
void OutpostTowerBossController::InnerAdd(Entity& entity, const SpawnEntityOption& options) {
    auto* boss = dynamic_cast<OutpostTowerBossUnit*>(&entity);
    auto* alive = entity.GetEntityComponent<AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    IUnitComponent* unit = EntityUtil::GetUnit(entity);
    if (boss == nullptr || alive == nullptr || unit == nullptr) {
        Platform::Debug::LogError("OutpostTowerBossController: only an outpost tower boss with alive and unit components can be taken in");
        return;
    }
    // A boss taken in a second time starts afresh, back on its tower.
    if (FindWrapper(entity) != nullptr) S()._instance->StopControlling(entity);
    OutpostTowerBossWrapper* record = S()._instancePool->UseInstance();
    if (record == nullptr) return;
    record->Unit = boss;
    record->CurrentState = OutpostTowerBossStates::OnTower;
    // The current frame as the due frame lets the boss choose a skill at once instead of waiting
    // out a full interval.
    record->NextUpdateFrame = GameLoop::GameLoopManager::FrameCount();
    Npc::NpcControllerUtil::LookUpParts(entity, *alive, *unit, *record);
    // The record must be in the table before the spawn point is handled, because
    // OnAnotherEntitySpawn, which may be called directly below, finds its bosses by walking the
    // table.
    S()._instances->Add(entity.Id(), record);

    // Only the first extra spawn point counts. With an empty list, a reference that gives null, or
    // a component without the interface, the boss is still taken in but has no tower whose death
    // could start its jump.
    const auto& references = options.AditionalReferences;
    Platform::Component* pointObject = references.AditionalSpawnPoints.empty() ? nullptr : references.AditionalSpawnPoints.front().Get();
    if (auto* spawnPoint = dynamic_cast<IAditionalSpawnPoint*>(pointObject)) {
        record->TowerSpawnPoint = spawnPoint;
        record->TowerSpawnPointObject = pointObject;
        if (spawnPoint->AditionalSpawnedEntities().empty()) {
            // One listener per spawn point, however many bosses watch it.
            if (!spawnPoint->OnAditionalSpawn().IsRegisterd(S()._onAnotherEntitySpawn)) spawnPoint->OnAditionalSpawn().Register(S()._onAnotherEntitySpawn);
        } else {
            // The tower was spawned before this boss could listen, so the handler is called by
            // hand with the first spawned entity. Bosses that took their tower earlier no longer
            // name the spawn point and are not touched.
            OnAnotherEntitySpawn(spawnPoint, spawnPoint->AditionalSpawnedEntities().front());
        }
    }
    if (!references.AditionalObjects.empty()) {
        if (Platform::GameObject* holder = references.AditionalObjects.front().Get()) boss->WaypointComponent.WaypointHolder = &holder->GetTransform();
    }

    // PartsOf reads the record, so it has to follow LookUpParts. Handlers and controller are in
    // place before EnterLevel, so the boss is fully wired when it joins the level.
    const Npc::NpcControllerUtil::UnitParts parts = Npc::NpcControllerUtil::PartsOf(*record);
    Npc::NpcControllerUtil::RegisterHandlers(parts, S()._onHealthChange, S()._onTakeDamage, S()._onDeath);
    entity.SetEntityController(S()._instance.get());
    Npc::NpcControllerUtil::Stop(parts, StopOption::All);
    Npc::NpcControllerUtil::EnterLevel(parts);
}

// Makes the spawned unit the tower of the bosses waiting on this point. The listener comes off
// straight away, so later spawns of the same point do not replace the tower. The unit is made
// damageable because its death is what starts the jump.
void OutpostTowerBossController::OnAnotherEntitySpawn(IAditionalSpawnPoint* spawnPoint, IEntity* entity) {
    if (spawnPoint == nullptr || entity == nullptr) return;
    spawnPoint->OnAditionalSpawn().Unregister(S()._onAnotherEntitySpawn);
    if (S()._instances == nullptr) return;
    IUnitComponent* tower = EntityUtil::GetUnit(*entity);
    if (tower == nullptr) return;
    entity->AddFlag(EntityContraint::CanTakeDamage);
    // Several bosses may share one tower; the check keeps a single listener on it, and
    // OnAnotherEntityDeath then serves them together.
    if (!tower->GetOnDeathCallback().IsRegisterd(S()._onAnotherEntityDeath)) tower->GetOnDeathCallback().Register(S()._onAnotherEntityDeath);
    // Only the bosses watching this spawn point take this tower. (No iterator walk here: this may run
    // inside one, which a second walk would cut short.)
    S()._instances->ExecuteOnAll([&](OutpostTowerBossWrapper* record) {
        if (record->Unit == nullptr || record->TowerSpawnPoint != spawnPoint) return;
        record->UnitToRegisterDeath = tower;
        record->TowerObject = dynamic_cast<Platform::Component*>(entity);
        // The id is kept beside the pointer so that towers can be compared by number, without
        // following a pointer whose object may be gone.
        record->TowerId = entity->Id();
        // The wait is over: with the spawn point cleared, this boss no longer counts as one that
        // needs the spawn listener when ForgetWatches checks the others.
        record->TowerSpawnPoint = nullptr;
        record->TowerSpawnPointObject.Reset();
    });
}

// Sends the bosses that took this tower into their jump. A boss lets go of the tower before its
// stage changes, so the same death cannot start its jump twice.
void OutpostTowerBossController::OnAnotherEntityDeath(IUnitComponent* unit) {
    if (unit == nullptr) return;
    unit->GetOnDeathCallback().Unregister(S()._onAnotherEntityDeath);
    if (S()._instances == nullptr || unit->Entity() == nullptr) return;
    const int32_t towerId = unit->Entity()->Id();
    S()._instances->ExecuteOnAll([&](OutpostTowerBossWrapper* record) {
        // TowerId keeps its number after the tower is let go, so UnitToRegisterDeath decides
        // whether the boss still has a tower and the id only says which one.
        if (record->Unit == nullptr || record->UnitToRegisterDeath == nullptr || record->TowerId != towerId) return;
        record->UnitToRegisterDeath = nullptr;
        record->TowerObject.Reset();
        ChangeStage(*record, OutpostTowerBossStates::Transitioning);
    });
}

// Does the entry work of a stage. The stop comes first, for each stage, so that it cannot undo
// what the new stage starts below. The jump itself is carried on by UpdateTransition, which calls
// back here to land.
void OutpostTowerBossController::ChangeStage(OutpostTowerBossWrapper& record, OutpostTowerBossStates state) {
    OutpostTowerBossUnit* boss = record.Unit;
    if (boss == nullptr) return;
    InnerStop(record, StopOption::All);
    switch (state) {
        case OutpostTowerBossStates::OnGround: {
            record.CurrentState = OutpostTowerBossStates::OnGround;
            // Saved before the two flags below are added, and not again once the landing skills
            // are in. A later save would take the added flags for the boss's own, and
            // RemoveLandingSkills would then leave them on.
            if (!record.LandingSkillsAdded) record.FlagsBeforeLanding = boss->Flags();
            boss->AddFlag(EntityContraint::CanTakeKnockback);
            boss->AddFlag(EntityContraint::CanBePulled);
            // LandingSkillsAdded keeps a repeated landing from adding the skills twice. The loop
            // goes by reference because RemoveLandingSkills later hands the same member objects
            // back for removal.
            if (record.SkillCasterComponent != nullptr && !record.LandingSkillsAdded) {
                for (auto& attack : boss->SeekerAttack) Skills::SkillUtil::AddDynamicSkillToCaster(*record.SkillCasterComponent, attack);
                Skills::SkillUtil::AddDynamicSkillToCaster(*record.SkillCasterComponent, boss->WaypointComponent);
                record.LandingSkillsAdded = true;
            }
            break;
        }
        case OutpostTowerBossStates::Transitioning: {
            record.CurrentState = OutpostTowerBossStates::Transitioning;
            if (record.AnimationComponent != nullptr) {
                AnimationUtil::PlayAnimationWithDefaultTransition(*record.AnimationComponent, boss->TransitionAnimation, 1.0f);
            }
            Platform::Transform* transform = boss->GetTransform();
            // Both ends of the jump and its start time are fixed here once, so UpdateTransition
            // can work out the position from the clock alone and a long frame does not change the
            // path.
            record.TransitionStartPos = transform->Position();
            // Around the world origin, not around the boss: the tower stands anywhere.
            record.TransitionTargetPos =
                Movement::PathfindUtil::GetNearstPosition(Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(boss->JumpDownRange));
            // Height is left out so the boss turns level instead of tilting down: from (0, 10, 0)
            // to (3, 0, 4) the facing is (3, 0, 4).
            const Platform::Vector3 facing{record.TransitionTargetPos.x - record.TransitionStartPos.x, 0.0f,
                                           record.TransitionTargetPos.z - record.TransitionStartPos.z};
            // A target straight below gives a zero facing, which names no direction; the boss then
            // keeps its rotation.
            if (facing.sqrMagnitude() > 0.0f) transform->SetRotation(Platform::Quaternion::LookRotation(facing));
            record.TransitionStartTime = Platform::Time::time();
            break;
        }
        // Changes the stage mark alone; the boss is not moved to another place.
        case OutpostTowerBossStates::OnTower: record.CurrentState = OutpostTowerBossStates::OnTower; break;
    }
}

// Places the boss by elapsed time. With a TransitionTime of 2 and a start at 10, time 10.5 gives t
// = 0.25, a quarter of the way; time 12.3 gives 1.15, clamped to 1, so the boss stands exactly on
// the target. The position is set before the stage changes, so the ground stage begins at the
// landing point.
void OutpostTowerBossController::UpdateTransition(OutpostTowerBossWrapper& record) {
    const float duration = record.Unit->TransitionTime;
    // A jump of no duration lands at once (the division would give no number).
    const float t = duration > 0.0f ? std::clamp((Platform::Time::time() - record.TransitionStartTime) / duration, 0.0f, 1.0f) : 1.0f;
    record.Unit->GetTransform()->SetPosition(Platform::Vector3::Lerp(record.TransitionStartPos, record.TransitionTargetPos, t));
    if (t >= 1.0f) ChangeStage(record, OutpostTowerBossStates::OnGround);
}

void OutpostTowerBossController::OnUpdate() {
    if (S()._instances == nullptr || S()._instances->Count() == 0) return;
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    S()._instances->StartIterator();
    while (S()._instances->Next()) {
        OutpostTowerBossWrapper* record = S()._instances->Current();
        // A record freed earlier in this walk (its boss released) is skipped.
        if (record->Unit == nullptr) continue;
        if (record->CurrentState == OutpostTowerBossStates::Transitioning) {
            // The rest of the frame is skipped even when this call lands the boss, so its first
            // skill choice on the ground waits for a later frame.
            UpdateTransition(*record);
            continue;
        }
        // The due frame is kept per record and starts at the take-in: bosses taken in on frames
        // 100 and 110 are first due on 100 and 110, not together.
        Npc::NpcControllerUtil::RunFrame(Npc::NpcControllerUtil::PartsOf(*record), *S()._skillChooser, frame, record->NextUpdateFrame,
                                         DefaultUpdateFrameInterval);
    }
}

void OutpostTowerBossController::InnerStop(OutpostTowerBossWrapper& record, std::int32_t options) {
    Npc::NpcControllerUtil::Stop(Npc::NpcControllerUtil::PartsOf(record), options);
}

void OutpostTowerBossController::Stop(IEntity& entity, std::int32_t stopOption) {
    if (OutpostTowerBossWrapper* record = FindWrapper(entity)) InnerStop(*record, stopOption);
}

// Takes the boss off the world grid directly and then frees it; ReleaseEntity goes through
// LeaveLevel instead. An entity not held here is ignored.
void OutpostTowerBossController::RemoveEntity(IEntity& entity) {
    OutpostTowerBossWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    if (record->WorldEntityComponent != nullptr) World::WorldManager::RemoveEntity(*record->WorldEntityComponent);
    InnerRemove(entity);
}

// Takes off the three handlers InnerAdd hooked, so it needs the same actions and a record whose
// parts are still filled in.
void OutpostTowerBossController::UnregisterHandlers(OutpostTowerBossWrapper& record) {
    Npc::NpcControllerUtil::UnregisterHandlers(Npc::NpcControllerUtil::PartsOf(record), S()._onHealthChange, S()._onTakeDamage, S()._onDeath);
}

// Ends this boss's watch on its spawn point and tower. If bosses A and B wait on one point and A
// leaves, the walk finds B and the listener stays; when B leaves too, nobody is found and it comes
// off.
void OutpostTowerBossController::ForgetWatches(OutpostTowerBossWrapper& record) {
    // Read before the record is cleared, since the helpers need the weak references to tell a
    // living object from a destroyed one.
    IAditionalSpawnPoint* spawnPoint = LivingSpawnPoint(record);
    IUnitComponent* tower = LivingTower(record);
    const int32_t towerId = record.TowerId;
    record.TowerSpawnPoint = nullptr;
    record.TowerSpawnPointObject.Reset();
    record.UnitToRegisterDeath = nullptr;
    record.TowerObject.Reset();
    // The shared listeners stay while another boss still needs them. (This runs inside the walks of
    // Release and of the frame: a second iterator walk would cut them short.)
    S()._instances->ExecuteOnAll([&](const OutpostTowerBossWrapper* other) {
        if (other == &record || other->Unit == nullptr) return;
        // Setting the local pointer to null marks the listener as still needed, which makes the
        // removal after the walk skip it.
        if (spawnPoint != nullptr && other->TowerSpawnPoint == spawnPoint) spawnPoint = nullptr;
        if (tower != nullptr && other->UnitToRegisterDeath != nullptr && other->TowerId == towerId) tower = nullptr;
    });
    if (spawnPoint != nullptr) spawnPoint->OnAditionalSpawn().Unregister(S()._onAnotherEntitySpawn);
    if (tower != nullptr) tower->GetOnDeathCallback().Unregister(S()._onAnotherEntityDeath);
}

// Undoes the landing. With the mark cleared, the next landing saves the flags and adds the skills
// afresh; a boss that never gained them is left as it is.
void OutpostTowerBossController::RemoveLandingSkills(OutpostTowerBossWrapper& record) {
    if (!record.LandingSkillsAdded) return;
    record.LandingSkillsAdded = false;
    OutpostTowerBossUnit* boss = record.Unit;
    if (record.SkillCasterComponent != nullptr) {
        Skills::SkillUtil::RemoveSkillFromCaster(*record.SkillCasterComponent, boss->WaypointComponent);
        for (auto& attack : boss->SeekerAttack) Skills::SkillUtil::RemoveSkillFromCaster(*record.SkillCasterComponent, attack);
    }
    // Puts the saved flags back and keeps those gained since, except the two from the landing.
    // Were knockback 1, pulled 2 and some other flag 4, then saved flags 2 and present flags 7
    // give 2 | (7 & ~3) = 6: pulled was there before and stays, knockback goes, the other flag
    // stays.
    boss->SetFlags(record.FlagsBeforeLanding | (boss->Flags() & ~(EntityContraint::CanTakeKnockback | EntityContraint::CanBePulled)));
}

// Ends control without taking the boss out of the world. Handlers, watches and landing skills are
// undone while the record is still filled, so Clear comes after them. The record leaves the table
// before it returns to the pool, so FindWrapper cannot reach a record that is free or already
// serves another boss.
void OutpostTowerBossController::StopControlling(IEntity& entity) {
    OutpostTowerBossWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    UnregisterHandlers(*record);
    ForgetWatches(*record);
    RemoveLandingSkills(*record);
    S()._instances->Remove(entity.Id());
    entity.SetEntityController(nullptr);
    record->Clear();
    S()._instancePool->FreeInstance(record);
}

// LeaveLevel comes before InnerRemove because it works on the parts in the record, which
// InnerRemove gives back to the pool.
void OutpostTowerBossController::ReleaseEntity(IEntity& entity) {
    OutpostTowerBossWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    // A living boss released must not stay findable on the grid nor counted among the level's units.
    Npc::NpcControllerUtil::LeaveLevel(*record->Unit, Npc::NpcControllerUtil::PartsOf(*record));
    InnerRemove(entity);
}

void OutpostTowerBossController::InnerRemove(IEntity& entity) {
    OutpostTowerBossWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    // Copied out of the record because StopControlling empties the record while it still works on
    // the unit.
    Unit::Entity* unit = record->Unit;
    Npc::NpcControllerUtil::ResetAndFree(*unit, Npc::NpcControllerUtil::PartsOf(*record));
    S()._instance->StopControlling(*unit);
}

// The event carries just the component, so the record is found again through its entity; an event
// for a boss no longer held ends here.
void OutpostTowerBossController::OnHealthChange(AliveEntityComponent* alive) {
    if (alive == nullptr || alive->Entity() == nullptr) return;
    OutpostTowerBossWrapper* record = FindWrapper(*alive->Entity());
    if (record == nullptr) return;
    Npc::NpcControllerUtil::OnHealthChanged(*record->Unit, Npc::NpcControllerUtil::PartsOf(*record), S()._onHealthChange, S()._onTakeDamage);
}

// The attacker and the damage result play no part; the sound needs only the unit hit and, for its
// place, the world component.
void OutpostTowerBossController::OnTakeDamage(AliveEntityComponent* alive, CombatantComponent*, DamageResult) {
    if (alive == nullptr || alive->Entity() == nullptr) return;
    OutpostTowerBossWrapper* record = FindWrapper(*alive->Entity());
    if (record == nullptr || record->WorldEntityComponent == nullptr) return;
    Npc::NpcControllerUtil::PlayTakeHitSound(*alive, record->WorldEntityComponent->Transform);
}

// Takes itself off first, so one death starts one corpse phase. The record stays in the table
// while the corpse lies and is given back in OnDeathEnd.
void OutpostTowerBossController::OnDeath(IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    unit->GetOnDeathCallback().Unregister(S()._onDeath);
    OutpostTowerBossWrapper* record = FindWrapper(*unit->Entity());
    if (record == nullptr) return;
    Tasks::DeathManager::StartDeath(unit, record->Unit->GetTransform(), &OutpostTowerBossController::OnDeathEnd);
}

void OutpostTowerBossController::OnDeathEnd(IUnitComponent* unit) {
    // The controller may have been released, or the boss have left it, while the corpse lay.
    if (S()._instance == nullptr || unit == nullptr || unit->Entity() == nullptr) return;
    // Looked up anew because the death was started with the unit, not the record, which may serve
    // another boss by now.
    OutpostTowerBossWrapper* record = FindWrapper(*unit->Entity());
    if (record == nullptr) return;
    // A boss that no longer counts as a corpse is left alone, so the end of an old death does not
    // remove it.
    if (!Npc::NpcControllerUtil::CorpseStillDead(Npc::NpcControllerUtil::PartsOf(*record))) return;
    InnerRemove(*unit->Entity());
}

}  // namespace Corvane::Gameplay::Unit::Encounters
