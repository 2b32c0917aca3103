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

namespace Corvane::Gameplay::Unit::Npc {

using namespace Components;

void BasicUnitController::Setup() {
    Release();
    _instance = std::make_unique<BasicUnitController>();
    _skillChooser = std::make_unique<Skills::HighestPrioritySkillChooser>();
    GameLoop::GameLoopManager::RegisterUpdate(_instance.get());
    _basicUnitsById = std::make_unique<Collections::CVCollection<BasicUnitWrapper*>>(Capacity);
    _onDeathEnd = Callbacks::Action<IUnitComponent*>(&BasicUnitController::OnDeathEnd);
    _onHealthChange = Callbacks::Action<AliveEntityComponent*>(&BasicUnitController::OnHealthChanged);
    _onTakeDamage = Callbacks::Action<AliveEntityComponent*, CombatantComponent*, DamageResult>(&BasicUnitController::OnTakeDamage);
    _onDeath = Callbacks::Action<IUnitComponent*>(&BasicUnitController::OnDeath);
    _wrapperPool = NpcControllerUtil::MakeWrapperPool<BasicUnitWrapper>(Capacity);
    EntityUtil::RegisterEntityController(EntityControllerType::BasicUnitController, _instance.get());
}

void BasicUnitController::Release() {
    if (_instance == nullptr) return;
    NpcControllerUtil::ReleaseHeldEntities(*_instance, _basicUnitsById.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::BasicUnitController, _instance.get());
    if (_instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(_instance.get());
    _skillChooser.reset();
    if (_basicUnitsById != nullptr) _basicUnitsById->Clear();
    _basicUnitsById.reset();
    _onDeathEnd = {};
    _onHealthChange = {};
    _onTakeDamage = {};
    _onDeath = {};
    if (_wrapperPool != nullptr) _wrapperPool->Release();
    _wrapperPool.reset();
    _instance.reset();
}

BasicUnitWrapper* BasicUnitController::FindWrapper(const IEntity& entity) {
    if (_basicUnitsById == nullptr) return nullptr;
    BasicUnitWrapper* record = _basicUnitsById->Item(entity.Id(), nullptr);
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
    } else {
        record = _wrapperPool->UseInstance();
        if (record == nullptr) return;
    }
    record->Entity = &entity;
    record->AliveComponent = alive;
    record->StatusComponent = EntityUtil::GetStatus(entity);
    record->SkillCasterComponent = EntityUtil::GetSkillCaster(entity);
    record->MovementComponent = entity.GetEntityComponent<MovementComponent>(EntityComponentIds::MovementComponent);
    record->WorldEntityComponent = EntityUtil::GetWorld(entity);
    record->AnimationComponent = entity.GetEntityComponent<AnimationComponent>(EntityComponentIds::AnimationComponent);
    record->UnitComponent = unit;
    record->AttributeComponent = EntityUtil::GetAttribute(entity);
    record->ApplicableEffectComponent = EntityUtil::GetApplicableEffect(entity);
    record->CombatantComponent = entity.GetEntityComponent<CombatantComponent>(EntityComponentIds::CombatantComponent);
    record->SoundComponent = entity.GetEntityComponent<SoundComponent>(EntityComponentIds::SoundComponent);
    record->Poolable = entity.GetEntityComponent<PoolableComponent>(EntityComponentIds::PoolableComponent);

    alive->OnHealthChange.Register(_onHealthChange);
    alive->OnTakeDamage.Register(_onTakeDamage);
    unit->GetOnDeathCallback().Register(_onDeath);
    _basicUnitsById->Add(entity.Id(), record);
    entity.SetEntityController(_instance.get());
    InnerStop(*record, StopOption::All);
    record->NextUpdateFrame = GameLoop::GameLoopManager::FrameCount() +
                              static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10));
    if (record->WorldEntityComponent != nullptr && record->WorldEntityComponent->Transform != nullptr) {
        Platform::GameObject* object = record->WorldEntityComponent->Transform->GetGameObject();
        if (object != nullptr && !object->ActiveSelf()) object->SetActive(true);
    }
    if (record->WorldEntityComponent != nullptr) World::WorldManager::AddEntity(*record->WorldEntityComponent);
}

void BasicUnitController::UnregisterHandlers(BasicUnitWrapper& record) {
    if (record.AliveComponent != nullptr) {
        record.AliveComponent->OnHealthChange.Unregister(_onHealthChange);
        record.AliveComponent->OnTakeDamage.Unregister(_onTakeDamage);
    }
    if (record.UnitComponent != nullptr) record.UnitComponent->GetOnDeathCallback().Unregister(_onDeath);
}

void BasicUnitController::InnerStop(BasicUnitWrapper& record, std::int32_t options) {
    EntityUtil::StopEntity(record.SkillCasterComponent, record.MovementComponent, record.AnimationComponent, record.AliveComponent,
                                  options);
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
    _basicUnitsById->Remove(entity.Id());
    record->Clear();
    _wrapperPool->FreeInstance(record);
    entity.SetEntityController(nullptr);
}

void BasicUnitController::ReleaseEntity(IEntity& entity) {
    BasicUnitWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    if (Platform::GameObject* object = record->Entity->GetGameObject()) object->SetActive(false);
    // A living unit released (its level ends, it is destroyed) must not stay findable on the grid nor
    // counted among the level's units; a dead one has left both already.
    const bool dead = record->StatusComponent != nullptr && AliveUtil::IsDead(*record->StatusComponent);
    if (!dead) {
        if (record->WorldEntityComponent != nullptr) World::WorldManager::RemoveEntity(*record->WorldEntityComponent);
        if (UnitRegister::IsSetup() && UnitRegister::Entities().Item(entity.Id(), nullptr) == record->UnitComponent) {
            UnitRegister::UnregisterEntity(*record->UnitComponent);
        }
    }
    InnerRemove(entity);
}

void BasicUnitController::InnerRemove(IEntity& entity) {
    BasicUnitWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    if (record->AttributeComponent != nullptr) AttributeUtil::ResetAttributesToOriginal(*record->AttributeComponent);
    if (record->StatusComponent != nullptr) StatusUtil::ResetStatusToOriginal(*record->StatusComponent);
    Unit::Entity* unit = record->Entity;
    if (record->Poolable != nullptr && record->Poolable->Pool != nullptr) record->Poolable->Pool->FreeInstance(unit);
    _instance->StopControlling(*unit);
}

void BasicUnitController::OnUpdate() {
    if (_basicUnitsById == nullptr || _basicUnitsById->Count() == 0) return;
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    _basicUnitsById->StartIterator();
    while (_basicUnitsById->Next()) {
        BasicUnitWrapper* record = _basicUnitsById->Current();
        // A record freed earlier in this walk (its unit released) is skipped.
        if (record->Entity == nullptr || record->UnitComponent == nullptr || record->SkillCasterComponent == nullptr ||
            record->AttributeComponent == nullptr || record->StatusComponent == nullptr) {
            continue;
        }
        const bool frameSkipPassed = frame >= record->NextUpdateFrame;
        EntityUtil::RunDefaultUpdateRoutine(*record->UnitComponent, *record->SkillCasterComponent, *record->AttributeComponent,
                                            *record->StatusComponent, record->MovementComponent, *_skillChooser, frameSkipPassed);
        if (frameSkipPassed) record->NextUpdateFrame = frame + DefaultUpdateFrameInterval;
    }
}

void BasicUnitController::OnHealthChanged(AliveEntityComponent* alive) {
    if (alive == nullptr || alive->Entity() == nullptr) return;
    BasicUnitWrapper* record = FindWrapper(*alive->Entity());
    if (record == nullptr) return;
    if (alive->Health.CurrentValue > 0.0f) {
        AliveUtil::RegisterToHealIfNeeded(*alive);
        return;
    }
    InnerStop(*record, StopOption::All & ~StopOption::Animation);
    alive->OnHealthChange.Unregister(_onHealthChange);
    alive->OnTakeDamage.Unregister(_onTakeDamage);
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->UnregisterHealthBar(*record->Entity, false);
    if (record->StatusComponent == nullptr) return;
    EntityUtil::RunDeathRoutine(*record->UnitComponent, *alive, record->WorldEntityComponent, record->AnimationComponent,
                                record->ApplicableEffectComponent, *record->StatusComponent);
}

void BasicUnitController::OnTakeDamage(AliveEntityComponent* alive, CombatantComponent*, DamageResult) {
    if (alive == nullptr || alive->Entity() == nullptr) return;
    BasicUnitWrapper* record = FindWrapper(*alive->Entity());
    if (record == nullptr || record->WorldEntityComponent == nullptr) return;
    NpcControllerUtil::PlayTakeHitSound(*alive, record->WorldEntityComponent->Transform);
}

void BasicUnitController::OnDeath(IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    unit->GetOnDeathCallback().Unregister(_onDeath);
    BasicUnitWrapper* record = FindWrapper(*unit->Entity());
    if (record == nullptr) return;
    Platform::Transform* transform = record->WorldEntityComponent != nullptr ? record->WorldEntityComponent->Transform : nullptr;
    Tasks::DeathManager::StartDeath(unit, transform, &BasicUnitController::OnDeathEnd);
}

void BasicUnitController::OnDeathEnd(IUnitComponent* unit) {
    // The controller may have been released, or the unit have left it, while the corpse lay.
    if (_instance == nullptr || unit == nullptr || unit->Entity() == nullptr) return;
    BasicUnitWrapper* record = FindWrapper(*unit->Entity());
    if (record == nullptr) return;
    // A unit back in play (released and spawned again meanwhile) is not the corpse that ended.
    if (record->StatusComponent != nullptr && !AliveUtil::IsDead(*record->StatusComponent)) return;
    InnerRemove(*unit->Entity());
}

}  // namespace Corvane::Gameplay::Unit::Npc
