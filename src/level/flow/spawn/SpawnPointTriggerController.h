#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "core/loop/ILateUpdatable.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}
namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Level {

class SpawnPointTrigger;

// The checker of the level's trigger areas, on the after-frame list from the level scene's Setup to
// its Release: each active trigger is checked every few frames against the units that may trigger
// it, raising enter and exit events (last listener first). A unit leaving the level leaves every
// trigger that lists it, active or not; once the level is complete no trigger is checked; a
// boss-only trigger without a boss is skipped.
class SpawnPointTriggerController final : public GameLoop::ILateUpdatable {
public:
    static inline Callback<SpawnPointTrigger*, Unit::IEntity*> OnAreaEnter{1};
    static inline Callback<SpawnPointTrigger*, Unit::IEntity*> OnAreaExit{1};

    static void Setup();
    static void Release();
    static bool IsSetup() { return _instance != nullptr; }
    // The level scene tells the checker that the level is complete: no more checks.
    static void OnLevelComplete();

    static void AddTrigger(SpawnPointTrigger& trigger, bool resetYPosition);
    static void RemoveTrigger(SpawnPointTrigger& trigger);
    // Every trigger there is, active or not (for the removal of units).
    static void KnowTrigger(SpawnPointTrigger& trigger);
    static void ForgetTrigger(SpawnPointTrigger& trigger);
    static void RefireTriggers();
    static const std::vector<SpawnPointTrigger*>& AllTriggers() { return _allTriggers; }

    bool RegisteredOnLateUpdate() const override { return _registered; }
    void SetRegisteredOnLateUpdate(bool value) override { _registered = value; }
    void OnLateUpdate() override;

private:
    static void OnEntityRemoved(Unit::Components::IUnitComponent* unit);
    static void Validate(SpawnPointTrigger& trigger, Unit::IEntity& entity);

    static SpawnPointTriggerController _controller;
    static inline SpawnPointTriggerController* _instance = nullptr;
    static inline std::vector<SpawnPointTrigger*> _allTriggers{};
    static inline std::vector<SpawnPointTrigger*> _knownTriggers{};
    static inline std::vector<Unit::IEntity*> _snapshot{};
    bool _registered = false;
};

}  // namespace Corvane::Gameplay::Level
