#include "units/npc/controllers/StationarySkillesController.h"

#include "core/loop/DeathManager.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/archetypes/StationarySkilllessUnit.h"
#include "units/npc/controllers/NpcControllerUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using namespace Components;

namespace {

void Show(const Platform::ObjectRef<Platform::GameObject>& model, bool shown) {
    if (Platform::GameObject* object = model.Get()) object->SetActive(shown);
}

StationarySkilllessUnit* UnitOf(IEntity* entity) {
    if (entity == nullptr) return nullptr;
    StationarySkillessWrapper* record = StationarySkillesController::FindWrapper(*entity);
    return record != nullptr ? record->Unit : nullptr;
}

}  // namespace

void StationarySkillesController::Setup() {
    Release();
    _instance = std::make_unique<StationarySkillesController>();
    _instances = std::make_unique<Collections::CVCollection<StationarySkillessWrapper*>>(1);
    _onHealthChange = Callbacks::Action<AliveEntityComponent*>(&StationarySkillesController::OnHealthChange);
    _onTakeDamage = Callbacks::Action<AliveEntityComponent*, CombatantComponent*, DamageResult>(&StationarySkillesController::OnTakeDamage);
    _onDeath = Callbacks::Action<IUnitComponent*>(&StationarySkillesController::OnDeath);
    _onDeathEnd = Callbacks::Action<IUnitComponent*>(&StationarySkillesController::OnDeathEnd);
    _instancePool = NpcControllerUtil::MakeWrapperPool<StationarySkillessWrapper>(2);
    EntityUtil::RegisterEntityController(EntityControllerType::StationarySkilless, _instance.get());
}

void StationarySkillesController::Release() {
    if (_instance == nullptr) return;
    if (_instances != nullptr) {
        _instances->StartIterator();
        while (_instances->Next()) {
            StationarySkillessWrapper* record = _instances->Current();
            if (record->Unit != nullptr) _instance->ReleaseEntity(*record->Unit);
        }
        _instances->Clear();
    }
    EntityUtil::UnregisterEntityController(EntityControllerType::StationarySkilless, _instance.get());
    _onHealthChange = {};
    _onTakeDamage = {};
    _onDeath = {};
    _onDeathEnd = {};
    _instances.reset();
    if (_instancePool != nullptr) _instancePool->Release();
    _instancePool.reset();
    _instance.reset();
}

StationarySkillessWrapper* StationarySkillesController::FindWrapper(const IEntity& entity) {
    if (_instances == nullptr) return nullptr;
    StationarySkillessWrapper* record = _instances->Item(entity.Id(), nullptr);
    return record != nullptr && record->Unit == &entity ? record : nullptr;
}

Entity* StationarySkillesController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) InnerAdd(*entity);
    return entity;
}

void StationarySkillesController::AddEntity(IEntity& entity) {
    if (auto* unit = dynamic_cast<Entity*>(&entity)) InnerAdd(*unit);
}

void StationarySkillesController::InnerAdd(Entity& entity) {
    auto* unit = dynamic_cast<StationarySkilllessUnit*>(&entity);
    if (unit == nullptr) {
        Platform::Debug::LogError("StationarySkillesController: only stationary units without skills can be taken in");
        return;
    }
    if (FindWrapper(entity) == nullptr) {
        StationarySkillessWrapper* record = _instancePool->UseInstance();
        if (record == nullptr) return;
        record->Unit = unit;
        _instances->Add(entity.Id(), record);
    } else {
        // Taken in again: one record, one set of handlers.
        unit->BasicComponents.Alive.OnHealthChange.Unregister(_onHealthChange);
        unit->BasicComponents.Alive.OnTakeDamage.Unregister(_onTakeDamage);
        unit->BasicComponents.Unit.OnDeath.Unregister(_onDeath);
    }
    unit->BasicComponents.Alive.OnHealthChange.Register(_onHealthChange);
    unit->BasicComponents.Alive.OnTakeDamage.Register(_onTakeDamage);
    unit->BasicComponents.Unit.OnDeath.Register(_onDeath);
    entity.SetEntityController(_instance.get());
    _instance->Stop(entity, StopOption::All);
    World::WorldManager::AddEntity(unit->BasicComponents.World);
    if (unit->DeathAction == StationarySkillessUnitDeathAction::Disable) {
        Show(unit->DefaultModel, true);
    } else if (unit->DeathAction == StationarySkillessUnitDeathAction::DisableModelAndEnableAnother) {
        Show(unit->DefaultModel, true);
        Show(unit->OtherModel, false);
    }
}

void StationarySkillesController::Stop(IEntity& entity, std::int32_t stopOption) {
    StationarySkilllessUnit* unit = UnitOf(&entity);
    if (unit == nullptr) return;
    if ((stopOption & StopOption::Animation) != 0 && unit->BasicComponents.Animation.Animator != nullptr) {
        AnimationUtil::StopAnimationAndGoToDefaults(unit->BasicComponents.Animation, 1.0f);
    }
    AliveUtil::UnregisterForHeal(unit->BasicComponents.Alive);
}

void StationarySkillesController::RemoveEntity(IEntity& entity) {
    StationarySkilllessUnit* unit = UnitOf(&entity);
    if (unit == nullptr) return;
    World::WorldManager::RemoveEntity(unit->BasicComponents.World);
    InnerRemove(entity);
}

void StationarySkillesController::ReleaseEntity(IEntity& entity) {
    StationarySkilllessUnit* unit = UnitOf(&entity);
    if (unit == nullptr) return;
    if (Platform::GameObject* object = unit->GetGameObject()) object->SetActive(false);
    if (!AliveUtil::IsDead(unit->BasicComponents.Status)) {
        World::WorldManager::RemoveEntity(unit->BasicComponents.World);
        if (UnitRegister::IsSetup() && UnitRegister::Entities().Item(entity.Id(), nullptr) == &unit->BasicComponents.Unit) {
            UnitRegister::UnregisterEntity(unit->BasicComponents.Unit);
        }
    }
    InnerRemove(entity);
}

void StationarySkillesController::StopControlling(IEntity& entity) {
    StationarySkillessWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    StationarySkilllessUnit* unit = record->Unit;
    unit->BasicComponents.Alive.OnHealthChange.Unregister(_onHealthChange);
    unit->BasicComponents.Alive.OnTakeDamage.Unregister(_onTakeDamage);
    unit->BasicComponents.Unit.OnDeath.Unregister(_onDeath);
    _instances->Remove(entity.Id());
    record->Unit = nullptr;
    _instancePool->FreeInstance(record);
    entity.SetEntityController(nullptr);
}

void StationarySkillesController::InnerRemove(IEntity& entity) {
    StationarySkilllessUnit* unit = UnitOf(&entity);
    if (unit == nullptr) return;
    AttributeUtil::ResetAttributesToOriginal(unit->BasicComponents.Attributes);
    StatusUtil::ResetStatusToOriginal(unit->BasicComponents.Status);
    if (unit->BasicComponents.Poolable.Pool != nullptr) unit->BasicComponents.Poolable.Pool->FreeInstance(unit);
    _instance->StopControlling(entity);
}

void StationarySkillesController::OnHealthChange(AliveEntityComponent* alive) {
    StationarySkilllessUnit* unit = UnitOf(alive != nullptr ? alive->Entity() : nullptr);
    if (unit == nullptr) return;
    auto& c = unit->BasicComponents;
    if (c.Alive.Health.CurrentValue > 0.0f) {
        if (unit->TakeDamageAction == StationarySkillessUnitTakeDamageAction::PlayAnimation) {
            AnimationUtil::PlayAnimationWithDefaultTransition(c.Animation, unit->AnimationToPlayOnTakeDamage, 1.0f);
        }
        return;
    }
    _instance->Stop(*unit, StopOption::All & ~StopOption::Animation);
    StatusUtil::AddStatus(c.Status, EntityStatus::Dead);
    World::WorldManager::RemoveEntity(c.World);
    switch (unit->DeathAction) {
        case StationarySkillessUnitDeathAction::DisableModelAndEnableAnother:
            Show(unit->OtherModel, true);
            Show(unit->DefaultModel, false);
            break;
        case StationarySkillessUnitDeathAction::DisableModelAndEnableAnotherAndKeepObject:
            c.Unit.OnDeath.Unregister(_onDeath);
            Show(unit->OtherModel, true);
            Show(unit->DefaultModel, false);
            break;
        case StationarySkillessUnitDeathAction::Disable:
            Show(unit->DefaultModel, false);
            break;
        case StationarySkillessUnitDeathAction::PlayAnimationAndKeepModel:
            c.Unit.OnDeath.Unregister(_onDeath);
            AnimationUtil::PlayAnimationWithDefaultTransition(c.Animation, c.Alive.DeathAnimationName, 1.0f);
            break;
        case StationarySkillessUnitDeathAction::NormalDeath:
            AnimationUtil::PlayAnimationWithDefaultTransition(c.Animation, c.Alive.DeathAnimationName, 1.0f);
            break;
    }
    if (Platform::GameObject* gfx = c.Alive.DeathGfx.Get(); gfx != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxAtPosition(*gfx, unit->GetTransform()->Position(), unit->GetTransform()->LocalScale());
    }
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->UnregisterHealthBar(*unit, false);
    if (UnitRegister::IsSetup()) UnitRegister::UnregisterEntity(c.Unit);
    c.Alive.OnHealthChange.Unregister(_onHealthChange);
    c.Alive.OnTakeDamage.Unregister(_onTakeDamage);
    c.Unit.OnDeath.Call(&c.Unit);
    c.Unit.OnLateDeath.Call(&c.Unit);
}

void StationarySkillesController::OnTakeDamage(AliveEntityComponent* alive, CombatantComponent*, DamageResult) {
    StationarySkilllessUnit* unit = UnitOf(alive != nullptr ? alive->Entity() : nullptr);
    if (unit == nullptr) return;
    NpcControllerUtil::PlayTakeHitSound(unit->BasicComponents.Alive, unit->GetTransform());
}

void StationarySkillesController::OnDeath(IUnitComponent* unitComponent) {
    StationarySkilllessUnit* unit = UnitOf(unitComponent != nullptr ? unitComponent->Entity() : nullptr);
    if (unit == nullptr) return;
    unit->BasicComponents.Unit.OnDeath.Unregister(_onDeath);
    Tasks::DeathManager::StartDeath(unitComponent, unit->GetTransform(), &StationarySkillesController::OnDeathEnd);
}

void StationarySkillesController::OnDeathEnd(IUnitComponent* unitComponent) {
    if (_instance == nullptr || unitComponent == nullptr) return;
    StationarySkilllessUnit* unit = UnitOf(unitComponent->Entity());
    if (unit == nullptr || !AliveUtil::IsDead(unit->BasicComponents.Status)) return;
    InnerRemove(*unit);
}

}  // namespace Corvane::Gameplay::Unit::Npc
