/*
 * Takes in units, fixes their movement in the Stationary behaviour and runs the shared default
 * update routine for them from the frame loop. Taking in a unit, by spawn or by AddEntity, fills a
 * pooled wrapper with its component pointers and files it under the entity id; OnUpdate then works
 * from those wrappers alone. RemoveEntity and ReleaseEntity both go through InnerRemove, which
 * resets the unit and lets StopControlling give the wrapper back. The instance, map, pool and
 * skill chooser live in the running context's state, so Setup has to come before a unit is taken
 * in.
 */
#include "units/npc/controllers/StationaryController.h"

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "units/core/Entity.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/npc/controllers/NpcControllerUtil.h"
#include "units/core/movement/MovementUtil.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Npc {

StationaryController::State& StationaryController::S() { return UnitContext::StateOf<State>(); }

using namespace Components;

void StationaryController::Setup() {
    // A repeated Setup goes through a full release before the new instance, map and pool replace
    // the old ones. On the first call there is no instance and Release returns at once.
    Release();
    S()._instance = std::make_unique<StationaryController>();
    S()._skillChooser = std::make_unique<Skills::HighestPrioritySkillChooser>();
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
    S()._unitsById = std::make_unique<Collections::CVCollection<StationaryWrapper*>>(Capacity);
    S()._wrapperPool = NpcControllerUtil::MakeWrapperPool<StationaryWrapper>(Capacity);
    EntityUtil::RegisterEntityController(EntityControllerType::Stationary, S()._instance.get());
}

void StationaryController::Release() {
    if (S()._instance == nullptr) return;
    // Has to come first: letting a unit go uses the map, the wrapper pool and the instance, which
    // are torn down below.
    NpcControllerUtil::ReleaseHeldEntities(*S()._instance, S()._unitsById.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::Stationary, S()._instance.get());
    if (S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._skillChooser.reset();
    // The map holds plain pointers to wrappers that belong to the pool, so it is emptied before
    // the pool is released.
    if (S()._unitsById != nullptr) S()._unitsById->Clear();
    S()._unitsById.reset();
    if (S()._wrapperPool != nullptr) S()._wrapperPool->Release();
    S()._wrapperPool.reset();
    S()._instance.reset();
}

StationaryWrapper* StationaryController::FindWrapper(const IEntity& entity) {
    if (S()._unitsById == nullptr) return nullptr;
    StationaryWrapper* record = S()._unitsById->Item(entity.Id(), nullptr);
    // A matching id is not enough. If the id is filed for another object, the entity counts as not
    // held and the caller gets null.
    return record != nullptr && record->Entity == &entity ? record : nullptr;
}

Entity* StationaryController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) CreateAndInsertWrapper(*entity, options.LootChance);
    return entity;
}

void StationaryController::AddEntity(IEntity& entity) {
    auto* unit = dynamic_cast<Entity*>(&entity);
    if (unit == nullptr) {
        Platform::Debug::LogError("StationaryController.AddEntity: not a unit entity; ignored");
        return;
    }
    CreateAndInsertWrapper(*unit, 0.0f);
}

void StationaryController::CreateAndInsertWrapper(Entity& entity, float lootChance) {
    IUnitComponent* unit = EntityUtil::GetUnit(entity);
    auto* movement = entity.GetEntityComponent<MovementComponent>(EntityComponentIds::MovementComponent);
    if (unit == nullptr) {
        Platform::Debug::LogError("StationaryController: a unit without unit component cannot be taken in");
        return;
    }
    // Looked up before the pool is asked, so a unit that is already held refills its own wrapper
    // instead of using up a second one.
    StationaryWrapper* record = FindWrapper(entity);
    const bool again = record != nullptr;
    if (!again) {
        record = S()._wrapperPool->UseInstance();
        // With no wrapper to be had the unit stays as it was: its loot chance, controller and
        // behaviour are set only further down.
        if (record == nullptr) return;
    }
    record->Entity = &entity;
    record->UnitComponent = unit;
    // Components other than the unit component may be null here. OnUpdate passes over a unit that
    // lacks skill caster, attributes or status, while a missing movement component only skips the
    // behaviour change.
    record->AliveComponent = entity.GetEntityComponent<AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    record->StatusComponent = EntityUtil::GetStatus(entity);
    record->SkillCasterComponent = EntityUtil::GetSkillCaster(entity);
    record->MovementComponent = movement;
    record->Poolable = entity.GetEntityComponent<PoolableComponent>(EntityComponentIds::PoolableComponent);
    record->AttributeComponent = EntityUtil::GetAttribute(entity);
    record->AnimationComponent = entity.GetEntityComponent<AnimationComponent>(EntityComponentIds::AnimationComponent);
    unit->SetLootChance(lootChance);
    S()._unitsById->Add(entity.Id(), record);
    entity.SetEntityController(S()._instance.get());
    // A unit taken in again keeps the behaviour it had before its first take-in.
    if (movement != nullptr) {
        // By the second take-in the behaviour has already been switched to Stationary, so saving
        // it again would overwrite the one that InnerRemove has to restore.
        if (!again) record->PreviousBehaviour = movement->CurrentBehaviour;
        MovementUtil::ChangeBehaviour(*movement, Movement::MovementBehaviour::Stationary);
    }
    EntityUtil::StopEntity(record->SkillCasterComponent, record->MovementComponent, record->AnimationComponent, record->AliveComponent,
                                  StopOption::All);
    // The random offset spreads units that are taken in on the same frame. Taken in at frame 1000
    // with a draw of 7, a unit first comes due at frame 1007.
    record->NextUpdateFrame = GameLoop::GameLoopManager::FrameCount() +
                              static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10));
}

void StationaryController::Stop(IEntity& entity, std::int32_t stopOption) {
    StationaryWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    EntityUtil::StopEntity(record->SkillCasterComponent, record->MovementComponent, record->AnimationComponent, record->AliveComponent,
                                  stopOption);
}

void StationaryController::RemoveEntity(IEntity& entity) { InnerRemove(entity, false); }

// Switches the object off and, unlike RemoveEntity, leaves the movement behaviour as it is.
void StationaryController::ReleaseEntity(IEntity& entity) {
    StationaryWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    if (Platform::GameObject* object = record->Entity->GetGameObject()) object->SetActive(false);
    InnerRemove(entity, true);
}

// Only ends the control: attributes, status, behaviour and the unit's own pool are left alone. The
// id leaves the map before the wrapper is cleared and freed, so the map never points to a wrapper
// the pool may hand out again. A second call finds no wrapper and does nothing.
void StationaryController::StopControlling(IEntity& entity) {
    StationaryWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    S()._unitsById->Remove(entity.Id());
    record->Clear();
    S()._wrapperPool->FreeInstance(record);
    entity.SetEntityController(nullptr);
}

void StationaryController::InnerRemove(IEntity& entity, bool isFromRelease) {
    StationaryWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    // The register entry is removed only if it is this very unit component; another unit filed
    // under the same id stays registered.
    if (UnitRegister::IsSetup() && UnitRegister::Entities().Item(entity.Id(), nullptr) == record->UnitComponent) {
        UnitRegister::UnregisterEntity(*record->UnitComponent);
    }
    if (record->AttributeComponent != nullptr) AttributeUtil::ResetAttributesToOriginal(*record->AttributeComponent);
    if (record->StatusComponent != nullptr) StatusUtil::ResetStatusToOriginal(*record->StatusComponent);
    Unit::Entity* unit = record->Entity;
    if (record->Poolable != nullptr && record->Poolable->Pool != nullptr) record->Poolable->Pool->FreeInstance(unit);
    if (!isFromRelease && record->MovementComponent != nullptr) MovementUtil::ChangeBehaviour(*record->MovementComponent, record->PreviousBehaviour);
    // Comes last because it clears the wrapper, from which the steps above read their components.
    S()._instance->StopControlling(*unit);
}

void StationaryController::OnUpdate() {
    if (S()._unitsById == nullptr || S()._unitsById->Count() == 0) return;
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    S()._unitsById->StartIterator();
    while (S()._unitsById->Next()) {
        StationaryWrapper* record = S()._unitsById->Current();
        if (record->Entity == nullptr || record->UnitComponent == nullptr || record->SkillCasterComponent == nullptr ||
            record->AttributeComponent == nullptr || record->StatusComponent == nullptr) {
            // These four components are passed on by reference below, so a unit without one of
            // them gets no update. Movement is passed as a pointer and may be null.
            continue;
        }
        const bool frameSkipPassed = frame >= record->NextUpdateFrame;
        // Runs on each OnUpdate, not just when the unit is due; the flag tells the routine whether
        // the unit's slot has come.
        EntityUtil::RunDefaultUpdateRoutine(*record->UnitComponent, *record->SkillCasterComponent, *record->AttributeComponent,
                                            *record->StatusComponent, record->MovementComponent, *S()._skillChooser, frameSkipPassed);
        // Counted from the current frame, not from the frame that was due, so a delay is not
        // caught up. Due at 1007 and reached at 1010, the unit is next due at 1040.
        if (frameSkipPassed) record->NextUpdateFrame = frame + DefaultUpdateFrameInterval;
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
