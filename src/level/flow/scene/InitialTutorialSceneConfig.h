#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "level/LevelSceneObjects.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/LocationAsset.h"
#include "level/presentation/hud/BossSkillBarWrapper.h"
#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "units/Generations.h"

namespace Corvane::Level {

// The scene component of the first level a new player plays, the scripted first battle. It has the
// shape of the level scene's (GameplaySceneConfig) with a shorter list: the level configuration sits
// on the component's own object, the tutorial's input, skill bar and boss controller stand in for the
// ordinary ones, the basic and skill-less stationary NPC controllers are set up whatever the
// configuration lists, and there is no hired boss, minigame, potion or loading overlay. The tutorial's
// script drives the level once the boss is in and ends it (its final cutscene opens the result).
//
// Lifetime contract: Setup is a task on the component itself (it outlives scene loads: the component
// is kept across them) and sets the level up a frame later; the scene-loaded event after the set-up
// releases everything, destroys the component's object and stops its tasks, so neither the start
// task, the boss's arrival nor a late cutscene reaches a released level.
class InitialTutorialSceneConfig : public Platform::Component {
public:
    // The tutorial display's skill bar templates, for the tutorial's skill bar.
    Gameplay::UI::Ingame::BossSkillBarWrapper Wrapper;
    std::optional<Gameplay::Lighting::VertexLightingSceneConfig> VertexLightingConfig;
    // The scene's camera rig (a weak handle), set up as the ordinary level's is.
    Platform::ObjectRef<Gameplay::Cameras::CameraFollow> CameraFollow;
    float TimeToWaitAfterSuccess = 1.0f;
    float TimeToWaitAfterFailure = 1.0f;

    // The running tutorial level's configuration component (none between levels).
    static Platform::ObjectRef<Gameplay::Level::LevelConfig>& LevelConfig() { return S().LevelConfig; }
    static InitialTutorialSceneConfig* Instance() { return _instance->Get(); }

    // Makes the tutorial level current: the first level, with id -1, of the first location that starts
    // with one. False (and nothing changed) when no location does.
    static bool MakeTutorialLevelCurrent(std::vector<LocationAsset>& locations);

    // Keeps the component across scene loads, remembers the game-logic holder (woken when the boss is
    // in) and sets the level up a frame later. Started on this component by the tutorial's start.
    Platform::Task Setup(Platform::GameObject* gameLogicHolder);
    void OnBundlesLoaded();
    // The level's spawner, loaded for this scene: its level configuration stands for one on the
    // component's own object (which comes first). The spawner's object stays the caller's.
    void SpawnerLoaded(Platform::GameObject& spawner);
    void RunStartCutscene();
    // The player's boss has been added to the tutorial's boss controller: the level starts.
    static void OnBossSpawned();
    static void Release();

    static bool HasResultActions() { return S()._actionsReady; }
    static Platform::GameObject* GameLogicHolder() { return _gameLogicHolder->Get(); }

private:
    Platform::ObjectRef<Gameplay::Level::LevelConfig> _loadedConfig;

    static void StartGame();
    static void SpawnBoss();
    static void StopTasks();

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::InitialTutorialScene> _instance{};
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::InitialTutorialGameLogicHolder> _gameLogicHolder{};
    // What the running tutorial level keeps, in its context (the scene's object and its game-logic
    // holder are known before the level begins). A context that ends before the release leaves no
    // subscription or task of it behind.
    struct State final : Util::ContextStates::State {
        static constexpr LevelStateSlot Slot = LevelStateSlot::InitialTutorialScene;
        ~State() override;
        Platform::ObjectRef<Gameplay::Level::LevelConfig> LevelConfig;
        // Stamped on the level's waits; its release takes a new one, so that a wait of a level that
        // has gone never matches the next one.
        std::uint32_t Generation = Gameplay::Unit::Generations::Next();
        bool _actionsReady = false;
        int _sceneLoadedSubscription = 0;
        Platform::TaskHandle _startTask{};
        Platform::TaskHandle _lightTask{};
    };
    static State& S();
};

}  // namespace Corvane::Level
