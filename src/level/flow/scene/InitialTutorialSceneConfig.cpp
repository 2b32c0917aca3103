#include "level/flow/scene/InitialTutorialSceneConfig.h"

#include "level/LevelContext.h"

#include "core/loop/JobManager.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/ForcefullyBaked.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/ILevelSceneHost.h"
#include "level/flow/scene/ITutorialSkillBar.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/passives/PassiveSkillUtil.h"

namespace Corvane::Level {

namespace {
using Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController;

// The first level's boss is the evil boss of the Warrior's content, whatever the player's class.
constexpr const char* EvilBossSounds = "SG-Boss-EvilBoss";
constexpr const char* EvilBossAttackSounds = "SG-Boss-EvilBoss-Attacks";
constexpr const char* EvilBossSoundBundle = "boss/warrior";
}  // namespace

bool InitialTutorialSceneConfig::MakeTutorialLevelCurrent(std::vector<LocationAsset>& locations) {
    for (LocationAsset& location : locations) {
        if (location.Levels.empty() || location.Levels.front().Id != -1) continue;
        LevelManager::CurrentLocation = &location;
        LevelManager::CurrentLevel = &location.Levels.front();
        return true;
    }
    return false;
}

Platform::Task InitialTutorialSceneConfig::Setup(Platform::GameObject* gameLogicHolder) {
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    _instance = this;
    _gameLogicHolder = gameLogicHolder;
    co_yield nullptr;
    OnBundlesLoaded();
}

void InitialTutorialSceneConfig::OnBundlesLoaded() {
    if (LevelServices::IsSetUp()) {
        Platform::Debug::LogError("InitialTutorialSceneConfig: a level is already set up; the tutorial is not");
        return;
    }
    // A level that begins while this one still runs releases it first, through the tutorial's own release.
    LevelContext::Begin(LevelContext::GameServicesOrNone(), &InitialTutorialSceneConfig::Release);
    LevelManager::Setup(LevelManager::CurrentLevel);
    auto* config = GetGameObject()->GetComponent<Gameplay::Level::LevelConfig>();
    if (config == nullptr) config = _loadedConfig.Get();
    if (config == nullptr) {
        Platform::Debug::LogError("InitialTutorialSceneConfig: \"" + GetGameObject()->Name() + "\" has no LevelConfig");
        return;
    }
    LevelConfig() = config;
    // As on every level, the spawner's scene pool bakes what its spawn points (the script's among them)
    // will spawn before the pools are made.
    if (auto* pool = config->GetGameObject()->GetComponentInChildren<Gameplay::Pool::Scene::ScenePool>(true)) {
        Gameplay::UI::InGame::HealthBar::HealthBarUtil::Setup();
        pool->BakeObjectPools();
        if (auto* forced = pool->GetGameObject()->GetComponent<Corvane::Pool::Scene::ForcefullyBaked>()) forced->Bake();
    }
    // The first level has no hired boss: the relative difficulty measures the player's boss alone.
    LevelServices::Settings settings = GameplaySceneConfig::BaseSettings(*config, VertexLightingConfig, false);
    settings.SkillBar = Wrapper;
    // A scene that authors no bar templates of its own takes the game's.
    if (settings.SkillBar.SkillContainer == nullptr) {
        if (ILevelSceneHost* host = ILevelSceneHost::Current) settings.SkillBar = host->SkillBarTemplates();
    }
    settings.TutorialSkillBar = ITutorialSkillBar::Current;
    LevelServices::Setup(*config, settings, LevelServices::FirstTutorialPlan());
    const Corvane::Level::Level* level = LevelManager::CurrentLevel;
    S()._lightTask = GameplaySceneConfig::AfterServices(level, VertexLightingConfig.has_value(), false, CameraFollow.Get());
    GameplaySceneConfig::AnnounceSetUp(level);
    RunStartCutscene();
    if (ILevelSceneHost* host = ILevelSceneHost::Current) host->StartHeartBeat();
    if (S()._sceneLoadedSubscription == 0) {
        S()._sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([](Platform::Scene&) { Release(); });
    }
}

void InitialTutorialSceneConfig::SpawnerLoaded(Platform::GameObject& spawner) {
    _loadedConfig = spawner.GetComponent<Gameplay::Level::LevelConfig>();
    if (_loadedConfig.Get() == nullptr) Platform::Debug::LogError("InitialTutorialSceneConfig: the spawner \"" + spawner.Name() + "\" has no LevelConfig");
}

void InitialTutorialSceneConfig::RunStartCutscene() {
    ILevelSceneHost* host = ILevelSceneHost::Current;
    if (host == nullptr || !host->HasStartCutscene()) {
        StartGame();
        return;
    }
    const std::uint32_t generation = S().Generation;
    host->PlayStartCutscene([generation] {
        if (generation == S().Generation) StartGame();
    });
}

void InitialTutorialSceneConfig::StartGame() {
    const std::uint32_t generation = S().Generation;
    GameplaySceneConfig::SetupFollowers();
    Gameplay::Unit::Passives::PassiveSkillUtil::Setup(false);
    S()._startTask = Jobs::JobManager::WaitForAndCallback({}, [generation] {
        S()._startTask = {};
        if (generation == S().Generation) SpawnBoss();
    });
}

void InitialTutorialSceneConfig::SpawnBoss() {
    // The tutorial's boss controller reports through the player's controller's event.
    GameplaySceneConfig::SpawnPlayerBoss(LevelConfig().Get(), &InitialTutorialSceneConfig::OnBossSpawned);
}

void InitialTutorialSceneConfig::OnBossSpawned() {
    // The tutorial's script may bring a boss in again; the level starts once.
    if (S()._actionsReady || LevelConfig().Get() == nullptr) return;
    S()._actionsReady = true;
    Gameplay::Unit::Passives::PassiveSkillUtil::Release();
    ILevelSceneHost* host = ILevelSceneHost::Current;
    if (host != nullptr) {
        host->SetPlaying(true);
        host->OpenGameplayDefaultState();
    }
    if (auto* bubbles = Corvane::Followers::Dialogue::DialogueFollowerHandler::Instance()) bubbles->DialogueSetup(Platform::Camera::Main());
    if (host != nullptr) {
        host->LoadSoundGroup(EvilBossSounds, EvilBossSoundBundle);
        host->LoadSoundGroup(EvilBossAttackSounds, EvilBossSoundBundle);
    }
    if (Platform::GameObject* holder = _gameLogicHolder->Get()) holder->SetActive(true);
    if (const Corvane::Level::Level* level = LevelManager::CurrentLevel) GameplaySceneConfig::StartTrackers(*level);
    Gameplay::Level::LevelConditionManager::Instance()->SetupLevelConditions();
    if (host != nullptr) host->LevelStarted();
}

void InitialTutorialSceneConfig::StopTasks() {
    if (InitialTutorialBossController::IsSetup()) {
        InitialTutorialBossController::OnPlayerControlledBossAdded().Unregister(&InitialTutorialSceneConfig::OnBossSpawned);
    }
    for (Platform::TaskHandle* task : {&S()._startTask, &S()._lightTask}) {
        if (!task->IsNone() && task->IsRunning()) Jobs::JobManager::Instance()->StopCoroutine(*task);
        *task = {};
    }
}

InitialTutorialSceneConfig::State& InitialTutorialSceneConfig::S() { return LevelContext::StateOf<State>(); }

InitialTutorialSceneConfig::State::~State() {
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    for (Platform::TaskHandle* task : {&_startTask, &_lightTask}) {
        if (!task->IsNone() && task->IsRunning()) Jobs::JobManager::Instance()->StopCoroutine(*task);
    }
}

void InitialTutorialSceneConfig::Release() {
    if (S()._sceneLoadedSubscription != 0) {
        Platform::SceneManager::SceneLoaded.Unsubscribe(S()._sceneLoadedSubscription);
        S()._sceneLoadedSubscription = 0;
    }
    _gameLogicHolder = Platform::ObjectRef<Platform::GameObject>();
    GameplaySceneConfig::StopFollowers();
    GameplaySceneConfig::UnregisterTrackers();
    StopTasks();
    if (ILevelSceneHost* host = ILevelSceneHost::Current; host != nullptr && LevelConfig().Get() != nullptr) host->StopLevelTasks();
    if (Gameplay::Level::LevelConditionManager::HasInstance()) Gameplay::Level::LevelConditionManager::Instance()->ClearAll();
    LevelServices::Release();
    LevelConfig() = Platform::ObjectRef<Gameplay::Level::LevelConfig>();
    if (InitialTutorialSceneConfig* instance = _instance->Get()) Platform::Object::Destroy(instance->GetGameObject());
    _instance = Platform::ObjectRef<InitialTutorialSceneConfig>();
    S()._actionsReady = false;
    S().Generation = Gameplay::Unit::Generations::Next();
    LevelManager::Release();
    LevelContext::End();
}

}  // namespace Corvane::Level
