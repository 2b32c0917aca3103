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

namespace Corvane::Gameplay::Unit::Encounters {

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
    _instance = std::make_unique<GeniusRingController>();
    _wrappers = std::make_unique<std::vector<GeniusRingWrapper*>>();
    _wrappers->reserve(DEFAULT_WRAPPER_CAPACITY);
    _wrapperPool = Npc::NpcControllerUtil::MakeWrapperPool<GeniusRingWrapper>(DEFAULT_WRAPPER_CAPACITY);
    EntityUtil::RegisterEntityController(EntityControllerType::GRingController, _instance.get());
    GameLoop::GameLoopManager::RegisterUpdate(_instance.get());
}

void GeniusRingController::Release() {
    if (_instance == nullptr) return;
    while (_wrappers != nullptr && !_wrappers->empty()) {
        GeniusRingWrapper* record = _wrappers->back();
        if (record->RingUnit != nullptr) {
            _instance->ReleaseEntity(*record->RingUnit);
        } else {
            _wrappers->pop_back();
            _wrapperPool->FreeInstance(record);
        }
    }
    GameLoop::GameLoopManager::UnregisterUpdate(_instance.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::GRingController, _instance.get());
    _wrappers.reset();
    if (_wrapperPool != nullptr) _wrapperPool->Release();
    _wrapperPool.reset();
    _instance.reset();
}

Entity* GeniusRingController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) CreateAndInsertWrapper(*entity);
    return entity;
}

void GeniusRingController::AddEntity(IEntity& entity) { CreateAndInsertWrapper(entity); }

void GeniusRingController::CreateAndInsertWrapper(IEntity& entity) {
    auto* ring = dynamic_cast<GeniusRingUnit*>(&entity);
    if (ring == nullptr || _instance == nullptr || FindWrapperByEntity(entity) != nullptr) return;
    GeniusRingWrapper* record = _wrapperPool->UseInstance();
    if (record == nullptr) return;
    record->RingUnit = ring;
    ring->SetEntityController(_instance.get());
    _wrappers->push_back(record);
    World::WorldManager::AddEntity(ring->Components.World);
}

void GeniusRingController::Stop(IEntity&, std::int32_t) {}

void GeniusRingController::RemoveEntity(IEntity& entity) {
    GeniusRingWrapper* record = FindWrapperByEntity(entity);
    if (record == nullptr) return;
    GeniusRingUnit* ring = record->RingUnit;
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
    if (ring->Components.Poolable.Pool != nullptr) ring->Components.Poolable.Pool->FreeInstance(ring);
    StopControlling(entity);
}

void GeniusRingController::StopControlling(IEntity& entity) {
    // By the unit itself: two rings of one colour must not let go of each other's record.
    GeniusRingWrapper* record = FindWrapperByEntity(entity);
    if (record == nullptr) return;
    _wrappers->erase(std::find(_wrappers->begin(), _wrappers->end(), record));
    record->RingUnit = nullptr;
    _wrapperPool->FreeInstance(record);
    entity.SetEntityController(nullptr);
}

GeniusRingWrapper* GeniusRingController::FindWrapperByEntity(const IEntity& entity) {
    if (_wrappers == nullptr) return nullptr;
    for (GeniusRingWrapper* record : *_wrappers) {
        if (record->RingUnit != nullptr && record->RingUnit->Id() == entity.Id()) return record;
    }
    return nullptr;
}

GeniusRingUnit* GeniusRingController::FindRing(GeniusRingType type) {
    if (_wrappers == nullptr) return nullptr;
    for (GeniusRingWrapper* record : *_wrappers) {
        if (record->RingUnit != nullptr && record->RingUnit->Type == type) return record->RingUnit;
    }
    return nullptr;
}

void GeniusRingController::TurnOn(GeniusRingType type) {
    GeniusRingUnit* ring = FindRing(type);
    if (ring != nullptr) PlayOn(ring, ring->FireGfx);
}

void GeniusRingController::OnHit(GeniusRingType type) {
    GeniusRingUnit* ring = FindRing(type);
    if (ring != nullptr) PlayOn(ring, ring->HitGfx);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
