/*
 * Keeps a pooled record for each ring it holds and plays the rings' lit and hit effects by colour.
 * Rings enter through SpawnEntity or AddEntity, which share CreateAndInsertWrapper. They leave
 * through RemoveEntity, which calls ReleaseEntity, which calls StopControlling, so a caller picks
 * how much is undone by where it enters that chain. Setup must run before a ring can be held, and
 * Release lets go of the rings while the instance, list and pool they need still exist.
 */
#include "units/npc/encounters/genius/GeniusRingController.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/GameObject.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/controllers/NpcControllerUtil.h"
#include "units/npc/encounters/genius/GeniusRingUnit.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

GeniusRingController::State& GeniusRingController::S() { return UnitContext::StateOf<State>(); }

namespace {

void PlayOn(GeniusRingUnit* ring, const Platform::ObjectRef<Platform::GameObject>& gfx) {
    if (ring == nullptr || Npc::INpcPresentation::Current == nullptr) return;
    Platform::GameObject* effect = gfx.Get();
    if (effect == nullptr) return;
    Platform::Transform* at = ring->GetTransform();
    Npc::INpcPresentation::Current->PlayPooledGfxAt(*effect, *at, at->LocalScale(), 1.0f);
}

}  // namespace

void GeniusRingController::Setup() {
    Release();
    S()._instance = std::make_unique<GeniusRingController>();
    S()._wrappers = std::make_unique<std::vector<GeniusRingWrapper*>>();
    S()._wrappers->reserve(DEFAULT_WRAPPER_CAPACITY);
    S()._wrapperPool = Npc::NpcControllerUtil::MakeWrapperPool<GeniusRingWrapper>(DEFAULT_WRAPPER_CAPACITY);
    EntityUtil::RegisterEntityController(EntityControllerType::GRingController, S()._instance.get());
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
}

void GeniusRingController::Release() {
    if (S()._instance == nullptr) return;
    // ReleaseEntity ends in StopControlling, which erases the record from this list, so only a
    // record without a ring is popped here. Walking the list with an iterator would break on those
    // erasures.
    while (S()._wrappers != nullptr && !S()._wrappers->empty()) {
        GeniusRingWrapper* record = S()._wrappers->back();
        if (record->RingUnit != nullptr) {
            S()._instance->ReleaseEntity(*record->RingUnit);
        } else {
            S()._wrappers->pop_back();
            S()._wrapperPool->FreeInstance(record);
        }
    }
    GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::GRingController, S()._instance.get());
    S()._wrappers.reset();
    if (S()._wrapperPool != nullptr) S()._wrapperPool->Release();
    S()._wrapperPool.reset();
    S()._instance.reset();
}

Entity* GeniusRingController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) CreateAndInsertWrapper(*entity);
    return entity;
}

void GeniusRingController::AddEntity(IEntity& entity) { CreateAndInsertWrapper(entity); }

void GeniusRingController::CreateAndInsertWrapper(IEntity& entity) {
    auto* ring = dynamic_cast<GeniusRingUnit*>(&entity);
    // Other kinds of unit and rings already held are passed over, so a ring that arrives through
    // both AddEntity and SpawnEntity gets one record and one place on the grid.
    if (ring == nullptr || S()._instance == nullptr || FindWrapperByEntity(entity) != nullptr) return;
    GeniusRingWrapper* record = S()._wrapperPool->UseInstance();
    if (record == nullptr) return;
    record->RingUnit = ring;
    ring->SetEntityController(S()._instance.get());
    S()._wrappers->push_back(record);
    World::WorldManager::AddEntity(ring->Components.World);
}

void GeniusRingController::Stop(IEntity&, std::int32_t) {}

void GeniusRingController::RemoveEntity(IEntity& entity) {
    GeniusRingWrapper* record = FindWrapperByEntity(entity);
    if (record == nullptr) return;
    GeniusRingUnit* ring = record->RingUnit;
    // The register entry is removed only if it is this ring's own component; another unit listed
    // under the same id stays.
    if (UnitRegister::IsSetup() && UnitRegister::Entities().Item(entity.Id(), nullptr) == &ring->Components.Unit) {
        UnitRegister::UnregisterEntity(ring->Components.Unit);
    }
    World::WorldManager::RemoveEntity(ring->Components.World);
    ReleaseEntity(entity);
}

void GeniusRingController::ReleaseEntity(IEntity& entity) {
    GeniusRingWrapper* record = FindWrapperByEntity(entity);
    if (record == nullptr) return;
    GeniusRingUnit* ring = record->RingUnit;
    if (Platform::GameObject* object = ring->GetGameObject()) object->SetActive(false);
    World::WorldManager::RemoveEntity(ring->Components.World);
    StatusUtil::ResetStatusToOriginal(ring->Components.Status);
    // The ring goes back to its pool before StopControlling, which still reads its id and clears
    // its controller, so the ring must remain valid after FreeInstance.
    if (ring->Components.Poolable.Pool != nullptr) ring->Components.Poolable.Pool->FreeInstance(ring);
    StopControlling(entity);
}

void GeniusRingController::StopControlling(IEntity& entity) {
    // By the unit itself: two rings of one colour must not let go of each other's record.
    GeniusRingWrapper* record = FindWrapperByEntity(entity);
    if (record == nullptr) return;
    // FindWrapperByEntity took the record from this same list, so the search cannot miss and erase
    // gets a valid position.
    S()._wrappers->erase(std::find(S()._wrappers->begin(), S()._wrappers->end(), record));
    // The record is emptied before it returns to the pool, so a reused one does not point at the
    // former ring.
    record->RingUnit = nullptr;
    S()._wrapperPool->FreeInstance(record);
    entity.SetEntityController(nullptr);
}

GeniusRingWrapper* GeniusRingController::FindWrapperByEntity(const IEntity& entity) {
    if (S()._wrappers == nullptr) return nullptr;
    for (GeniusRingWrapper* record : *S()._wrappers) {
        if (record->RingUnit != nullptr && record->RingUnit->Id() == entity.Id()) return record;
    }
    return nullptr;
}

GeniusRingUnit* GeniusRingController::FindRing(GeniusRingType type) {
    if (S()._wrappers == nullptr) return nullptr;
    for (GeniusRingWrapper* record : *S()._wrappers) {
        // The first held ring of the colour wins: of two blue rings, only the one added earlier
        // lights up or shows hits.
        if (record->RingUnit != nullptr && record->RingUnit->Type == type) return record->RingUnit;
    }
    return nullptr;
}

void GeniusRingController::TurnOn(GeniusRingType type) {
    GeniusRingUnit* ring = FindRing(type);
    // A colour without a ring still takes its full time in the sequence, just with nothing lit.
    if (ring != nullptr) PlayOn(ring, ring->FireGfx);
}

void GeniusRingController::OnHit(GeniusRingType type) {
    GeniusRingUnit* ring = FindRing(type);
    if (ring != nullptr) PlayOn(ring, ring->HitGfx);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
