/*
 * Keeps a list of borrowed follower pointers and walks it on each update, sending every follower
 * that is due to a newly asked position. Follow and Unfollow edit the list and may be called from
 * inside that walk, because sending a unit can raise its arrival at once and end its skill. The
 * Following flag mirrors membership in the list and makes repeated calls harmless.
 */
#include "units/npc/movement/NpcFollowerManager.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/npc/movement/INpcMovementService.h"
#include "units/npc/movement/NpcFollower.h"

namespace Corvane::Gameplay::Unit::Npc {

void NpcFollowerManager::Setup() {
    Release();
    _instance = std::make_unique<NpcFollowerManager>();
    _instance->_followers.reserve(Capacity);
    GameLoop::GameLoopManager::RegisterUpdate(_instance.get());
}

void NpcFollowerManager::Release() {
    if (_instance == nullptr) return;
    for (NpcFollower* follower : _instance->_followers) {
        // A flag left set would make the next Follow return early, and the follower would never
        // enter a new manager's list.
        if (follower != nullptr) follower->Following = false;
    }
    if (_instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(_instance.get());
    _instance.reset();
}

void NpcFollowerManager::Follow(NpcFollower& follower) {
    if (follower.Following) return;
    if (_instance == nullptr) {
        Retarget(follower);
        return;
    }
    follower.Following = true;
    follower.NextRetargetTime = Platform::Time::time() + RetargetInterval;
    _instance->_followers.push_back(&follower);
}

void NpcFollowerManager::Unfollow(NpcFollower& follower) {
    if (!follower.Following) return;
    follower.Following = false;
    if (_instance == nullptr) return;
    auto& all = _instance->_followers;
    auto it = std::find(all.begin(), all.end(), &follower);
    if (it == all.end()) return;
    // During the walk the entry is only emptied, so that the walk's positions stay valid.
    if (_instance->_walking) {
        *it = nullptr;
    } else {
        all.erase(it);
    }
}

int NpcFollowerManager::Count() {
    if (_instance == nullptr) return 0;
    return static_cast<int>(std::count_if(_instance->_followers.begin(), _instance->_followers.end(),
                                          [](const NpcFollower* f) { return f != nullptr; }));
}

void NpcFollowerManager::Retarget(NpcFollower& follower) {
    if (follower.Movement == nullptr || !follower.GetNextPosition) return;
    INpcMovementService::SendTo(*follower.Movement, follower.GetNextPosition());
}

void NpcFollowerManager::OnUpdate() {
    const float now = Platform::Time::time();
    _walking = true;
    // Followers added during the walk wait for the next frame.
    const std::size_t count = _followers.size();
    // Goes by index, since a follower added during the walk can reallocate the vector and would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        NpcFollower* follower = _followers[i];
        if (follower == nullptr || now < follower->NextRetargetTime) continue;
        follower->NextRetargetTime += RetargetInterval;
        // Due at 10.4 and reached at 10.5, the next time is 10.8, which keeps the rhythm. Reached
        // at 11.0, 10.8 has already passed, so it becomes 11.4 and the missed re-targets are
        // dropped.
        if (follower->NextRetargetTime <= now) follower->NextRetargetTime = now + RetargetInterval;
        // Must stay the last use of the follower in this pass: the call can end its skill, which
        // may take the follower away.
        Retarget(*follower);
    }
    _walking = false;
    std::erase(_followers, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
