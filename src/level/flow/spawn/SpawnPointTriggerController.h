#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/collections/Callback.h"
#include "core/loop/ILateUpdatable.h"
#include "level/flow/spawn/SpawnPointTriggerConfig.h"
#include "platform/math/Vector3.h"
#include "core/loop/LoopForget.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}
namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
class WorldEntityComponent;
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
    // The level's: its spawner's traps, spawn points and conditions subscribe as the level sets them up.
    static Callback<SpawnPointTrigger*, Unit::IEntity*>& OnAreaEnter() { return S()._onAreaEnter; }
    static Callback<SpawnPointTrigger*, Unit::IEntity*>& OnAreaExit() { return S()._onAreaExit; }

    static void Setup();
    static void Release();
    static bool IsSetup() { return S()._instance != nullptr; }
    // The event raised when the level ends (the game manager's level-complete event), or none; the
    // composition root installs where it is. Setup registers a handler there that, when the level
    // ends, leaves the event and ends the checks; Release leaves it too.
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::LevelCompleteEvent> LevelCompleteEvent{};
    // The level is complete: no more checks.
    static void OnLevelComplete();

    static void AddTrigger(SpawnPointTrigger& trigger, bool resetYPosition);
    static void RemoveTrigger(SpawnPointTrigger& trigger);
    // Every trigger there is, active or not (for the removal of units).
    static void KnowTrigger(SpawnPointTrigger& trigger);
    static void ForgetTrigger(SpawnPointTrigger& trigger);
    static void RefireTriggers();
    static const std::vector<SpawnPointTrigger*>& AllTriggers() { return S()._allTriggers; }

    bool RegisteredOnLateUpdate() const override { return _registered; }
    void SetRegisteredOnLateUpdate(bool value) override { _registered = value; }
    void OnLateUpdate() override;

private:
    static void OnEntityRemoved(Unit::Components::IUnitComponent* unit);
    static void OnLevelCompleted(bool won);
    // The units that may trigger, as a frame's first check found them: what every later check of the
    // frame needs of each, read once.
    struct Candidate {
        Unit::IEntity* Entity;
        int Id;
        int Specific;
        Platform::Vector3 Position;
    };
    static void Validate(SpawnPointTrigger& trigger, const Candidate& candidate, bool inside);
    // The registered units with what never changes while they are registered; rebuilt after the
    // register changes, so a frame only reads each unit's flags and position.
    struct RosterEntry {
        Unit::IEntity* Entity;
        int Id;
        int Specific;
        Unit::Components::WorldEntityComponent* World;
    };
    static void OnEntityAdded(Unit::Components::IUnitComponent* unit);
    // Marks, per snapshot unit, whether it is inside the trigger and whether the trigger lists it.
    static constexpr std::uint8_t InsideMark = 1;
    static constexpr std::uint8_t ListedMark = 2;
    static void MarkCandidates(const SpawnPointTriggerConfig& config, const Platform::Vector3& centre);
    static void TakeSnapshot();

    // The controller of the running context, made with its state on first use.
    static SpawnPointTriggerController* Controller();
    // The snapshot's positions and kinds side by side, for the tests of every trigger.
    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::SpawnPointTriggers;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance); }
        // Kept for the next level with its buffers' room (the snapshot's is a large one), every value
        // as a new state's.
        void Reuse();
        std::unique_ptr<SpawnPointTriggerController> _controller;
        SpawnPointTriggerController* _instance = nullptr;
        std::vector<SpawnPointTrigger*> _allTriggers{};
        std::vector<SpawnPointTrigger*> _knownTriggers{};
        std::vector<Candidate> _snapshot{};
        std::vector<int> _listed{};
        std::vector<RosterEntry> _roster{};
        std::vector<float> _xs{}, _ys{}, _zs{};
        std::vector<int> _specifics{}, _ids{};
        std::vector<std::uint8_t> _marks{};
        bool _rosterDirty = true;
        Callback<SpawnPointTrigger*, Unit::IEntity*> _onAreaEnter{1};
        Callback<SpawnPointTrigger*, Unit::IEntity*> _onAreaExit{1};
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Level
