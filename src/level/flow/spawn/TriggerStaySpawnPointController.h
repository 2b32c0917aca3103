#pragma once

#include <memory>
#include <vector>

#include "core/loop/ILateUpdatable.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/ObjectRef.h"
#include "core/loop/LoopForget.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
class Entity;
}  // namespace Corvane::Gameplay::Unit
namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Level {

class SpawnPointTrigger;
class TriggerStaySpawnPoint;

// The registry and after-frame driver of the stay kind, from the level scene's Setup to its Release.
// Enter and exit events of a kind's triggers switch it on and off (the last event decides); while on,
// with no living unit and its time reached, a kind spawns at once when the enemy count allows (or its
// point overrides the limit) and otherwise tries again next frame. A destroyed kind is dropped;
// Release stops watching the living units.
class TriggerStaySpawnPointController final : public GameLoop::ILateUpdatable {
public:
    static constexpr int NoUnit = -1;

    struct Entry {
        Platform::ObjectRef<TriggerStaySpawnPoint> Kind;
        float NextSpawnTime = 0.0f;
        int AliveUnitId = NoUnit;
        bool IsTriggered = false;
        WatchedUnit Alive;
    };

    static void Setup();
    static void Release();
    static bool IsSetup() { return S()._instance != nullptr; }
    static void AddSpawnPoint(TriggerStaySpawnPoint& spawnPoint);
    static const std::vector<Entry>& Entries() { return S()._entries; }

    bool RegisteredOnLateUpdate() const override { return _registered; }
    void SetRegisteredOnLateUpdate(bool value) override { _registered = value; }
    void OnLateUpdate() override;

private:
    static void OnTriggerEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity);
    static void OnTriggerExit(SpawnPointTrigger* trigger, Unit::IEntity* entity);
    static void SetTriggered(const SpawnPointTrigger* trigger, bool triggered);
    static void OnSpawned(std::size_t index, Unit::Entity* unit);
    static void OnUnitDeath(Unit::Components::IUnitComponent* unit);
    static void StopWatching(Entry& entry);

    // The controller of the running context, made with its state on first use.
    static TriggerStaySpawnPointController* Controller();
    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::TriggerStaySpawnPoints;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance); }
        std::unique_ptr<TriggerStaySpawnPointController> _controller;
        TriggerStaySpawnPointController* _instance = nullptr;
        std::vector<Entry> _entries{};
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Level
