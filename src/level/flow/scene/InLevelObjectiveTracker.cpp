/*
 * Ties one pointer over a scene object to the life of one level condition. Register looks up the
 * target and subscribes to the manager's additions, and the arrival of a condition with the
 * matching id spawns the follower. Its completion, a successor of the same id or Unregister ends
 * that through StopFollowingCondition.
 */
#include "level/flow/scene/InLevelObjectiveTracker.h"

#include "level/flow/conditions/LevelConditionManager.h"

namespace Corvane::Level {

namespace {
using Gameplay::Level::ILevelCondition;
using Gameplay::Level::LevelConditionManager;
using ConditionAction = Callback<ILevelCondition*>::ActionType;
}  // namespace

InLevelObjectiveTracker& InLevelObjectiveTracker::operator=(const InLevelObjectiveTracker& other) {
    if (this == &other) return *this;
    // Ends what this tracker follows under its old ObjectiveId; only settings are copied, so it
    // listens to nothing until Register runs again.
    Unregister();
    InLevelTracker::operator=(other);
    ObjectiveId = other.ObjectiveId;
    return *this;
}

void InLevelObjectiveTracker::Register() {
    // Keeps a repeated Register from subscribing twice. Conditions already in the manager are not
    // looked at, so this has to run before the objective is added.
    Unregister();
    InLevelTracker::Register();
    LevelConditionManager* manager = LevelConditionManager::Instance();
    manager->OnLevelConditionAdded.Register(ConditionAction(this, &InLevelObjectiveTracker::OnLevelConditionAdded));
    _manager = manager;
}

void InLevelObjectiveTracker::OnLevelConditionAdded(ILevelCondition* condition) {
    if (condition == nullptr || condition->Id != ObjectiveId) return;
    LevelConditionManager* manager = _manager.Get();
    if (manager == nullptr) return;
    std::shared_ptr<ILevelCondition> held;
    // The event gives a raw pointer, while _condition needs the owning shared_ptr to watch it
    // weakly; a condition absent from this list is not followed.
    for (const auto& c : manager->AllLevelConditions) {
        if (c.get() == condition) held = c;
    }
    if (held == nullptr) return;
    // A second condition of the id (a revived copy) takes over: one pointer at a time.
    StopFollowingCondition();
    _condition = held;
    condition->OnComplete().Register(ConditionAction(this, &InLevelObjectiveTracker::OnLevelConditionCompleted));
    Platform::GameObject* target = _target.Get();
    if (target != nullptr) _follower = SpawnFollower(*target, true);
}

void InLevelObjectiveTracker::OnLevelConditionCompleted(ILevelCondition* condition) {
    std::shared_ptr<ILevelCondition> held = _condition.lock();
    // A completion from any condition but the one now followed must not remove the current
    // pointer.
    if (held == nullptr || held.get() != condition) return;
    StopFollowingCondition();
}

void InLevelObjectiveTracker::StopFollowingCondition() {
    if (std::shared_ptr<ILevelCondition> held = _condition.lock()) {
        held->OnComplete().Unregister(ConditionAction(this, &InLevelObjectiveTracker::OnLevelConditionCompleted));
    }
    // Runs even when the lock failed, so the pointer also goes when its condition was freed before
    // completing.
    _condition.reset();
    RemoveFollower(_follower);
    _follower = {};
}

void InLevelObjectiveTracker::Unregister() {
    StopFollowingCondition();
    if (LevelConditionManager* manager = _manager.Get()) {
        manager->OnLevelConditionAdded.Unregister(ConditionAction(this, &InLevelObjectiveTracker::OnLevelConditionAdded));
    }
    _manager = {};
}

void from_json(const nlohmann::json& j, InLevelObjectiveTracker& a) {
    Platform::Json::RequireObject(j, "InLevelObjectiveTracker");
    ReadTrackerFields(j, a);
    Platform::Json::Read(j, "ObjectiveId", a.ObjectiveId);
}

}  // namespace Corvane::Level
