/*
 * Drives units without skills purely through their events. Taking in a unit files a pooled wrapper
 * under its id and registers handlers for health change, damage and death on it. When health runs
 * out, OnHealthChange marks the unit dead, carries out its death action and calls its death
 * events; OnDeath then hands the corpse to DeathManager, and OnDeathEnd resets the unit and
 * returns it to its pool. Death actions that keep the object cut this chain before OnDeath, so
 * such a unit stays held until it is removed or released. The handlers are static and find their
 * unit through the wrapper map in the running context's state.
 */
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
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Npc {

StationarySkillesController::State& StationarySkillesController::S() { return UnitContext::StateOf<State>(); }

using namespace Components;

namespace {

void Show(const Platform::ObjectRef<Platform::GameObject>& model, bool shown) {
    if (Platform::GameObject* object = model.Get()) object->SetActive(shown);
}

// The gate for the event handlers and most entry points: it yields the typed unit only while this
// controller holds it, so an event about another entity ends in a null check.
StationarySkilllessUnit* UnitOf(IEntity* entity) {
    if (entity == nullptr) return nullptr;
    StationarySkillessWrapper* record = StationarySkillesController::FindWrapper(*entity);
    return record != nullptr ? record->Unit : nullptr;
}

}  // namespace

void StationarySkillesController::Setup() {
    Release();
    S()._instance = std::make_unique<StationarySkillesController>();
    S()._instances = std::make_unique<Collections::CVCollection<StationarySkillessWrapper*>>(1);
    // Kept in the state so that taking in a unit and letting it go pass the same handler objects
    // to Register and Unregister.
    S()._onHealthChange = Callbacks::Action<AliveEntityComponent*>(&StationarySkillesController::OnHealthChange);
    S()._onTakeDamage = Callbacks::Action<AliveEntityComponent*, CombatantComponent*, DamageResult>(&StationarySkillesController::OnTakeDamage);
    S()._onDeath = Callbacks::Action<IUnitComponent*>(&StationarySkillesController::OnDeath);
    S()._onDeathEnd = Callbacks::Action<IUnitComponent*>(&StationarySkillesController::OnDeathEnd);
    S()._instancePool = NpcControllerUtil::MakeWrapperPool<StationarySkillessWrapper>(2);
    EntityUtil::RegisterEntityController(EntityControllerType::StationarySkilless, S()._instance.get());
}

void StationarySkillesController::Release() {
    if (S()._instance == nullptr) return;
    if (S()._instances != nullptr) {
        S()._instances->StartIterator();
        while (S()._instances->Next()) {
            StationarySkillessWrapper* record = S()._instances->Current();
            // Done while the handlers, the wrapper pool and the instance still exist, since
            // StopControlling unregisters with the former and frees into the pool.
            if (record->Unit != nullptr) S()._instance->ReleaseEntity(*record->Unit);
        }
        S()._instances->Clear();
    }
    EntityUtil::UnregisterEntityController(EntityControllerType::StationarySkilless, S()._instance.get());
    S()._onHealthChange = {};
    S()._onTakeDamage = {};
    S()._onDeath = {};
    S()._onDeathEnd = {};
    S()._instances.reset();
    if (S()._instancePool != nullptr) S()._instancePool->Release();
    S()._instancePool.reset();
    S()._instance.reset();
}

StationarySkillessWrapper* StationarySkillesController::FindWrapper(const IEntity& entity) {
    if (S()._instances == nullptr) return nullptr;
    StationarySkillessWrapper* record = S()._instances->Item(entity.Id(), nullptr);
    // Compares the object as well as the id, so a different entity under a known id is not
    // mistaken for the held unit.
    return record != nullptr && record->Unit == &entity ? record : nullptr;
}

Entity* StationarySkillesController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) InnerAdd(*entity);
    return entity;
}

void StationarySkillesController::AddEntity(IEntity& entity) {
    // An entity that is no Entity is passed over silently; an Entity of the wrong unit type is
    // logged and refused in InnerAdd.
    if (auto* unit = dynamic_cast<Entity*>(&entity)) InnerAdd(*unit);
}

void StationarySkillesController::InnerAdd(Entity& entity) {
    auto* unit = dynamic_cast<StationarySkilllessUnit*>(&entity);
    if (unit == nullptr) {
        Platform::Debug::LogError("StationarySkillesController: only stationary units without skills can be taken in");
        return;
    }
    if (FindWrapper(entity) == nullptr) {
        StationarySkillessWrapper* record = S()._instancePool->UseInstance();
        // Leaves before a handler, the controller or the world entry is set, so a unit that got no
        // wrapper is not half taken in.
        if (record == nullptr) return;
        record->Unit = unit;
        S()._instances->Add(entity.Id(), record);
    } else {
        // Taken in again: one record, one set of handlers.
        unit->BasicComponents.Alive.OnHealthChange.Unregister(S()._onHealthChange);
        unit->BasicComponents.Alive.OnTakeDamage.Unregister(S()._onTakeDamage);
        unit->BasicComponents.Unit.OnDeath.Unregister(S()._onDeath);
    }
    unit->BasicComponents.Alive.OnHealthChange.Register(S()._onHealthChange);
    unit->BasicComponents.Alive.OnTakeDamage.Register(S()._onTakeDamage);
    unit->BasicComponents.Unit.OnDeath.Register(S()._onDeath);
    entity.SetEntityController(S()._instance.get());
    // Works only now that the wrapper is filed, because Stop looks the unit up and ignores one
    // that is not held.
    S()._instance->Stop(entity, StopOption::All);
    World::WorldManager::AddEntity(unit->BasicComponents.World);
    // Undoes the model change of an earlier death. A pooled unit that died with OtherModel shown
    // and DefaultModel hidden starts again with DefaultModel shown and OtherModel hidden.
    if (unit->DeathAction == StationarySkillessUnitDeathAction::Disable) {
        Show(unit->DefaultModel, true);
    } else if (unit->DeathAction == StationarySkillessUnitDeathAction::DisableModelAndEnableAnother) {
        Show(unit->DefaultModel, true);
        Show(unit->OtherModel, false);
    }
}

// Only the Animation bit of stopOption matters here. Healing is unregistered whatever the bits
// are, so a call with All and without Animation still ends healing but leaves the animator
// running.
void StationarySkillesController::Stop(IEntity& entity, std::int32_t stopOption) {
    StationarySkilllessUnit* unit = UnitOf(&entity);
    if (unit == nullptr) return;
    if ((stopOption & StopOption::Animation) != 0 && unit->BasicComponents.Animation.Animator != nullptr) {
        AnimationUtil::StopAnimationAndGoToDefaults(unit->BasicComponents.Animation, 1.0f);
    }
    AliveUtil::UnregisterForHeal(unit->BasicComponents.Alive);
}

// Takes the unit out of the world itself, as neither InnerRemove nor StopControlling does. The
// game object is not switched off, which is what sets it apart from ReleaseEntity.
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
    // A dead unit already left the world and the register in OnHealthChange, so this is done for
    // living ones only. The status has to be read before InnerRemove resets it.
    if (!AliveUtil::IsDead(unit->BasicComponents.Status)) {
        World::WorldManager::RemoveEntity(unit->BasicComponents.World);
        if (UnitRegister::IsSetup() && UnitRegister::Entities().Item(entity.Id(), nullptr) == &unit->BasicComponents.Unit) {
            UnitRegister::UnregisterEntity(unit->BasicComponents.Unit);
        }
    }
    InnerRemove(entity);
}

// Detaches the three handlers and frees the wrapper, but resets nothing and leaves the unit in the
// world. The unit pointer is copied out first, since the wrapper's own pointer is cleared before
// it goes back to the pool.
void StationarySkillesController::StopControlling(IEntity& entity) {
    StationarySkillessWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    StationarySkilllessUnit* unit = record->Unit;
    unit->BasicComponents.Alive.OnHealthChange.Unregister(S()._onHealthChange);
    unit->BasicComponents.Alive.OnTakeDamage.Unregister(S()._onTakeDamage);
    unit->BasicComponents.Unit.OnDeath.Unregister(S()._onDeath);
    S()._instances->Remove(entity.Id());
    record->Unit = nullptr;
    S()._instancePool->FreeInstance(record);
    entity.SetEntityController(nullptr);
}

// Returns early for a unit that is not held, so one that was already removed is not put into its
// pool twice. StopControlling comes last because it drops the wrapper by which the unit is found.
void StationarySkillesController::InnerRemove(IEntity& entity) {
    StationarySkilllessUnit* unit = UnitOf(&entity);
    if (unit == nullptr) return;
    AttributeUtil::ResetAttributesToOriginal(unit->BasicComponents.Attributes);
    StatusUtil::ResetStatusToOriginal(unit->BasicComponents.Status);
    if (unit->BasicComponents.Poolable.Pool != nullptr) unit->BasicComponents.Poolable.Pool->FreeInstance(unit);
    S()._instance->StopControlling(entity);
}

void StationarySkillesController::OnHealthChange(AliveEntityComponent* alive) {
    StationarySkilllessUnit* unit = UnitOf(alive != nullptr ? alive->Entity() : nullptr);
    if (unit == nullptr) return;
    auto& c = unit->BasicComponents;
    // Anything above zero counts as alive: with 0.5 health left the unit at most plays its damage
    // animation, while exactly 0 goes on to the death steps below.
    if (c.Alive.Health.CurrentValue > 0.0f) {
        if (unit->TakeDamageAction == StationarySkillessUnitTakeDamageAction::PlayAnimation) {
            AnimationUtil::PlayAnimationWithDefaultTransition(c.Animation, unit->AnimationToPlayOnTakeDamage, 1.0f);
        }
        return;
    }
    // The Animation bit is masked out so that Stop does not send the animator back to its defaults
    // just before the death action, which may play an animation of its own.
    S()._instance->Stop(*unit, StopOption::All & ~StopOption::Animation);
    // Set before the death events are called, because ReleaseEntity and OnDeathEnd both decide by
    // this status.
    StatusUtil::AddStatus(c.Status, EntityStatus::Dead);
    World::WorldManager::RemoveEntity(c.World);
    switch (unit->DeathAction) {
        case StationarySkillessUnitDeathAction::DisableModelAndEnableAnother:
            Show(unit->OtherModel, true);
            Show(unit->DefaultModel, false);
            break;
        case StationarySkillessUnitDeathAction::DisableModelAndEnableAnotherAndKeepObject:
            // With this handler gone, the OnDeath call below reaches other listeners but no longer
            // starts the corpse, so the unit is neither reset nor pooled and the swapped model
            // stays in place.
            c.Unit.OnDeath.Unregister(S()._onDeath);
            Show(unit->OtherModel, true);
            Show(unit->DefaultModel, false);
            break;
        case StationarySkillessUnitDeathAction::Disable:
            Show(unit->DefaultModel, false);
            break;
        case StationarySkillessUnitDeathAction::PlayAnimationAndKeepModel:
            // Same cut as above: no corpse handling starts, and the model remains after its death
            // animation.
            c.Unit.OnDeath.Unregister(S()._onDeath);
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
    // Taken off before the death events, so a later health change or hit on a unit that stays in
    // place does not run the death steps or the hit sound again.
    c.Alive.OnHealthChange.Unregister(S()._onHealthChange);
    c.Alive.OnTakeDamage.Unregister(S()._onTakeDamage);
    c.Unit.OnDeath.Call(&c.Unit);
    // Called after every OnDeath listener has had its turn; for units that are not kept, the
    // corpse has been handed to DeathManager by then.
    c.Unit.OnLateDeath.Call(&c.Unit);
}

// Only plays the hit sound; the attacker and the damage result are not used, and the damage
// animation is left to OnHealthChange.
void StationarySkillesController::OnTakeDamage(AliveEntityComponent* alive, CombatantComponent*, DamageResult) {
    StationarySkilllessUnit* unit = UnitOf(alive != nullptr ? alive->Entity() : nullptr);
    if (unit == nullptr) return;
    NpcControllerUtil::PlayTakeHitSound(unit->BasicComponents.Alive, unit->GetTransform());
}

void StationarySkillesController::OnDeath(IUnitComponent* unitComponent) {
    StationarySkilllessUnit* unit = UnitOf(unitComponent != nullptr ? unitComponent->Entity() : nullptr);
    if (unit == nullptr) return;
    // Removes itself first, so a further OnDeath call for the same unit does not start a second
    // corpse.
    unit->BasicComponents.Unit.OnDeath.Unregister(S()._onDeath);
    Tasks::DeathManager::StartDeath(unitComponent, unit->GetTransform(), &StationarySkillesController::OnDeathEnd);
}

void StationarySkillesController::OnDeathEnd(IUnitComponent* unitComponent) {
    // The corpse runs on in DeathManager and can end after Release, when there is no instance left
    // to remove the unit with.
    if (S()._instance == nullptr || unitComponent == nullptr) return;
    StationarySkilllessUnit* unit = UnitOf(unitComponent->Entity());
    // The unit may have changed state while its corpse was pending. If it was let go, the lookup
    // gives null; if it was taken in again and is alive, the missing Dead status keeps this late
    // call from removing it.
    if (unit == nullptr || !AliveUtil::IsDead(unit->BasicComponents.Status)) return;
    InnerRemove(*unit);
}

}  // namespace Corvane::Gameplay::Unit::Npc
