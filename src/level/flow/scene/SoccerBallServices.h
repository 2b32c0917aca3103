#pragma once

#include <functional>
#include <optional>

#include "units/npc/encounters/soccer/ISoccerBallServices.h"

namespace Corvane::Gameplay::Level {
class SpawnPointTrigger;
}

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Level {

// The soccer level's side of the ball: the running score of the level's soccer references, the goal
// cooldown of its soccer event, the ball's spawn point, and the goals' trigger areas handed to the
// ball controller. Install sets it as the ball's services, Uninstall removes it; the ball controller's
// set-up and release start and end the listening to the trigger areas (whose event list the trigger
// controller empties with each scene). Without soccer references (any other level) goals score
// nothing.
class SoccerBallServices final : public Gameplay::Unit::Encounters::ISoccerBallServices {
public:
    static void Install();
    static void Uninstall();

    int IncreaseBossScore() override;
    int IncreaseHeroesScore() override;
    void StartGoalCooldown(std::function<void()> onComplete) override;
    std::optional<Platform::Vector3> BallSpawnPosition() override;
    // The warning line lives above the level: the game's own announcement of a ball back on its
    // spot, filled in by the composition root (without one the respawn is not announced).
    static inline void (*RespawnWarning)() = nullptr;
    void ShowRespawnWarning() override {
        if (RespawnWarning != nullptr) RespawnWarning();
    }
    void ListenToGoals(bool listen) override;

    static void OnAreaEnter(Gameplay::Level::SpawnPointTrigger* trigger, Gameplay::Unit::IEntity* entity);
};

}  // namespace Corvane::Level
