#include "units/npc/controllers/BasicUnitController.h"

#include "core/loop/DeathManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/SoundComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/controllers/NpcControllerUtil.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Npc {

BasicUnitController::State& BasicUnitController::S() { return UnitContext::StateOf<State>(); }

using namespace Components;

void BasicUnitController::Setup() {
    Release();
    S()._instance = std::make_unique<BasicUnitController>();
    S()._skillChooser = std::make_unique<Skills::HighestPrioritySkillChooser>();
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
    S()._basicUnitsById = std::make_unique<Collections::CVCollection<BasicUnitWrapper*>>(Capacity);
    S()._onDeathEnd = Callbacks::Action<IUnitComponent*>(&BasicUnitController::OnDeathEnd);
    S()._onHealthChange = Callbacks::Action<AliveEntityComponent*>(&BasicUnitController::OnHealthChanged);
    S()._onTakeDamage = Callbacks::Action<AliveEntityComponent*, CombatantComponent*, DamageResult>(&BasicUnitController::OnTakeDamage);
    S()._onDeath = Callbacks::Action<IUnitComponent*>(&BasicUnitController::OnDeath);
    S()._wrapperPool = NpcControllerUtil::MakeWrapperPool<BasicUnitWrapper>(Capacity);
    EntityUtil::RegisterEntityController(EntityControllerType::BasicUnitController, S()._instance.get());
}

void BasicUnitController::Release() {
    if (S()._instance == nullptr) return;
    NpcControllerUtil::ReleaseHeldEntities(*S()._instance, S()._basicUnitsById.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::BasicUnitController, S()._instance.get());
    if (S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._skillChooser.reset();
    if (S()._basicUnitsById != nullptr) S()._basicUnitsById->Clear();
    S()._basicUnitsById.reset();
    S()._onDeathEnd = {};
    S()._onHealthChange = {};
    S()._onTakeDamage = {};
    S()._onDeath = {};
    if (S()._wrapperPool != nullptr) S()._wrapperPool->Release();
    S()._wrapperPool.reset();
    S()._instance.reset();
}

BasicUnitWrapper* BasicUnitController::FindWrapper(const IEntity& entity) {
    if (S()._basicUnitsById == nullptr) return nullptr;
    BasicUnitWrapper* record = S()._basicUnitsById->Item(entity.Id(), nullptr);
    return record != nullptr && record->Entity == &entity ? record : nullptr;
}

Entity* BasicUnitController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) CreateAndInserWrapper(*entity);
    return entity;
}

void BasicUnitController::AddEntity(IEntity& entity) {
    auto* unit = dynamic_cast<Entity*>(&entity);
    if (unit == nullptr) {
        Platform::Debug::LogError("BasicUnitController.AddEntity: not a unit entity; ignored");
        return;
    }
    CreateAndInserWrapper(*unit);
}

void BasicUnitController::CreateAndInserWrapper(Entity& entity) {
    auto* alive = entity.GetEntityComponent<AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    auto* unit = EntityUtil::GetUnit(entity);
    if (alive == nullptr || unit == nullptr) {
        Platform::Debug::LogError("BasicUnitController: a unit without alive or unit component cannot be taken in");
        return;
    }
    // A unit taken in a second time keeps its one record; its handlers come off first so that they
    // are never registered twice.
    BasicUnitWrapper* record = FindWrapper(entity);
    if (record != nullptr) {
        UnregisterHandlers(*record);
        record->GiveBack();
    } else {
        record = S()._wrapperPool->UseInstance();
        if (record == nullptr) return;
    }
    record->Entity = &entity;
    NpcControllerUtil::LookUpParts(entity, *alive, *unit, *record);
    record->Walked = record->UnitComponent != nullptr && record->SkillCasterComponent != nullptr && record->AttributeComponent != nullptr &&
                     record->StatusComponent != nullptr;
    // The walk reads the unit's walk marks in the record from its first frame on.
    if (record->Walked) record->BorrowMarks();
    record->CombatantComponent = entity.GetEntityComponent<CombatantComponent>(EntityComponentIds::CombatantComponent);
    record->SoundComponent = entity.GetEntityComponent<SoundComponent>(EntityComponentIds::SoundComponent);
    const NpcControllerUtil::UnitParts parts = NpcControllerUtil::PartsOf(*record);
    NpcControllerUtil::RegisterHandlers(parts, S()._onHealthChange, S()._onTakeDamage, S()._onDeath);
    S()._basicUnitsById->Add(entity.Id(), record);
    entity.SetEntityController(S()._instance.get());
    // Stopped before the first choice is drawn, as the unit always was.
    NpcControllerUtil::Stop(parts, StopOption::All);
    record->NextUpdateFrame = GameLoop::GameLoopManager::FrameCount() +
                              static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10));
    NpcControllerUtil::EnterLevel(parts);
}

void BasicUnitController::UnregisterHandlers(BasicUnitWrapper& record) {
    NpcControllerUtil::UnregisterHandlers(NpcControllerUtil::PartsOf(record), S()._onHealthChange, S()._onTakeDamage, S()._onDeath);
}

void BasicUnitController::InnerStop(BasicUnitWrapper& record, std::int32_t options) {
    NpcControllerUtil::Stop(NpcControllerUtil::PartsOf(record), options);
}

void BasicUnitController::Stop(IEntity& entity, std::int32_t stopOption) {
    if (BasicUnitWrapper* record = FindWrapper(entity)) InnerStop(*record, stopOption);
}

void BasicUnitController::RemoveEntity(IEntity& entity) {
    BasicUnitWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    if (record->WorldEntityComponent != nullptr) World::WorldManager::RemoveEntity(*record->WorldEntityComponent);
    InnerRemove(entity);
}

void BasicUnitController::StopControlling(IEntity& entity) {
    BasicUnitWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    // The handlers leave with the unit: a unit handed to another controller must not reach this one.
    UnregisterHandlers(*record);
    S()._basicUnitsById->Remove(entity.Id());
    record->ClearWrapper();
    S()._wrapperPool->FreeInstance(record);
    entity.SetEntityController(nullptr);
}

void BasicUnitController::ReleaseEntity(IEntity& entity) {
    BasicUnitWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    // A living unit released (its level ends, it is destroyed) must not stay findable on the grid nor
    // counted among the level's units.
    NpcControllerUtil::LeaveLevel(*record->Entity, NpcControllerUtil::PartsOf(*record));
    InnerRemove(entity);
}

void BasicUnitController::InnerRemove(IEntity& entity) {
    BasicUnitWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    Unit::Entity* unit = record->Entity;
    NpcControllerUtil::ResetAndFree(*unit, NpcControllerUtil::PartsOf(*record));
    S()._instance->StopControlling(*unit);
}

void BasicUnitController::OnUpdate() {
    // The state is looked up once, as the fight keeps it for the whole frame; its collection and
    // chooser are read again for every unit: a unit's frame may release the controller.
    State& state = S();
    if (state._basicUnitsById == nullptr || state._basicUnitsById->Count() == 0) return;
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    state._basicUnitsById->StartIterator();
    while (state._basicUnitsById != nullptr && state._skillChooser != nullptr) {
        auto& units = *state._basicUnitsById;
        if (!units.Next()) break;
        BasicUnitWrapper* record = units.Current();
        NpcControllerUtil::PrefetchAhead(units, frame);
        // A record freed earlier in this walk (its unit released) is skipped by its frame.
        NpcControllerUtil::RunRecordFrame(*record, *state._skillChooser, frame, DefaultUpdateFrameInterval);
    }
}

void BasicUnitController::OnHealthChanged(AliveEntityComponent* alive) {
    if (alive == nullptr || alive->Entity() == nullptr) return;
    // A living unit's change asks only whether it wants healing, of the very component that told it:
    // the handler is on a unit's component only while this controller holds the unit (it comes off
    // as the unit leaves), so the record need not be looked up for it.
    if (alive->Health.CurrentValue > 0.0f) {
        AliveUtil::RegisterToHealIfNeeded(*alive);
        return;
    }
    BasicUnitWrapper* record = FindWrapper(*alive->Entity());
    if (record == nullptr) return;
    NpcControllerUtil::OnHealthChanged(*record->Entity, NpcControllerUtil::PartsOf(*record), S()._onHealthChange, S()._onTakeDamage);
}

void BasicUnitController::OnTakeDamage(AliveEntityComponent* alive, CombatantComponent*, DamageResult) {
    if (alive == nullptr || alive->Entity() == nullptr) return;
    BasicUnitWrapper* record = FindWrapper(*alive->Entity());
    if (record == nullptr || record->WorldEntityComponent == nullptr) return;
    NpcControllerUtil::PlayTakeHitSound(*alive, record->WorldEntityComponent->Transform);
}

void BasicUnitController::OnDeath(IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    unit->GetOnDeathCallback().Unregister(S()._onDeath);
    BasicUnitWrapper* record = FindWrapper(*unit->Entity());
    if (record == nullptr) return;
    Platform::Transform* transform = record->WorldEntityComponent != nullptr ? record->WorldEntityComponent->Transform : nullptr;
    Tasks::DeathManager::StartDeath(unit, transform, &BasicUnitController::OnDeathEnd);
}

void BasicUnitController::OnDeathEnd(IUnitComponent* unit) {
    // The controller may have been released, or the unit have left it, while the corpse lay.
    if (S()._instance == nullptr || unit == nullptr || unit->Entity() == nullptr) return;
    BasicUnitWrapper* record = FindWrapper(*unit->Entity());
    if (record == nullptr) return;
    // A unit back in play (released and spawned again meanwhile) is not the corpse that ended.
    if (!NpcControllerUtil::CorpseStillDead(NpcControllerUtil::PartsOf(*record))) return;
    InnerRemove(*unit->Entity());
}

}  // namespace Corvane::Gameplay::Unit::Npc
