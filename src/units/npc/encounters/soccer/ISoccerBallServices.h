#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vector3.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit::Encounters {

// What the ball controller needs of the soccer level above the unit layer: the scores of the soccer
// game and its panel, the goal cooldown, the ball's spawn point and the respawn warning. The level's
// soccer references install it as Current while a soccer level runs; without one goals change no
// score and the ball comes back at once where it vanished.
class ISoccerBallServices {
public:
    virtual ~ISoccerBallServices() = default;
    // A goal for the boss (or the heroes): the new score, shown and popped on the soccer panel.
    virtual int IncreaseBossScore() = 0;
    virtual int IncreaseHeroesScore() = 0;
    // Calls onComplete when the soccer game's goal cooldown has ended.
    virtual void StartGoalCooldown(std::function<void()> onComplete) = 0;
    virtual std::optional<Platform::Vector3> BallSpawnPosition() = 0;
    // "WarningBallRespawn", localised, for 3 seconds.
    virtual void ShowRespawnWarning() = 0;
    // The ball controller's set-up (true) and release (false): from then on units entering the
    // level's trigger areas are handed to BallController::CollisionGoal, until the release.
    virtual void ListenToGoals(bool listen) { (void)listen; }

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::SoccerBallServices> Current{};
};

}  // namespace Corvane::Gameplay::Unit::Encounters
