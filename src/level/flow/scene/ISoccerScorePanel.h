#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Level {

// The soccer level's score panel component as the goals reach it: each side's count shown, then its
// pop. Implemented by the interface's panel above the level, which the soccer references keep.
class ISoccerScorePanel : public Platform::Component {
public:
    virtual void UpdateBossGoals(int goals) = 0;
    virtual void UpdateHeroesGoals(int goals) = 0;
    virtual void PopBossGoals() = 0;
    virtual void PopHeroesGoals() = 0;
};

}  // namespace Corvane::Level
