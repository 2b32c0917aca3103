/*
 * Keeps the cannons of one fight as pooled records in a list and fires one of them when the shot
 * time is reached. Setup builds the list, the pool and the shot time and puts the instance on the
 * frame loop; cannons then enter through CreateAndInsertWrapper, and OnUpdate picks one and sets
 * the next shot time. On the way out RemoveEntity calls ReleaseEntity, which ends in
 * StopControlling, where the record leaves the list and returns to the pool. Setup must come
 * first: without an instance no cannon is taken in.
 */
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsCannonController.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/core/Entity.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/controllers/NpcControllerUtil.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

ExplosionBarrelsCannonController::State& ExplosionBarrelsCannonController::S() { return UnitContext::StateOf<State>(); }

// Releases an earlier set-up first, so a second call leaves one instance and an empty list.
// Without a configuration asset the default settings apply: InitialDelay is 0, so the first update
// that finds a cannon may fire.
void ExplosionBarrelsCannonController::Setup() {
    Release();
    S()._instance = std::make_unique<ExplosionBarrelsCannonController>();
    S()._skillChooser = std::make_unique<Skills::HighestPrioritySkillChooser>();
    S()._wrappers = std::make_unique<std::vector<ExplosionBarrelsCannonWrapper*>>();
    S()._wrappers->reserve(DEFAULT_WRAPPER_CAPACITY);
    const auto config = Util::Alias::Get<Units::MinigamesConfigurationAsset>();
    S()._data = config != nullptr ? config->ExplosionBarrelsData : ExplosionBarrelsData{};
    S()._startTime = Platform::Time::time();
    // Set up at 10 s with an InitialDelay of 2 s, the first shot is due at 12 s.
    S()._nextTimeToSpawn = S()._startTime + S()._data.InitialDelay;
    S()._wrapperPool = Npc::NpcControllerUtil::MakeWrapperPool<ExplosionBarrelsCannonWrapper>(DEFAULT_WRAPPER_CAPACITY);
    EntityUtil::RegisterEntityController(EntityControllerType::EBCannonController, S()._instance.get());
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
}

// Does nothing without an instance, so it can be called twice or before Setup. The cannons go
// first, because releasing them needs the instance, the list and the record pool that are dropped
// further down.
void ExplosionBarrelsCannonController::Release() {
    if (S()._instance == nullptr) return;
    // Ends because each turn takes one record off the list: ReleaseEntity does so through
    // StopControlling, and a record without an entity, which no lookup would find, is popped here.
    while (S()._wrappers != nullptr && !S()._wrappers->empty()) {
        ExplosionBarrelsCannonWrapper* record = S()._wrappers->back();
        if (record->Entity != nullptr) {
            S()._instance->ReleaseEntity(*record->Entity);
        } else {
            S()._wrappers->pop_back();
            S()._wrapperPool->FreeInstance(record);
        }
    }
    // The frame loop and the controller register were given the bare instance pointer, so both
    // must let go of it before _instance is reset.
    GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::EBCannonController, S()._instance.get());
    S()._skillChooser.reset();
    S()._data = {};
    S()._wrappers.reset();
    if (S()._wrapperPool != nullptr) S()._wrapperPool->Release();
    S()._wrapperPool.reset();
    S()._startTime = 0.0f;
    S()._nextTimeToSpawn = 0.0f;
    S()._instance.reset();
}

// Returns the spawned entity even when no record could be made for it; it is then not under this
// controller.
Entity* ExplosionBarrelsCannonController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) CreateAndInsertWrapper(*entity);
    return entity;
}

void ExplosionBarrelsCannonController::AddEntity(IEntity& entity) {
    if (auto* unit = dynamic_cast<Entity*>(&entity)) CreateAndInsertWrapper(*unit);
}

// Takes a cannon in once: an id already in the list is refused, so a lookup by id has one answer.
// When the pool gives no record the entity is left untouched.
void ExplosionBarrelsCannonController::CreateAndInsertWrapper(Entity& entity) {
    if (S()._instance == nullptr || FindWrapperById(entity.Id()) != nullptr) return;
    ExplosionBarrelsCannonWrapper* record = S()._wrapperPool->UseInstance();
    if (record == nullptr) return;
    record->Entity = &entity;
    // A component the entity lacks may leave its pointer null, so the methods that use these
    // pointers test them first.
    record->UnitComponent = EntityUtil::GetUnit(entity);
    record->AliveComponent = entity.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    record->StatusComponent = EntityUtil::GetStatus(entity);
    record->SkillCasterComponent = EntityUtil::GetSkillCaster(entity);
    record->Poolable = entity.GetEntityComponent<Components::PoolableComponent>(EntityComponentIds::PoolableComponent);
    record->AttributeComponent = EntityUtil::GetAttribute(entity);
    record->AnimationComponent = entity.GetEntityComponent<Components::AnimationComponent>(EntityComponentIds::AnimationComponent);
    S()._wrappers->push_back(record);
    entity.SetEntityController(S()._instance.get());
    // Comes after push_back because Stop looks the cannon up in the list; earlier it would find no
    // record and stop nothing.
    S()._instance->Stop(entity, StopOption::All);
}

void ExplosionBarrelsCannonController::Stop(IEntity& entity, std::int32_t stopOption) {
    ExplosionBarrelsCannonWrapper* record = FindWrapperById(entity.Id());
    if (record == nullptr) return;
    EntityUtil::StopEntity(record->SkillCasterComponent, nullptr, record->AnimationComponent, record->AliveComponent, stopOption);
}

// A linear scan that skips records without an entity. The list is null before Setup and after
// Release, and the answer is then null, which the callers take as a cannon not held here.
ExplosionBarrelsCannonWrapper* ExplosionBarrelsCannonController::FindWrapperById(int id) {
    if (S()._wrappers == nullptr) return nullptr;
    for (ExplosionBarrelsCannonWrapper* record : *S()._wrappers) {
        if (record->Entity != nullptr && record->Entity->Id() == id) return record;
    }
    return nullptr;
}

void ExplosionBarrelsCannonController::RemoveEntity(IEntity& entity) {
    ExplosionBarrelsCannonWrapper* record = FindWrapperById(entity.Id());
    if (record == nullptr) return;
    // Unregisters only if the register still holds this very unit under the id, so another unit
    // that has since taken the same id stays registered.
    if (record->UnitComponent != nullptr && UnitRegister::IsSetup() && UnitRegister::Entities().Item(entity.Id(), nullptr) == record->UnitComponent) {
        UnitRegister::UnregisterEntity(*record->UnitComponent);
    }
    ReleaseEntity(entity);
}

// Hides the cannon, puts its attributes and status back to their originals and then hands it to
// its own pool, so that it goes back reset for its next use.
void ExplosionBarrelsCannonController::ReleaseEntity(IEntity& entity) {
    ExplosionBarrelsCannonWrapper* record = FindWrapperById(entity.Id());
    if (record == nullptr) return;
    Entity* cannon = record->Entity;
    if (Platform::GameObject* object = cannon->GetGameObject()) object->SetActive(false);
    if (record->AttributeComponent != nullptr) AttributeUtil::ResetAttributesToOriginal(*record->AttributeComponent);
    if (record->StatusComponent != nullptr) StatusUtil::ResetStatusToOriginal(*record->StatusComponent);
    if (record->Poolable != nullptr && record->Poolable->Pool != nullptr) record->Poolable->Pool->FreeInstance(cannon);
    // Has to be last: it clears the record whose component pointers the steps above read.
    StopControlling(entity);
}

void ExplosionBarrelsCannonController::StopControlling(IEntity& entity) {
    ExplosionBarrelsCannonWrapper* record = FindWrapperById(entity.Id());
    if (record == nullptr) return;
    S()._wrappers->erase(std::find(S()._wrappers->begin(), S()._wrappers->end(), record));
    // Cleared before it goes back, so that the free record holds no pointers to a cannon that has
    // left.
    record->Clear();
    S()._wrapperPool->FreeInstance(record);
    // A cannon destroyed later hands itself to its controller: it must not reach a released one.
    entity.SetEntityController(nullptr);
}

void ExplosionBarrelsCannonController::OnUpdate() {
    // With no cannons the shot time does not move on, so a cannon added after that time may fire
    // at the next update.
    if (S()._wrappers == nullptr || S()._wrappers->empty()) return;
    const float t = Platform::Time::time();
    if (t < S()._nextTimeToSpawn) return;
    const int count = static_cast<int>(S()._wrappers->size());
    int index = 0;
    if (count > 1) {
        // Never the cannon that fired last (so never cannon 0 first).
        auto& random = Wrappers::CVRandom::GlobalRandom();
        // Draws again until the index differs from the last one; with one cannon this would never
        // end, hence the test for more than one.
        do {
            index = random.RangeI(count - 1);
        } while (index == _lastWrapperIndex);
    }
    // With one cannon no other exists: it fires every time.
    _lastWrapperIndex = index;
    ExplosionBarrelsCannonWrapper* record = (*S()._wrappers)[static_cast<std::size_t>(index)];
    // A cannon that lacks one of these components does not fire, yet the shot time below still
    // moves on, so its turn is lost.
    if (record->UnitComponent != nullptr && record->SkillCasterComponent != nullptr && record->AttributeComponent != nullptr &&
        record->StatusComponent != nullptr) {
        EntityUtil::RunDefaultUpdateRoutine(*record->UnitComponent, *record->SkillCasterComponent, *record->AttributeComponent,
                                            *record->StatusComponent, nullptr, *S()._skillChooser, true);
    }
    // Counted from now and not from the time the shot was due, so a long frame does not lead to a
    // burst of late shots. Started at 10 s and firing at 14 s, the curve is read at 4; if it gives
    // 1.5, the next shot is due at 15.5 s.
    S()._nextTimeToSpawn = t + S()._data.DifficultyCurve.Evaluate(t - S()._startTime);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
