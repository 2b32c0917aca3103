#pragma once

namespace Corvane::Level {

// The soccer level's score panel as the goals reach it: each side's count shown, then its pop.
// Implemented by the interface's panel above the level; found on the panel object the soccer
// references placed.
class ISoccerScorePanel {
public:
    virtual ~ISoccerScorePanel() = default;
    virtual void UpdateBossGoals(int goals) = 0;
    virtual void UpdateHeroesGoals(int goals) = 0;
    virtual void PopBossGoals() = 0;
    virtual void PopHeroesGoals() = 0;
};

}  // namespace Corvane::Level
