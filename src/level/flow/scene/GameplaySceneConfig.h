#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/registry/ContextStates.h"
#include "units/Generations.h"
#include "level/LevelStateSlot.h"
#include "platform/engine/GameObject.h"

#include "level/flow/LevelConfig.h"
#include "level/flow/scene/IGameplayResultStates.h"
#include "level/flow/scene/InLevelTracker.h"
#include "level/flow/scene/LevelServices.h"
#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "units/core/world/WorldCacheData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Cameras {
class CameraFollow;
}

namespace Corvane::Level {

class Level;

// The level scene's component: on the first frame it starts the current level's counters; when the
// spawner template arrives (SpawnerLoaded) it sets the level services up in their order, switches the
// spawn points on and starts the level conditions. The end of a level: FinishGame records the
// outcome, stops and pauses every unit and boss (all stop options but animation) and, after the
// configured wait of game time, opens the victory or failure substate. When the next scene has
// loaded, Release releases everything the level set up.
//
// Lifetime contract: FinishGame takes effect once per life of the level, only between the end of the
// scene's set-up (when the result actions exist) and Release; a call outside that window or a second
// call in one life is logged and ignored. A revive starts the next life. Release, and a revive, forget
// the pending result: a wait that ends after either opens nothing.
// Set-up is one frame of services (LevelServices), the camera, music, analytics and the start
// cutscene; the bosses come next: a one-frame start task on the job manager spawns the player's boss,
// its arrival spawns the hired boss, and when all are in the spawn points wake and the conditions
// start. What the layers above provide (game manager, analytics, playlists, overlay, cutscenes) goes
// through ILevelSceneHost. The start and trigger tasks and every boss handler end with Release, so
// none of them reaches a released level.
class GameplaySceneConfig : public Platform::Component {
public:
    // The running level ended in victory.
    static bool& Success() { return S().Success; }
    // The running level's configuration component (none between levels).
    static Platform::ObjectRef<Gameplay::Level::LevelConfig>& LevelConfig() { return S().LevelConfig; }
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::ResultStates> ResultStates{};

    // The running scene component (none between levels).
    static GameplaySceneConfig* Instance() { return S()._instance.Get(); }

    // The waits of game time between the end of a won or lost level and its result.
    float TimeToWaitAfterSuccess = 1.0f;
    float TimeToWaitAfterFailure = 1.0f;
    // The loading overlay is still shown; cleared when the scene removes it.
    bool InLoadingScreen = true;
    // The scene's vertex lighting settings (none: a scene without lighting presets).
    std::optional<Gameplay::Lighting::VertexLightingSceneConfig> VertexLightingConfig;
    // The scene's camera rig, set up with the level's camera direction. A weak handle: the rig is its
    // own object of the scene, and a scene without one plays on under a still camera.
    Platform::ObjectRef<Gameplay::Cameras::CameraFollow> CameraFollow;

    void Start() override;
    // The level's spawner template has arrived: the fixed set-up order, then the level starts.
    void SpawnerLoaded(const Platform::GameObject& spawnerTemplate);

    // The start cutscene (if any), then the start task.
    void RunStartCutscene();
    // The player's boss has been added to its controller: the hired boss is spawned next.
    static void OnBossLoaded();
    // All bosses are in: the result actions exist from here on, and in a running level scene the
    // spawn points wake and the conditions start.
    static void OnSetupComplete();
    static void FinishGame(bool isVictorious);
    // The boss's revive: the level's next life. Its end may come again, the result the last end still
    // waits for opens nothing, and when the level had ended its units and bosses play on (unpaused),
    // with the health bars shown and the heartbeat running. False, and nothing done, when no level is
    // set up.
    static bool Revive();
    static void Victory();
    static void Failure();
    static void Release();

    static bool HasResultActions() { return S()._actionsReady; }
    // The running level's unit and objective trackers: copies of the level's records, registered when
    // all bosses are in and unregistered by Release.
    static const std::vector<std::unique_ptr<InLevelTracker>>& Trackers() { return S()._trackers; }
    static bool IsFinished() { return S()._finished; }

    // Steps the first tutorial's scene shares. The services' settings: the world grid read from the
    // level's gzip cache (none, logged, when it is missing or does not read), the lighting, the chat
    // lines, the host's health bar parent and the player's boss (and hired boss) measured. After the services: the lighting variant
    // (when the scene has lighting settings; the task is the caller's to stop), the camera and the
    // tracker followers. The level's music, ambience, set-up event and start analytics; the level's
    // trackers and name overrides (until UnregisterTrackers); the tracker followers stopped and the
    // speech bubbles removed at once.
    static LevelServices::Settings BaseSettings(const Gameplay::Level::LevelConfig& config,
                                                const std::optional<Gameplay::Lighting::VertexLightingSceneConfig>& lighting,
                                                bool withHiredBoss);
    static Platform::TaskHandle AfterServices(const Corvane::Level::Level* level, bool lighting, bool withDependencies,
                                              Gameplay::Cameras::CameraFollow* camera);
    static void AnnounceSetUp(const Corvane::Level::Level* level);
    static void SpawnGuildBosses(const Gameplay::Level::LevelConfig& config);
    static void StartTrackers(const Corvane::Level::Level& level);
    static void UnregisterTrackers();
    static void StopFollowers();
    // The start task's first steps: the interface followers through the main and interface cameras
    // (health bars without bounds) and the objective trackers' handler on the same cameras.
    static void SetupFollowers();
    // Asks the level's boss spawner for the player's boss; `arrived` hears the boss controller's report
    // (at once when the level has no boss spawner).
    static void SpawnPlayerBoss(Gameplay::Level::LevelConfig* config, void (*arrived)());
    static void SetupMinigame(Gameplay::Unit::Encounters::MinigameType minigame);
    static void ReleaseMinigame();

private:
    // What the running level's scene keeps, in its context. A context that ends before the scene's
    // release leaves no subscription, tracker or task of its level behind.
    struct State final : Util::ContextStates::State {
        static constexpr LevelStateSlot Slot = LevelStateSlot::GameplayScene;
        // The number of its last set-up or release (Generations): a task started before it is stale.
        std::uint32_t _generation = ::Corvane::Gameplay::Unit::Generations::Next();
        ~State() override;
        bool Success = false;
        Platform::ObjectRef<Gameplay::Level::LevelConfig> LevelConfig;
        bool _actionsReady = false;
        // The result steps the end wait calls, made when all bosses are in (none before, nor after
        // the release).
        std::function<void()> FailureMethod;
        std::function<void()> VictoryMethod;
        bool _finished = false;
        // Bumped by each revive: a result wait of an earlier life opens nothing.
        std::uint32_t _life = 0;
        Gameplay::Unit::Encounters::MinigameType _minigame = Gameplay::Unit::Encounters::MinigameType::NONE;
        Platform::ObjectRef<GameplaySceneConfig> _instance;
        int _sceneLoadedSubscription = 0;
        // Tasks on the job manager that must not outlive the level.
        Platform::TaskHandle _startTask{};
        Platform::TaskHandle _triggerTask{};
        Platform::TaskHandle _lightTask{};
        // The level's display gave the skill bar its templates, so the bar is built for the player's boss.
        bool _skillBarShown = false;
        std::vector<std::unique_ptr<InLevelTracker>> _trackers{};
    };
    static State& S();

    static void StartGame();
    // The start and end cutscenes have played (stale for a released or later level).
    static void HandleInitialCutsceneEvent(std::uint32_t generation);
    static void HandleEndingCutsceneEvent(std::uint32_t generation);
    // A frame after the level starts, the trigger volumes report the units already in them.
    static Platform::Task FireTriggerEvent(std::uint32_t generation);
    static void SpawnBosses();
    static void StopTasks();
    static void RegisterTrackers(const Corvane::Level::Level& level);
};

}  // namespace Corvane::Level
