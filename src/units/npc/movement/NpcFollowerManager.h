#pragma once

#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"

namespace Corvane::Gameplay::Unit::Npc {

struct NpcFollower;

// Moves the units that follow a goal: a follower is re-targeted first 0.4 s of game time after it
// starts following and then every 0.4 s; each time its skill is asked where to stand and the unit is
// sent there. One per level scene, from Setup to Release.
//
// Lifetime contract: the follower's owner calls Unfollow before the follower goes away; a follower
// taken off during a re-target (its unit arrived and its skill moved on) is never reached again.
class NpcFollowerManager final : public GameLoop::IUpdatable {
public:
    static constexpr float RetargetInterval = 0.4f;
    static constexpr int Capacity = 10;

    static void Setup();
    static void Release();
    static bool IsSetup() { return _instance != nullptr; }

    // Without a set-up manager the follower is re-targeted at once, once.
    static void Follow(NpcFollower& follower);
    static void Unfollow(NpcFollower& follower);
    static int Count();

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    static void Retarget(NpcFollower& follower);

    static inline std::unique_ptr<NpcFollowerManager> _instance;
    std::vector<NpcFollower*> _followers;
    bool _walking = false;
    bool _registered = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
