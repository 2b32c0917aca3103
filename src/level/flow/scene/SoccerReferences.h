#pragma once

#include <memory>
#include <optional>

#include "level/LevelSceneObjects.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/scene/ISoccerScorePanel.h"
#include "level/flow/scene/SoccerAsset.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "core/collections/Callback.h"

namespace Corvane::Level {

// The running score of a soccer level, and its goal cooldown while one runs (on the job manager,
// stopped when the level's references go).
struct SoccerGame {
    float GoalCooldownInSeconds = 0.0f;
    int BossScore = 0;
    int HeroesScore = 0;
    Platform::TaskHandle GoalCooldownTask;
};

// The scene objects and running state of a soccer level: both goals, the ball's spawn point, the
// game state and the score panel.
//
// Lifetime contract: Instance is this component from its first frame until it is destroyed (then
// none); the panel is placed 0.5 s of game time after the first frame; from the first frame until it
// goes it hands the level's end to the soccer services, and its going stops the goal cooldown, only if the component and the
// panel still exist then. A level without a soccer event, panel or health bar logs it and does
// without.
class SoccerReferences : public Platform::Component {
public:
    static constexpr float PanelDelaySeconds = 0.5f;
    static SoccerReferences* Instance() { return _instance->Get(); }

    Platform::ObjectRef<Gameplay::Level::SpawnPointTrigger> HeroesOwnGoal;
    Platform::ObjectRef<Gameplay::Level::SpawnPointTrigger> BossOwnGoal;
    Platform::ObjectRef<Gameplay::Level::SpawnPoint> BallSpawnPoint;
    std::optional<::Corvane::Level::SoccerGame> SoccerGame;
    Platform::ObjectRef<ISoccerScorePanel> SoccerPanel;
    // The level's soccer event configuration (none: the level has no soccer event).
    std::shared_ptr<const SoccerAsset> SoccerConfig;

    void Awake() override;
    void Start() override;
    // A level's copy of its spawner holds its own goals and spawn point, not the template's.
    void RemapReferences(const Platform::CloneMap& map) override;
    void OnDestroy() override;
    // Stops the game's goal cooldown, if one runs.
    void StopGoalCooldown();

private:
    static void OnLevelComplete(bool won);
    static Callback<bool>* LevelCompleteEvent();
    Platform::Task PlacePanel();
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::SoccerReferences> _instance{};
};

}  // namespace Corvane::Level
