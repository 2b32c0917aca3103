#include "units/core/movement/FollowerManager.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/IFollower.h"
#include "units/core/movement/MovementManager.h"

namespace Corvane::Gameplay::Unit::Movement {

void FollowerManager::Setup() {
    Release();
    _followers = std::make_unique<Collections::CVCollection<IFollower*>>(10);
    _instance = std::make_unique<FollowerManager>();
    GameLoop::GameLoopManager::RegisterUpdate(_instance.get());
}

void FollowerManager::Release() {
    if (_followers != nullptr) _followers->Clear();
    _followers.reset();
    if (_instance != nullptr) GameLoop::GameLoopManager::UnregisterUpdate(_instance.get());
    _instance.reset();
}

void FollowerManager::StartFollowing(IFollower& follower) {
    if (_followers == nullptr) return;
    _followers->Add(follower.Id(), &follower);
    follower.SetNextUpdateTime(Platform::Time::time() + UpdateInterval);
}

void FollowerManager::StopFollowing(const IFollower& follower) {
    if (_followers == nullptr) return;
    IFollower* stored = nullptr;
    // Only the follower itself leaves: one that replaced it under the same id stays.
    if (_followers->TryGetValue(follower.Id(), stored) && stored == &follower) _followers->Remove(follower.Id());
}

bool FollowerManager::IsFollowing(const IFollower& follower) {
    IFollower* stored = nullptr;
    return _followers != nullptr && _followers->TryGetValue(follower.Id(), stored) && stored == &follower;
}

void FollowerManager::OnUpdate() {
    if (_followers == nullptr || _followers->Count() == 0) return;
    const float now = Platform::Time::time();
    // By id over a copy: sending a unit may make a skill stop or start following.
    _snapshot.assign(_followers->Ids().begin(), _followers->Ids().end());
    for (int id : _snapshot) {
        IFollower* follower = nullptr;
        if (_followers == nullptr || !_followers->TryGetValue(id, follower) || follower == nullptr) continue;
        if (now < follower->NextUpdateTime()) continue;
        follower->SetNextUpdateTime(now + UpdateInterval);
        Components::MovementComponent* movement = follower->MovementComponent();
        const auto& next = follower->GetNextPositionMethod();
        if (movement != nullptr && next) MovementManager::GoToPosition(*movement, next());
    }
}

}  // namespace Corvane::Gameplay::Unit::Movement
