#include "level/flow/spawn/SpawnPointTriggerController.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

SpawnPointTriggerController SpawnPointTriggerController::_controller;

namespace {
using RemovedAction = Callbacks::Action<Unit::Components::IUnitComponent*>;

bool CanEntityTrigger(Unit::IEntity& entity) {
    return entity.HasFlag(Unit::EntityContraint::CanTriggerSpawnPoint) && Unit::EntityUtil::GetWorld(entity) != nullptr;
}
}  // namespace

void SpawnPointTriggerController::Setup() {
    if (_instance != nullptr) Release();
    _instance = &_controller;
    _snapshot.reserve(64);
    GameLoop::GameLoopManager::RegisterLateUpdate(_instance);
    Unit::UnitRegister::OnUnitRemoved.Register(RemovedAction(&SpawnPointTriggerController::OnEntityRemoved));
}

void SpawnPointTriggerController::Release() {
    Unit::UnitRegister::OnUnitRemoved.Unregister(RemovedAction(&SpawnPointTriggerController::OnEntityRemoved));
    if (_instance != nullptr && _instance->RegisteredOnLateUpdate()) GameLoop::GameLoopManager::UnregisterLateUpdate(_instance);
    OnAreaEnter.Clear();
    OnAreaExit.Clear();
    _instance = nullptr;
    _snapshot.clear();
}

void SpawnPointTriggerController::OnLevelComplete() {
    if (_instance != nullptr && _instance->RegisteredOnLateUpdate()) GameLoop::GameLoopManager::UnregisterLateUpdate(_instance);
}

void SpawnPointTriggerController::KnowTrigger(SpawnPointTrigger& trigger) {
    if (std::find(_knownTriggers.begin(), _knownTriggers.end(), &trigger) == _knownTriggers.end()) _knownTriggers.push_back(&trigger);
}

void SpawnPointTriggerController::ForgetTrigger(SpawnPointTrigger& trigger) { std::erase(_knownTriggers, &trigger); }

void SpawnPointTriggerController::AddTrigger(SpawnPointTrigger& trigger, bool resetYPosition) {
    KnowTrigger(trigger);
    if (std::find(_allTriggers.begin(), _allTriggers.end(), &trigger) != _allTriggers.end()) return;
    _allTriggers.push_back(&trigger);
    trigger.TriggerTriggerConfig.RadiusSqr = trigger.TriggerTriggerConfig.Radius * trigger.TriggerTriggerConfig.Radius;
    if (resetYPosition) {
        Platform::Transform& transform = trigger.GetGameObject()->GetTransform();
        Platform::Vector3 position = transform.Position();
        position.y = 0.0f;
        transform.SetPosition(position);
    }
}

void SpawnPointTriggerController::RemoveTrigger(SpawnPointTrigger& trigger) { std::erase(_allTriggers, &trigger); }

void SpawnPointTriggerController::OnLateUpdate() {
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    bool snapshotTaken = false;
    // By index: a listener may switch triggers on or off.
    for (std::size_t i = 0; i < _allTriggers.size(); ++i) {
        SpawnPointTrigger& trigger = *_allTriggers[i];
        auto& config = trigger.TriggerTriggerConfig;
        if (static_cast<float>(frame) < trigger.NextValidationFrame) continue;
        const int skip = config.FramesToSkip >= 1 ? config.FramesToSkip : Wrappers::CVRandom::GlobalRandom().RangeI(10, 30);
        trigger.NextValidationFrame = static_cast<float>(frame + static_cast<std::uint32_t>(skip));
        if (config.IsTriggeredByBoss) {
            auto* source = Unit::Controllers::IPlayerControlledBossSource::Current;
            auto* boss = source != nullptr ? source->PlayerControlledBossUnit() : nullptr;
            if (boss != nullptr && boss->Entity() != nullptr) Validate(trigger, *boss->Entity());
            continue;
        }
        if (!snapshotTaken) {
            _snapshot.clear();
            Unit::UnitRegister::Entities().ExecuteOnAll([](Unit::Components::IUnitComponent* unit) {
                if (unit != nullptr && unit->Entity() != nullptr && CanEntityTrigger(*unit->Entity())) _snapshot.push_back(unit->Entity());
            });
            snapshotTaken = true;
        }
        for (Unit::IEntity* entity : _snapshot) {
            auto* unit = Unit::EntityUtil::GetUnit(*entity);
            if (unit != nullptr && unit->GetUnitSpecific() == config.Specific) Validate(trigger, *entity);
        }
    }
}

void SpawnPointTriggerController::Validate(SpawnPointTrigger& trigger, Unit::IEntity& entity) {
    auto* world = Unit::EntityUtil::GetWorld(entity);
    if (world == nullptr || world->Transform == nullptr) return;
    const bool inside = trigger.TriggerTriggerConfig.Contains(trigger.GetGameObject()->GetTransform().Position(), world->Transform->Position());
    const bool listed = trigger.CurrentCollisions.Contains(entity.Id());
    if (listed && !inside) {
        trigger.CurrentCollisions.Remove(entity.Id());
        OnAreaExit.Call(&trigger, &entity);
    } else if (!listed && inside) {
        trigger.CurrentCollisions.Add(entity.Id(), &entity);
        OnAreaEnter.Call(&trigger, &entity);
    }
}

void SpawnPointTriggerController::OnEntityRemoved(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    Unit::IEntity* entity = unit->Entity();
    // Every trigger, also those switched off meanwhile: none keeps a unit that left the level.
    for (std::size_t i = 0; i < _knownTriggers.size(); ++i) {
        SpawnPointTrigger* trigger = _knownTriggers[i];
        if (!trigger->CurrentCollisions.Contains(entity->Id())) continue;
        trigger->CurrentCollisions.Remove(entity->Id());
        OnAreaExit.Call(trigger, entity);
    }
}

void SpawnPointTriggerController::RefireTriggers() {
    for (SpawnPointTrigger* trigger : _allTriggers) {
        trigger->CurrentCollisions.ExecuteOnAll([trigger](Unit::IEntity* entity) { OnAreaEnter.Call(trigger, entity); });
    }
}

}  // namespace Corvane::Gameplay::Level
