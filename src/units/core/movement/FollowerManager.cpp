#include "units/core/movement/FollowerManager.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/core/Entity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/IFollower.h"
#include "units/core/movement/MovementManager.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Movement {

FollowerManager::State& FollowerManager::S() { return UnitContext::StateOf<State>(); }

void FollowerManager::Setup() {
    Release();
    S()._followers = std::make_unique<Collections::CVCollection<Following>>(10);
    S()._instance = std::make_unique<FollowerManager>();
    // Room for a small fight's followers and those that join it later (an arena's summons and
    // clones), made here rather than when the crowd first outgrows it in a frame.
    constexpr std::size_t smallFight = 64;
    S()._instance->_snapshot.reserve(smallFight);
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
}

void FollowerManager::Release() {
    if (S()._followers != nullptr) S()._followers->Clear();
    S()._followers.reset();
    if (S()._instance != nullptr) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._instance.reset();
}

void FollowerManager::StartFollowing(IFollower& follower) {
    if (S()._followers == nullptr) return;
    const double due = Platform::Time::TimeAsDouble() + UpdateInterval;
    Following entry;
    entry.Follower = &follower;
    entry.Due = due;
    entry.Id = follower.Id();
    if (Components::MovementComponent* movement = follower.MovementComponent()) {
        if (auto* unit = movement->Entity() != nullptr ? movement->Entity()->AsEntity() : nullptr) {
            entry.Unit = Platform::ObjectRef<Entity>(unit);
            entry.HasUnit = true;
        }
    }
    S()._followers->Add(follower.Id(), entry);
    follower.SetNextUpdateTime(static_cast<float>(due));
}

void FollowerManager::StopFollowing(const IFollower& follower) {
    // A template's dormant copy goes after its fight: it follows nothing, and makes no state.
    State* s = UnitContext::FindStateOf<State>();
    if (s == nullptr || s->_followers == nullptr) return;
    Following stored;
    // Only the follower itself leaves: one that replaced it under the same id stays.
    if (s->_followers->TryGetValue(follower.Id(), stored) && stored.Follower == &follower) s->_followers->Remove(follower.Id());
}

bool FollowerManager::IsFollowing(const IFollower& follower) {
    Following stored;
    return S()._followers != nullptr && S()._followers->TryGetValue(follower.Id(), stored) && stored.Follower == &follower;
}

void FollowerManager::OnUpdate() {
    if (S()._followers == nullptr || S()._followers->Count() == 0) return;
    const double now = Platform::Time::TimeAsDouble();
    // The due are gathered first and then sent by id, each looked up again: sending a unit may make a
    // skill stop or start following.
    _snapshot.clear();
    // The due are at most every follower: room for twice the crowd seen so far, so that a crowd that
    // grows a little in a steady fight never grows the list in a frame.
    const auto followers = static_cast<std::size_t>(S()._followers->Count());
    if (_snapshot.capacity() < followers) _snapshot.reserve(2 * followers);
    S()._followers->ExecuteOnAll([this, now](const Following& f) {
        if (f.Follower != nullptr && !(now < f.Due)) _snapshot.push_back(f.Id);
    });
    for (std::size_t i = 0; i < _snapshot.size(); ++i) {
        Following* entry = S()._followers != nullptr ? S()._followers->Find(_snapshot[i]) : nullptr;
        if (entry == nullptr || entry->Follower == nullptr || now < entry->Due) continue;
        if (entry->HasUnit && entry->Unit.Get() == nullptr) {
            // The unit went away while its follower stayed registered: its movement is gone with it.
            S()._followers->Remove(_snapshot[i]);
            continue;
        }
        entry->Due = now + UpdateInterval;
        // The entry is not used past here: sending the unit may change the table.
        IFollower* follower = entry->Follower;
        follower->SetNextUpdateTime(static_cast<float>(entry->Due));
        Components::MovementComponent* movement = follower->MovementComponent();
        const auto& next = follower->GetNextPositionMethod();
        if (movement != nullptr && next) MovementManager::GoToPosition(*movement, next());
        // A send may end the level, which releases this manager and its list of the due.
        if (S()._instance.get() != this) return;
    }
}

}  // namespace Corvane::Gameplay::Unit::Movement
