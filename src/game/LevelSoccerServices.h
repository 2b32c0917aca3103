#pragma once

#include "level/flow/scene/ISoccerServices.h"

namespace Corvane::Game {

// What a soccer level's references ask of the game: the score panel, copied from the built-in
// template "SoccerPanel" (none, with the loader's reason logged, when it cannot be read), the health bar widget of the in-level default panel it is placed under (none while that
// panel is not up), the goal cooldown of the level's soccer event in the special-event catalogue
// (none for a level without one), the game's outcome at the level's end, and the announcement of
// the ball's return after a goal.
class LevelSoccerServices final : public Level::ISoccerServices {
public:
    static constexpr const char* SoccerPanelTemplate = "SoccerPanel";

    std::shared_ptr<const Level::SoccerAsset> SoccerConfig(int levelId) override;
    Level::ISoccerScorePanel* CreateSoccerPanel() override;
    Platform::Transform* HealthBarAnchor() override;
    void CompleteGame(bool won) override;
    // "WarningBallRespawn", localised, on the warning line for 3 seconds: the ball is back on its spot.
    static void ShowBallRespawnWarning();
};

}  // namespace Corvane::Game
