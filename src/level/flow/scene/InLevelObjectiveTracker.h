#pragma once

#include <memory>

#include "level/flow/conditions/ILevelCondition.h"
#include "level/flow/scene/InLevelTracker.h"

namespace Corvane::Gameplay::Level {
class LevelConditionManager;
}

namespace Corvane::Level {

// A pointer shown while one level condition (ObjectiveId) runs: from the condition's arrival in the
// condition manager to its completion.
//
// Lifetime contract: it listens to the manager and to its condition through weak handles; Unregister
// lets go of both and removes its pointer, and a condition freed first (a cleared or revived level)
// is simply not unregistered from.
class InLevelObjectiveTracker final : public InLevelTracker {
public:
    int ObjectiveId = 0;

    InLevelObjectiveTracker() = default;
    InLevelObjectiveTracker(const InLevelObjectiveTracker& other) : InLevelTracker(other), ObjectiveId(other.ObjectiveId) {}
    InLevelObjectiveTracker& operator=(const InLevelObjectiveTracker& other);
    ~InLevelObjectiveTracker() override { Unregister(); }

    void Register() override;
    void Unregister() override;

    bool HasFollower() const { return _follower.Get() != nullptr; }

private:
    void OnLevelConditionAdded(Gameplay::Level::ILevelCondition* condition);
    void OnLevelConditionCompleted(Gameplay::Level::ILevelCondition* condition);
    void StopFollowingCondition();

    Platform::ObjectRef<Gameplay::Level::LevelConditionManager> _manager;
    std::weak_ptr<Gameplay::Level::ILevelCondition> _condition;
    Platform::ObjectRef<Followers::UIFollowTargetEnhanced> _follower;
};

void from_json(const nlohmann::json& j, InLevelObjectiveTracker& a);

}  // namespace Corvane::Level
