#pragma once

#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Level {

// An objective tracker: a pointing follower whose removal always ends with its object destroyed by
// the tracker handler, at once or 0.2 s of game time after its fade starts.
class LevelConditionTracker : public Followers::UIFollowTargetPointingEnhanced {
public:
    static constexpr float FadeSeconds = 0.2f;

    void RemoveFollower(bool instant) override;

protected:
    Platform::Task DelayedRemoveAndDestroy();
};

}  // namespace Corvane::Gameplay::Level
