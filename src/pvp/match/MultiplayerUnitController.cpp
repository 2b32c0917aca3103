/*
 * Runs the units of a battle: it keeps a pooled record for each, steps them every frame and
 * follows them through damage and death. Setup must come before units are taken in, because it
 * makes the pool, the id map and the callbacks. Taking a unit in binds its health, damage and
 * death events to static handlers, which find the record again through the entity. Death passes
 * from OnDeath through the death manager to OnDeathEnd, which drops the record and then tells the
 * listeners.
 */
#include "pvp/match/MultiplayerUnitController.h"

#include "core/loop/DeathManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/LoopForget.h"
#include "core/util/CVRandom.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "pvp/match/BattleContext.h"
#include "units/core/Entity.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/SoundComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/NameUtil.h"
#include "units/core/rules/SpawnEntityOption.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/controllers/NpcControllerUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using namespace Gameplay::Unit::Components;
using Gameplay::Unit::Npc::NpcControllerUtil;
using Gameplay::GameLoop::GameLoopManager;

// The static methods share their data through this call, so they work on the state held by the
// battle context rather than on globals.
MultiplayerUnitController::State& MultiplayerUnitController::S() { return BattleContext::StateOf<State>(); }

// Covers a state that goes away without Release. The loop and the controller registry were given
// raw pointers to the instance, and they must drop them before the unique_ptr destroys it.
MultiplayerUnitController::State::~State() {
    if (_instance != nullptr) EntityUtil::UnregisterEntityController(EntityControllerType::MultiplayerUnitController, _instance.get());
    Gameplay::GameLoop::ForgetInLoop(_instance.get());
}

// May be called again for a new battle, since it first takes down what an earlier call left.
void MultiplayerUnitController::Setup() {
    Release();
    // Release returns early when there is no instance and then leaves the listeners alone, so they
    // are cleared here as well. Listeners therefore have to be added after Setup.
    S()._onUnitDeath.Clear();
    S()._instance = std::make_unique<MultiplayerUnitController>();
    S()._skillChooser = std::make_unique<Skills::HighestPrioritySkillChooser>();
    S()._onHealthChange = Gameplay::Callbacks::Action<AliveEntityComponent*>(&MultiplayerUnitController::OnHealthChanged);
    S()._onTakeDamage = Gameplay::Callbacks::Action<AliveEntityComponent*, CombatantComponent*, DamageResult>(&MultiplayerUnitController::OnTakeDamage);
    S()._onDeath = Gameplay::Callbacks::Action<IUnitComponent*>(&MultiplayerUnitController::OnDeath);
    S()._basicUnitsById = std::make_unique<Gameplay::Collections::CVCollection<Wrapper*>>(UNIT_WRAPPER_CAPACITY);
    S()._wrapperPool = NpcControllerUtil::MakeWrapperPool<Wrapper>(UNIT_WRAPPER_CAPACITY);
    GameLoopManager::RegisterUpdate(S()._instance.get());
    EntityUtil::RegisterEntityController(EntityControllerType::MultiplayerUnitController, S()._instance.get());
}

// Held entities go first, while the map, the pool and the callbacks still exist: StopControlling
// needs all three to let a unit go.
void MultiplayerUnitController::Release() {
    if (S()._instance == nullptr) return;
    NpcControllerUtil::ReleaseHeldEntities(*S()._instance, S()._basicUnitsById.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::MultiplayerUnitController, S()._instance.get());
    if (S()._instance->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._skillChooser.reset();
    S()._onUnitDeath.Clear();
    if (S()._basicUnitsById != nullptr) S()._basicUnitsById->Clear();
    S()._basicUnitsById.reset();
    S()._onHealthChange = {};
    S()._onTakeDamage = {};
    S()._onDeath = {};
    if (S()._wrapperPool != nullptr) S()._wrapperPool->Release();
    S()._wrapperPool.reset();
    // Last, because the steps above still use the instance. A null instance is also how OnDeathEnd
    // sees that the controller has been released.
    S()._instance.reset();
}

// A record without a status component counts as unable to act.
bool MultiplayerUnitController::CanDoAnything(const Wrapper& wrapper) {
    return wrapper.StatusComponent != nullptr && Gameplay::Unit::EntityUtil::CanEntityDoAnything(*wrapper.StatusComponent, wrapper.MovementComponent);
}

MultiplayerUnitController::Wrapper* MultiplayerUnitController::FindWrapperById(int entityId) {
    if (S()._basicUnitsById == nullptr) return nullptr;
    return S()._basicUnitsById->Item(entityId, nullptr);
}

int MultiplayerUnitController::Count() { return S()._basicUnitsById != nullptr ? S()._basicUnitsById->Count() : 0; }

// The id alone is not enough: another entity with the same id gets null here, so it cannot act on
// a record that is not its own.
MultiplayerUnitController::Wrapper* MultiplayerUnitController::FindWrapper(const IEntity& entity) {
    Wrapper* record = FindWrapperById(entity.Id());
    return record != nullptr && record->Entity == &entity ? record : nullptr;
}

// A failed spawn gives null and takes nothing in.
Entity* MultiplayerUnitController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) CreateAndInserWrapper(*entity, options);
    return entity;
}

void MultiplayerUnitController::AddEntity(IEntity& entity) {
    Entity* unit = entity.AsEntity();
    if (unit == nullptr) {
        Platform::Debug::LogError("MultiplayerUnitController.AddEntity: not a unit entity; ignored");
        return;
    }
    auto* component = EntityUtil::GetUnit(*unit);
    SpawnEntityOption options;
    // Carries over the level the unit already has; without a unit component the option keeps its
    // default, and the call below refuses the entity.
    if (component != nullptr) options.Level = component->GetLevel();
    CreateAndInserWrapper(*unit, options);
}

// Takes in a new unit or refreshes one already held. Alive and unit components are required;
// combatant and sound components are looked up but not demanded.
void MultiplayerUnitController::CreateAndInserWrapper(Entity& entity, const SpawnEntityOption& options) {
    auto* alive = EntityComponentCast::Get<AliveEntityComponent>(entity, EntityComponentIds::AliveEntityComponent);
    auto* unit = EntityUtil::GetUnit(entity);
    if (alive == nullptr || unit == nullptr || S()._wrapperPool == nullptr) {
        Platform::Debug::LogError("MultiplayerUnitController: a unit without alive or unit component, or no battle, cannot be taken in");
        return;
    }
    Wrapper* record = FindWrapper(entity);
    if (record != nullptr) {
        // A unit taken in twice keeps its record. Its old handlers come off first, so that
        // registering below does not leave it with two sets and one hit counted twice.
        NpcControllerUtil::UnregisterHandlers(NpcControllerUtil::PartsOf(*record), S()._onHealthChange, S()._onTakeDamage, S()._onDeath);
    } else {
        record = S()._wrapperPool->UseInstance();
        if (record == nullptr) return;
    }
    record->Entity = &entity;
    NpcControllerUtil::LookUpParts(entity, *alive, *unit, *record);
    record->CombatantComponent = EntityComponentCast::Get<CombatantComponent>(entity, EntityComponentIds::CombatantComponent);
    record->SoundComponent = EntityComponentCast::Get<SoundComponent>(entity, EntityComponentIds::SoundComponent);
    const NpcControllerUtil::UnitParts parts = NpcControllerUtil::PartsOf(*record);
    NpcControllerUtil::RegisterHandlers(parts, S()._onHealthChange, S()._onTakeDamage, S()._onDeath);
    S()._basicUnitsById->Add(entity.Id(), record);
    entity.SetEntityController(S()._instance.get());
    NpcControllerUtil::Stop(parts, StopOption::All);
    // A named kind draws its name here, before its first decision's slot: both come from the shared
    // seeded generator, so their order is the battle's.
    if (options.OverrideNameplate) {
        // With a given nameplate no random name is drawn, so the frame slot below is the first
        // draw made here.
        alive->HealthBar.Nameplate = options.Nameplate;
    } else if (alive->HealthBar.HasName) {
        alive->HealthBar.Nameplate = NameUtil::GetRandomName(unit->GetUnitSpecific());
    }
    // The random offset spreads first decisions over several frames: at frame 100 a draw of 4
    // makes the unit due at frame 104.
    record->NextUpdateFrame =
        GameLoopManager::FrameCount() + static_cast<std::uint32_t>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(10));
    NpcControllerUtil::EnterLevel(parts);
}

void MultiplayerUnitController::Stop(IEntity& entity, std::int32_t stopOption) {
    if (Wrapper* record = FindWrapper(entity)) NpcControllerUtil::Stop(NpcControllerUtil::PartsOf(*record), stopOption);
}

void MultiplayerUnitController::RemoveEntity(IEntity& entity) {
    Wrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    // StopControlling does not touch the grid, so the unit leaves it here, while the record still
    // holds the world component.
    if (record->WorldEntityComponent != nullptr) World::WorldManager::RemoveEntity(*record->WorldEntityComponent);
    StopControlling(entity);
}

// Order matters: the handlers are found through the record's parts, so they come off before
// ClearWrapper empties it, and the record returns to the pool only once the map no longer names
// it.
void MultiplayerUnitController::StopControlling(IEntity& entity) {
    Wrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    NpcControllerUtil::UnregisterHandlers(NpcControllerUtil::PartsOf(*record), S()._onHealthChange, S()._onTakeDamage, S()._onDeath);
    S()._basicUnitsById->Remove(entity.Id());
    record->ClearWrapper();
    S()._wrapperPool->FreeInstance(record);
    entity.SetEntityController(nullptr);
}

void MultiplayerUnitController::ReleaseEntity(IEntity& entity) {
    Wrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    // Must precede StopControlling, which clears the record this entity is read from.
    if (record->Entity != nullptr && record->Entity->GetGameObject() != nullptr) record->Entity->GetGameObject()->SetActive(false);
    StopControlling(entity);
}

// Each complete unit runs its routine every frame; the due flag tells the routine whether this is
// also its decision frame. Records lacking a unit, caster, attribute or status part are passed
// over, while movement may be null.
void MultiplayerUnitController::OnUpdate() {
    if (S()._basicUnitsById == nullptr || S()._basicUnitsById->Count() == 0) return;
    const std::uint32_t frame = GameLoopManager::FrameCount();
    S()._basicUnitsById->StartIterator();
    while (S()._basicUnitsById->Next()) {
        Wrapper* record = S()._basicUnitsById->Current();
        if (record->Entity == nullptr) continue;
        const NpcControllerUtil::UnitParts parts = NpcControllerUtil::PartsOf(*record);
        if (parts.Unit == nullptr || parts.SkillCaster == nullptr || parts.Attribute == nullptr || parts.Status == nullptr) continue;
        const bool due = frame >= record->NextUpdateFrame;
        EntityUtil::RunDefaultUpdateRoutineMultiplayer(*parts.Unit, *parts.SkillCaster, *parts.Attribute, *parts.Status, parts.Movement,
                                                       *S()._skillChooser, due);
        // Counted from the current frame, not from the planned one, so a unit that became due late
        // does not catch up with several decisions in a row.
        if (due) record->NextUpdateFrame = frame + DEFAULT_UPDATE_FRAME_INTERVAL;
    }
}

// The record is looked up again on each event, so a late callback for a unit no longer held ends
// here.
void MultiplayerUnitController::OnHealthChanged(AliveEntityComponent* alive) {
    if (alive == nullptr || alive->Entity() == nullptr) return;
    Wrapper* record = FindWrapper(*alive->Entity());
    if (record == nullptr) return;
    NpcControllerUtil::OnHealthChanged(*record->Entity, NpcControllerUtil::PartsOf(*record), S()._onHealthChange, S()._onTakeDamage);
}

void MultiplayerUnitController::OnTakeDamage(AliveEntityComponent* alive, CombatantComponent*, DamageResult) {
    // Drawn for every hit, heard or not: the draw is part of the battle's seeded course.
    const float draw = Gameplay::Wrappers::CVRandom::GlobalRandom().One();
    // A draw of 0.3 still plays the sound and 0.31 does not. The null tests stand after the draw
    // so that they cannot change how many numbers are taken.
    if (draw > 0.3f || alive == nullptr || alive->Entity() == nullptr) return;
    Wrapper* record = FindWrapper(*alive->Entity());
    if (record == nullptr || record->WorldEntityComponent == nullptr || record->WorldEntityComponent->Transform == nullptr) return;
    Gameplay::Sound::SoundUtil::Play3DSoundAtTransformAndForget("MultTakeDamage", record->WorldEntityComponent->Transform);
}

void MultiplayerUnitController::OnDeath(IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    // Taken off at once, so the same death is not started twice. The record stays until
    // OnDeathEnd, as the unit is still held while its death plays out.
    unit->GetOnDeathCallback().Unregister(S()._onDeath);
    Wrapper* record = FindWrapper(*unit->Entity());
    if (record == nullptr) return;
    Platform::Transform* transform = record->WorldEntityComponent != nullptr ? record->WorldEntityComponent->Transform : nullptr;
    Gameplay::Tasks::DeathManager::StartDeath(unit, transform, &MultiplayerUnitController::OnDeathEnd);
}

void MultiplayerUnitController::OnDeathEnd(IUnitComponent* unit) {
    // The death manager calls back later, when the controller may already have been released or
    // the unit let go; both cases end quietly.
    if (S()._instance == nullptr || unit == nullptr || unit->Entity() == nullptr) return;
    Wrapper* record = FindWrapper(*unit->Entity());
    if (record == nullptr) return;
    // The record goes before the listeners are called, so a listener that reads Count no longer
    // finds the dead unit in it.
    S()._instance->StopControlling(*unit->Entity());
    S()._onUnitDeath.Call(unit);
}

}  // namespace Corvane::Multiplayer
