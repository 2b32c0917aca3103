#pragma once

#include <memory>
#include <vector>

#include "core/loop/LoopForget.h"
#include "core/collections/CVCollection.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Movement {

class IFollower;

// Re-targets every follower every 0.4 s of game time (the first time 0.4 s after it starts),
// sending its unit to the follower's next position; a unit already there is told through its
// OnReachTarget instead. One per level scene, from Setup to Release. A follower must stop following
// before it goes away (TargetFollowerHelper does so itself); its unit is held weakly, and a follower
// whose unit is gone leaves at its next turn without its movement being reached.
class FollowerManager final : public GameLoop::IUpdatable {
public:
    static constexpr float UpdateInterval = 0.4f;

    static void Setup();
    static void Release();
    // Replaces any follower with the same id.
    static void StartFollowing(IFollower& follower);
    static void StopFollowing(const IFollower& follower);
    static bool IsFollowing(const IFollower& follower);
    static int Count() { return S()._followers != nullptr ? S()._followers->Count() : 0; }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    // A follower with its next re-target time, kept here as well as in the follower: each frame reads
    // every follower's time and sends the few that are due, so the walk stays in this table instead
    // of reaching into every skill of a crowd.
    struct Following {
        IFollower* Follower = nullptr;
        // In full precision: a float deadline of the run's clock rounds differently an hour in than at
        // the start, and a follower would then move a frame earlier or later in the same fight.
        double Due = 0.0;
        int Id = 0;
        // The unit that owns the follower's movement, when it has one.
        Platform::ObjectRef<Entity> Unit;
        bool HasUnit = false;
    };

    std::vector<int> _snapshot;
    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::FollowerManager;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<FollowerManager> _instance;
        std::unique_ptr<Collections::CVCollection<Following>> _followers;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Movement
