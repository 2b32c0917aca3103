/*
 * Runs one play of a level from scene start to release. Start opens the level context;
 * SpawnerLoaded instantiates the level, sets up its services and runs the optional cutscene; then
 * the player's boss, the minigame and the hired boss follow, and OnSetupComplete lets play begin.
 * FinishGame freezes the level and opens the result after a wait, which Revive can cancel. The
 * steps are chained through callbacks and share the state behind S(). Callbacks that may come late
 * carry the generation they started in and do nothing once Release has replaced it.
 */
#include "level/flow/scene/GameplaySceneConfig.h"

#include "level/LevelContext.h"

#include <cctype>
#include <string>

#include "core/collections/EnumCache.h"
#include "units/skills/BossClass.h"
#include "core/loop/JobManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/LocalizedText.h"
#include "level/flow/ForcefullyBaked.h"
#include "level/flow/SpawnPoint.h"
#include "core/loop/WaitForSecondsManager.h"
#include "level/flow/scene/ILevelSceneHost.h"
#include "level/flow/scene/InLevelObjectiveTracker.h"
#include "level/flow/scene/InLevelUnitTracker.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/flow/spawn/HiredBossSpawnPoint.h"
#include "level/flow/spawn/IBossBuildSource.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/sound/AmbienceList.h"
#include "level/presentation/sound/MusicList.h"
#include "level/presentation/sound/SoundUtil.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/presentation/followers/DialogueCollection.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "level/presentation/hud/UIFollowerLayer.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "core/registry/Alias.h"
#include "level/flow/scene/MinigameLevelServices.h"
#include "units/npc/AdditionalPanel.h"
#include "core/registry/ConfigAssetHolder.h"
#include "platform/camera/Camera.h"
#include "units/core/world/WorldUtil.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "level/flow/spawn/GuildBossSpawnPoint.h"
#include "level/flow/spawn/IBossBuildSource.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/core/rules/UnitUtil.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsController.h"
#include "units/npc/encounters/genius/GeniusController.h"
#include "units/npc/encounters/hammertime/HammerTimeController.h"

namespace Corvane::Level {

namespace {
using namespace Corvane::Gameplay;
using Unit::Controllers::AIBossController;
using Unit::Controllers::BossController;

// The whole stop mask with the Animation bit cleared, so stopping units and bosses at the level's
// end does not ask for their animations to stop.
constexpr std::int32_t AllButAnimation = Unit::StopOption::All & ~Unit::StopOption::Animation;

// The sound group of a boss's class: "SG-Boss-Warrior" from the bundle "boss/warrior".
void LoadSoundGroup(ILevelSceneHost& host, const Unit::Bosses::Boss* boss) {
    // Null is an ordinary case here: a level may start without the player's boss or without a
    // hired one.
    if (boss == nullptr) return;
    // The boss type's class has the same values as the skills' class, which carries the names.
    const std::string& className =
        Corvane::Utils::EnumCache<Units::BossClass>::String(static_cast<Units::BossClass>(boss->UnitComponent.BossType.Class));
    std::string lowered = className;
    // The group name keeps the class's own capitals and the bundle path needs small letters, hence
    // the copy. The cast to unsigned char matters because tolower is undefined for negative char
    // values.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    host.LoadSoundGroup("SG-Boss-" + className, "boss/" + lowered);
}

// The level's music and ambience; None (0) stops the playlist rather than keeping the last level's.
void PlayLevelSound(int music, int ambience) {
    using Gameplay::Sound::SoundUtil;
    if (music != 0) {
        SoundUtil::PlayMusicIfDifferent(SoundUtil::MUSICS, static_cast<Corvane::Sound::MusicList>(music));
    } else {
        Jobs::JobManager::Instance()->StartCoroutine(SoundUtil::StopPlaylist(std::string(SoundUtil::MUSICS)));
    }
    // Decided apart from the music: a level with music 3 and ambience 0 starts its music and stops
    // the ambience playlist.
    if (ambience != 0) {
        SoundUtil::PlayAmbienceIfDifferent(SoundUtil::AMBIENCES, static_cast<Corvane::Sound::AmbienceList>(ambience));
    } else {
        Jobs::JobManager::Instance()->StartCoroutine(SoundUtil::StopPlaylist(std::string(SoundUtil::AMBIENCES)));
    }
}

// Units spawned from the named point from now on show the key's text as their nameplate. A name that
// matches no spawn point is a level data error: logged and skipped.
void SetupNameOverride(const InLevelNameOverride& entry) {
    Platform::GameObject* object = Platform::GameObject::Find(entry.SpawnPointName);
    // One null result covers both cases, no object of that name and an object without a
    // SpawnPoint.
    auto* point = object != nullptr ? object->GetComponent<Gameplay::Level::SpawnPoint>() : nullptr;
    if (point == nullptr) {
        Platform::Debug::LogError("GameplaySceneConfig: no spawn point \"" + entry.SpawnPointName + "\" for its name override");
        return;
    }
    Platform::Debug::Log("OverrideNameKey is " + entry.OverrideNameKey);
    point->BaseConfig.Options.OverrideNameplate = true;
    point->BaseConfig.Options.Nameplate = Util::LocalizedText::Get(entry.OverrideNameKey);
}

// What the level shows over its units goes at once: speech bubbles and objective trackers.
void RemoveBubblesAndTrackers() {
    // Either handler may be absent, so each is tested by itself.
    if (auto* dialogues = Corvane::Followers::Dialogue::DialogueFollowerHandler::Instance()) dialogues->RemoveAllFollowers(true);
    if (auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) trackers->RemoveAllFollowers(true);
}

// The level's world grid from its gzip cache; a missing or unreadable cache is logged and the level
// goes on without a world grid (nothing finds a unit by area then).
std::optional<Gameplay::Unit::World::WorldCacheData> ReadWorldOf(const Gameplay::Level::LevelConfig& config) {
    if (config.WorldCachedData == nullptr) {
        Platform::Debug::LogWarning("GameplaySceneConfig: the level has no world grid cache");
        return std::nullopt;
    }
    // The span below only views these bytes, so the config's cache must stay in place until the
    // load returns.
    const std::string& bytes = *config.WorldCachedData;
    auto loaded = Gameplay::Unit::World::WorldUtil::LoadWorldData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!loaded) {
        Platform::Debug::LogError("GameplaySceneConfig: the level's world grid cache does not read: " + loaded.Error);
        return std::nullopt;
    }
    // The load result ends here, so the grid is moved out of it instead of copied.
    return std::move(*loaded.Asset);
}

void StopAndPauseUnits() {
    // Without a unit register there are no units to stop, and a level may end in that state.
    if (!Unit::UnitRegister::IsSetup()) return;
    Unit::UnitRegister::Entities().ExecuteOnAll([](Unit::Components::IUnitComponent* unit) {
        Unit::IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
        // The register also holds entities of other kinds; those are left running.
        if (entity == nullptr || entity->GetEntityKind() != Unit::EntityKind::Unit) return;
        Unit::EntityUtil::StopEntity(*entity, AllButAnimation);
        // The pause is a status on top of the stop, and Revive lifts it through UnpauseAllUnits.
        // An entity without a status is stopped but not paused.
        if (auto* status = Unit::EntityUtil::GetStatus(*entity)) Unit::StatusUtil::AddStatus(*status, Unit::EntityStatus::Paused);
    });
}
}  // namespace

// The state belongs to the level context, so it is looked up at each use; a reference kept across
// a release would point at a level that has ended.
GameplaySceneConfig::State& GameplaySceneConfig::S() { return LevelContext::StateOf<State>(); }

// Cleans up when the state goes away with work still open. After an ordinary Release the
// subscription is 0, the tracker list empty and the task handles none, so each step finds nothing
// to do. It uses its own members instead of S(), as the state is already being destroyed.
GameplaySceneConfig::State::~State() {
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    for (const auto& tracker : _trackers) tracker->Unregister();
    for (Platform::TaskHandle* task : {&_startTask, &_lightTask}) {
        if (!task->IsNone() && task->IsRunning()) Jobs::JobManager::Instance()->StopCoroutine(*task);
    }
    // With a scene component present the trigger task was started on it, so it is stopped there
    // and not on the job manager.
    if (GameplaySceneConfig* scene = _instance.Get(); scene != nullptr && !_triggerTask.IsNone() && _triggerTask.IsRunning()) scene->StopCoroutine(_triggerTask);
}

void GameplaySceneConfig::Start() {
    // A level still running is released before this one takes the scene's statics.
    LevelContext::Begin(LevelContext::GameServicesOrNone(), &GameplaySceneConfig::Release);
    // Must follow Begin, which can run Release for the level before, and Release clears the
    // instance. OnSetupComplete and FinishGame later find the scene's loading flag and waiting
    // times through it.
    S()._instance = this;
    LevelManager::Setup(LevelManager::CurrentLevel);
}

// Turns the loaded template into the running level. The order matters: the config is published
// first, pools are baked before the services are set up, and the cutscene or game start comes
// after the services exist.
void GameplaySceneConfig::SpawnerLoaded(const Platform::GameObject& spawnerTemplate) {
    // A second spawner would be instantiated over a level whose services are live, so it is turned
    // away before anything is created.
    if (LevelServices::IsSetUp()) {
        Platform::Debug::LogError("GameplaySceneConfig.SpawnerLoaded: the level is already set up; ignored");
        return;
    }
    Platform::GameObject* spawner = Platform::Object::Instantiate(&spawnerTemplate);
    auto* config = spawner != nullptr ? spawner->GetComponentInChildren<Gameplay::Level::LevelConfig>(true) : nullptr;
    if (config == nullptr) {
        Platform::Debug::LogError("GameplaySceneConfig.SpawnerLoaded: \"" + spawnerTemplate.Name() + "\" has no LevelConfig");
        // The copy was made only to look for its config; without one it is destroyed, so a failed
        // load leaves no stray objects in the scene.
        if (spawner != nullptr) Platform::Object::Destroy(spawner);
        return;
    }
    // From here on the later steps, such as SpawnBosses and OnBossLoaded, read the level from this
    // reference, until Release empties it.
    LevelConfig() = config;
    // A spawner that carries its scene pool bakes what its spawn points will spawn, and the copies the
    // level adds by hand, before the pools are made; its units' bars are among that, so the bar
    // templates are asked for from here on (the services' set-up starts their cache afresh).
    if (auto* pool = spawner->GetComponentInChildren<Gameplay::Pool::Scene::ScenePool>(true)) {
        Gameplay::UI::InGame::HealthBar::HealthBarUtil::Setup();
        pool->BakeObjectPools();
        if (auto* forced = pool->GetGameObject()->GetComponent<Corvane::Pool::Scene::ForcefullyBaked>()) forced->Bake();
    }
    LevelServices::Settings settings = BaseSettings(*config, VertexLightingConfig, true);
    ILevelSceneHost* host = ILevelSceneHost::Current;
    // Without a host the skill bar settings keep their defaults, and the level is set up all the
    // same.
    if (host != nullptr) {
        settings.SkillBar = host->SkillBarTemplates();
        settings.SkillBarHost = host->SkillBarHost();
    }
    // Remembered for OnBossLoaded, which runs frames later and fills the skill bar only if a
    // container template was given here.
    S()._skillBarShown = settings.SkillBar.SkillContainer != nullptr;
    LevelServices::Setup(*config, settings);
    const Corvane::Level::Level* level = LevelManager::CurrentLevel;
    // The handle is kept so that StopTasks can stop a lighting load that is still running when the
    // level is released.
    S()._lightTask = AfterServices(level, VertexLightingConfig.has_value(), true, CameraFollow.Get());
    AnnounceSetUp(level);
    RunStartCutscene();
    if (host != nullptr) host->StartHeartBeat();
    // Loading another scene releases this level. 0 means not subscribed; Release sets it back to
    // 0, so the handler is not added twice.
    if (S()._sceneLoadedSubscription == 0) {
        S()._sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([](Platform::Scene&) { Release(); });
    }
}

LevelServices::Settings GameplaySceneConfig::BaseSettings(const Gameplay::Level::LevelConfig& config,
                                                           const std::optional<Gameplay::Lighting::VertexLightingSceneConfig>& lighting,
                                                           bool withHiredBoss) {
    LevelServices::Settings settings;
    // Stays empty when the cache is missing or does not read; the set-up goes on either way.
    settings.World = ReadWorldOf(config);
    if (lighting) settings.VertexLighting = *lighting;
    // The chat lines are read while the services are set up; the registry (or, for the authored
    // content, the holder) keeps them meanwhile.
    auto dialogues = Corvane::Util::Alias::Get<Corvane::Dialogue::DialogueScriptableObject>();
    if (!dialogues && Corvane::Util::Alias::Holder.Get() != nullptr) {
        dialogues = Corvane::Util::Alias::Holder->Get<Corvane::Dialogue::DialogueScriptableObject>();
    }
    settings.Dialogues = dialogues.get();
    if (ILevelSceneHost* host = ILevelSceneHost::Current) settings.HealthBarsParent = host->HealthBarsParent();
    // The relative difficulty measures the player's boss (and its hired boss).
    if (Gameplay::Level::IBossBuildSource* source = Gameplay::Level::IBossBuildSource::Current) {
        // One record serves both reads: the player's boss's level and item level are copied into
        // the settings before HiredBoss may fill the record again. A source that returns false
        // leaves that strength unset, and so does withHiredBoss being false for the second.
        Gameplay::Level::BossBuildRecord record;
        if (source->CurrentBoss(record)) settings.Boss = Gameplay::Level::DifficultyBossStrength{record.ExperienceLevel, record.TotalItemLevel};
        if (withHiredBoss && source->HiredBoss(record)) {
            settings.HiredBoss = Gameplay::Level::DifficultyBossStrength{record.ExperienceLevel, record.TotalItemLevel};
        }
    }
    return settings;
}

// Does what needs the services in place: lighting variant, camera and objective trackers. Without
// a level the lighting index and the camera rotation fall back to 0.
Platform::TaskHandle GameplaySceneConfig::AfterServices(const Corvane::Level::Level* level, bool lighting, bool withDependencies,
                                                        Gameplay::Cameras::CameraFollow* camera) {
    // The lighting variant loads over frames on the job manager; the level's release stops it. A scene
    // without lighting settings has no variant to load.
    Platform::TaskHandle task{};
    if (lighting) {
        task = Jobs::JobManager::Instance()->StartCoroutine(Gameplay::Lighting::VertexLightingUtil::SetVertexLightVariant(
            static_cast<Gameplay::Lighting::VertexLightingTimeIndex>(level != nullptr ? level->LightmapIndex : 0), withDependencies));
    }
    if (camera != nullptr) camera->Setup(level != nullptr ? level->CameraRotation : 0.0f);
    // The counterpart of StopFollowers, which the release of a level calls on the same handler.
    if (auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) trackers->RestartFollowers();
    // Still a none handle when there is no lighting; StopTasks and the state's destructor skip
    // such a handle.
    return task;
}

void GameplaySceneConfig::AnnounceSetUp(const Corvane::Level::Level* level) {
    ILevelSceneHost* host = ILevelSceneHost::Current;
    // Outside the host test, so sound works without a host. With no level both indices are 0,
    // which stops both playlists.
    PlayLevelSound(level != nullptr ? level->MusicIndex : 0, level != nullptr ? level->AmbienceIndex : 0);
    if (host != nullptr) {
        host->LevelSetupCompleted();
        // The host hears that the set-up is complete even without a level; the events need the
        // level's name and are left out then.
        if (level != nullptr) {
            host->CustomEvent("Level - General", "Started", {level->Name, 0.0f, false}, ILevelSceneHost::Design);
            host->CustomEvent("Level - Started", level->Name, {"", 1.0f, true}, ILevelSceneHost::ProgressionStart);
            host->CustomEvent("Energy - Sink", "Level - Play", {"", static_cast<float>(level->LuckyCharmRate), true},
                              ILevelSceneHost::ResourceSink);
        }
    }
}

void GameplaySceneConfig::RunStartCutscene() {
    ILevelSceneHost* host = ILevelSceneHost::Current;
    // No host or no cutscene means the game starts within this call; otherwise StartGame waits for
    // the cutscene's callback.
    if (host == nullptr || !host->HasStartCutscene()) {
        StartGame();
        return;
    }
    // The overlay would cover the cutscene, so it goes now. Clearing the flag keeps
    // OnSetupComplete from removing it a second time.
    if (InLoadingScreen) {
        InLoadingScreen = false;
        host->RemoveLoadingOverlay();
    }
    // Captured by value, because the cutscene may end after this level has been released.
    const std::uint32_t generation = S()._generation;
    host->PlayStartCutscene([generation] { HandleInitialCutsceneEvent(generation); });
}

void GameplaySceneConfig::HandleInitialCutsceneEvent(std::uint32_t generation) {
    // If the cutscene started in generation 7 and a release has since stored 8, the numbers differ
    // and no game is started in the wrong level.
    if (generation == S()._generation) StartGame();
}

void GameplaySceneConfig::SetupFollowers() {
    using Gameplay::UI::InGame::UIFollowers::UIFollowerController;
    ILevelSceneHost* host = ILevelSceneHost::Current;
    Platform::Camera* uiCamera = host != nullptr ? host->UICamera() : nullptr;
    // The interface camera may be null here and is passed on as it is, unlike for the objective
    // trackers below.
    UIFollowerController::Setup(Platform::Camera::Main(), uiCamera);
    UIFollowerController::SetupBoundlessLayer(Gameplay::UI::InGame::UIFollowers::UIFollowerLayer::HealthBars);
    // Without an interface camera the handler keeps the cameras its scene gave it.
    auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance();
    if (trackers != nullptr && uiCamera != nullptr) trackers->Setup(Platform::Camera::Main(), uiCamera, nullptr);
}

void GameplaySceneConfig::StartGame() {
    const std::uint32_t generation = S()._generation;
    // Done before the wait, so the follower cameras and the health bar layer are set up before
    // bosses are asked for.
    SetupFollowers();
    // One frame for the passive skill templates, then the player's boss is asked for.
    Unit::Passives::PassiveSkillUtil::Setup(false);
    // The handle lets StopTasks end the wait; the generation test covers a callback that still
    // arrives after a release.
    S()._startTask = Jobs::JobManager::WaitForAndCallback({}, [generation] {
        S()._startTask = {};
        if (generation == S()._generation) SpawnBosses();
    });
}

void GameplaySceneConfig::SpawnBosses() { SpawnPlayerBoss(LevelConfig().Get(), &GameplaySceneConfig::OnBossLoaded); }

// Calls arrived once the player's boss is there, or at once when the level has no spawner. The
// callback has to unregister itself, as OnBossLoaded does, because in both cases it stays
// registered here.
void GameplaySceneConfig::SpawnPlayerBoss(Gameplay::Level::LevelConfig* config, void (*arrived)()) {
    // Registered before SpawnBoss, so a boss that is added during that call is not missed.
    BossController::OnPlayerControlledBossAdded.Register(arrived);
    Gameplay::Level::BossSpawnPoint* point = config != nullptr ? config->BossSpawner.Get() : nullptr;
    if (point == nullptr) {
        Platform::Debug::LogWarning("the level has no boss spawner; it starts without the player's boss");
        arrived();
        return;
    }
    point->SpawnBoss();
}

void GameplaySceneConfig::OnBossLoaded() {
    // Unregistered first, so a player-controlled boss added later does not run the rest of the
    // set-up again.
    BossController::OnPlayerControlledBossAdded.Unregister(&GameplaySceneConfig::OnBossLoaded);
    // The boss is null when the level started without a spawner; the bar also needs the container
    // noted in SpawnerLoaded.
    if (Unit::Bosses::Boss* boss = BossController::PlayerControlledBoss(); boss != nullptr && S()._skillBarShown) {
        Gameplay::UI::Ingame::BossSkillBarHandler::OnBossAdded(&boss->SkillCasterComponent, boss);
    }
    // Registered before the hired boss is asked for, so that its arrival completes the set-up even
    // if it comes during SpawnBoss.
    AIBossController::OnHiredBossAdded().Register(&GameplaySceneConfig::OnSetupComplete);
    Gameplay::Level::LevelConfig* config = LevelConfig().Get();
    if (config != nullptr) SetupMinigame(config->Minigame);
    // Shown only if the level names a panel and the hook is installed; otherwise the set-up
    // carries on without it.
    if (config != nullptr && !config->AdditionalPanel.empty() && Corvane::Level::MinigameLevelServices::PanelElement != nullptr) {
        // The display's panels go through the same hook as the minigames' own.
        Gameplay::AdditionalPanel panel;
        panel.Pivot = Platform::UI::Pivot::Top;
        panel.Template = config->AdditionalPanel;
        Corvane::Level::MinigameLevelServices::PanelElement(panel);
    }
    Gameplay::Level::HiredBossSpawnPoint* hired = config != nullptr ? config->HiredBossSpawner.Get() : nullptr;
    // Every level has the hired boss's point; one without it is a level data fault, and the level
    // still starts, without the hired boss.
    if (config != nullptr && hired == nullptr) Platform::Debug::LogError("the level has no hired boss spawner; it starts without the hired boss");
    // With no hired boss on the way the event will not come, so the set-up is completed directly.
    // OnSetupComplete removes the registration made above in either case.
    if (hired == nullptr || !hired->SpawnBoss()) OnSetupComplete();
}

void GameplaySceneConfig::SetupMinigame(Gameplay::Unit::Encounters::MinigameType minigame) {
    using Gameplay::Unit::Encounters::MinigameType;
    // One game per level: a boss reported twice must not set a second one up over the first.
    if (S()._minigame != MinigameType::NONE) return;
    // Kept until ReleaseMinigame, which chooses the controller to release by this value. Recording
    // NONE does not block a later call with a real game.
    S()._minigame = minigame;
    const Gameplay::Level::LevelConfig* level = LevelConfig().Get();
    switch (minigame) {
        case MinigameType::EXPLOSION_BARRELS:
            // Coins and power-ups come from the level's config; without a config the controller is
            // set up with no templates.
            if (level != nullptr) {
                Gameplay::Unit::Encounters::ExplosionBarrelsController::Setup(level->CoinTemplate, level->PowerUpTemplate);
            } else {
                Gameplay::Unit::Encounters::ExplosionBarrelsController::Setup();
            }
            break;
        case MinigameType::SMASH_TIME: Gameplay::Unit::Encounters::HammerTimeController::Setup(); break;
        case MinigameType::SPELL_MEMORIZING: Gameplay::Unit::Encounters::GeniusController::Setup(); break;
        case MinigameType::NONE: break;
    }
}

void GameplaySceneConfig::ReleaseMinigame() {
    using Gameplay::Unit::Encounters::MinigameType;
    switch (S()._minigame) {
        case MinigameType::EXPLOSION_BARRELS: Gameplay::Unit::Encounters::ExplosionBarrelsController::Release(); break;
        case MinigameType::SMASH_TIME: Gameplay::Unit::Encounters::HammerTimeController::Release(); break;
        case MinigameType::SPELL_MEMORIZING: Gameplay::Unit::Encounters::GeniusController::Release(); break;
        case MinigameType::NONE: break;
    }
    // Makes a second call harmless: Release passes this method to the services and then also calls
    // it directly, and whichever comes second finds NONE.
    S()._minigame = MinigameType::NONE;
}

// Opens play once the bosses are settled, either from the hired boss's event or directly from
// OnBossLoaded. The early part readies the level's end, the rest wakes the spawn points, trackers
// and conditions.
void GameplaySceneConfig::OnSetupComplete() {
    AIBossController::OnHiredBossAdded().Unregister(&GameplaySceneConfig::OnSetupComplete);
    // FinishGame and Revive ignore their calls until this is set. It comes before the config test,
    // so a level without a config can still be ended.
    S()._actionsReady = true;
    S()._finished = false;
    // FinishGame opens its result through these two, so they are set together with the ready flag;
    // Release empties them.
    S().FailureMethod = &GameplaySceneConfig::Failure;
    S().VictoryMethod = &GameplaySceneConfig::Victory;
    Gameplay::Level::LevelConfig* config = LevelConfig().Get();
    if (config == nullptr) return;
    // Ends what StartGame set up for the passive skills; by now the player's boss, and the hired
    // one if it came, have been built.
    Unit::Passives::PassiveSkillUtil::Release();
    ILevelSceneHost* host = ILevelSceneHost::Current;
    if (host != nullptr) {
        host->SetPlaying(true);
        host->OpenGameplayDefaultState();
    }
    if (auto* dialogues = Corvane::Followers::Dialogue::DialogueFollowerHandler::Instance()) dialogues->DialogueSetup(Platform::Camera::Main());
    if (host != nullptr) {
        LoadSoundGroup(*host, BossController::PlayerControlledBoss());
        Gameplay::Level::HiredBossSpawnPoint* hired = config->HiredBossSpawner.Get();
        // The cast gives null when the point has spawned nothing or something that is not a Boss,
        // and LoadSoundGroup then does nothing.
        LoadSoundGroup(*host, hired != nullptr ? dynamic_cast<Unit::Bosses::Boss*>(hired->SpawnedBoss.Get()) : nullptr);
    }
    // The spawn points under the holder wake only now, after the bosses have arrived and play is
    // announced to the host.
    if (Platform::GameObject* holders = config->SpawnPointHolders.Get()) holders->SetActive(true);
    SpawnGuildBosses(*config);
    if (const Corvane::Level::Level* level = LevelManager::CurrentLevel) StartTrackers(*level);
    // Comes after the trackers are registered and the guild bosses asked for, so bosses do not act
    // before these are in place.
    Unit::BossControllerUtil::UnpauseAllBosses();
    Gameplay::Level::LevelConditionManager::Instance()->SetupLevelConditions();
    if (host != nullptr) host->LevelStarted();
    GameplaySceneConfig* scene = S()._instance.Get();
    // The flag is already false if a start cutscene took the overlay away; otherwise the overlay
    // stays until this point, when the level is ready behind it.
    if (scene != nullptr && scene->InLoadingScreen) {
        scene->InLoadingScreen = false;
        if (host != nullptr) host->RemoveLoadingOverlay();
    }
    // On the scene, so that it ends with it; a level set up without its scene component runs it on
    // the job manager.
    if (scene != nullptr) {
        S()._triggerTask = scene->StartCoroutine(FireTriggerEvent(S()._generation));
    } else {
        S()._triggerTask = Jobs::JobManager::Instance()->StartCoroutine(FireTriggerEvent(S()._generation));
    }
}

Platform::Task GameplaySceneConfig::FireTriggerEvent(std::uint32_t generation) {
    // Units already standing in trigger volumes when the spawn points woke are reported a frame later.
    co_yield nullptr;
    // A release during that frame changes the generation; the stored handle is then no longer this
    // task's and is left alone.
    if (generation != S()._generation) co_return;
    // The task is about to end by itself, so its handle is dropped and StopTasks has nothing left
    // to stop.
    S()._triggerTask = {};
    if (Gameplay::Level::SpawnPointTriggerController::IsSetup()) Gameplay::Level::SpawnPointTriggerController::RefireTriggers();
}

void GameplaySceneConfig::SpawnGuildBosses(const Gameplay::Level::LevelConfig& config) {
    // A guild raid's bosses come with the spawn points, each from the boss its point authors, before
    // the conditions that count them start (those wait for the bosses that are still being built).
    Gameplay::Level::IBossBuildSource* source = Gameplay::Level::IBossBuildSource::Current;
    // An empty reference is passed over silently, while a point with no boss to build is logged;
    // the remaining points still spawn in both cases.
    for (const auto& ref : config.GuildBossSpawners) {
        Gameplay::Level::GuildBossSpawnPoint* point = ref.Get();
        if (point == nullptr) continue;
        // A fresh record for each point, so nothing carries over from the boss before.
        Gameplay::Level::BossBuildRecord record;
        if (source == nullptr || !source->AuthoredBoss(point->HiredBossInformation, record)) {
            Platform::Debug::LogError("the guild boss point " + point->GetGameObject()->Name() + " has no boss to spawn");
            continue;
        }
        point->Spawn(record);
    }
}

void GameplaySceneConfig::StartTrackers(const Corvane::Level::Level& level) {
    RegisterTrackers(level);
    // The overrides look their spawn points up by name, so this runs after the holders have been
    // switched on.
    for (const InLevelNameOverride& entry : level.OverrideNames) SetupNameOverride(entry);
}

void GameplaySceneConfig::StopFollowers() {
    if (auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) trackers->StopFollowers();
    // Speech bubbles are removed outright, while the objective trackers are only stopped here and
    // restarted by the next level's AfterServices.
    if (auto* dialogues = Corvane::Followers::Dialogue::DialogueFollowerHandler::Instance()) dialogues->RemoveAllFollowers(true);
}

void GameplaySceneConfig::RegisterTrackers(const Corvane::Level::Level& level) {
    // Registering again replaces the trackers of an earlier call instead of adding to them.
    UnregisterTrackers();
    // The level's records serve every play: each play registers copies, which start without run-time state.
    for (const InLevelUnitTracker& tracker : level.UnitTrackers) S()._trackers.push_back(std::make_unique<InLevelUnitTracker>(tracker));
    for (const InLevelObjectiveTracker& tracker : level.ObjectiveTrackers) {
        S()._trackers.push_back(std::make_unique<InLevelObjectiveTracker>(tracker));
    }
    // A second pass over the finished list, unit trackers before objective trackers, so none
    // registers while the list is still growing.
    for (const auto& tracker : S()._trackers) tracker->Register();
}

void GameplaySceneConfig::UnregisterTrackers() {
    // Clearing destroys the trackers, so each must first leave whatever it registered with.
    for (const auto& tracker : S()._trackers) tracker->Unregister();
    S()._trackers.clear();
}

// Breaks the chain of the set-up wherever it stands: a boss that arrives late no longer continues
// it, and the waiting tasks are stopped. Each handle is emptied as well, so a repeated call and
// the state's destructor skip it.
void GameplaySceneConfig::StopTasks() {
    BossController::OnPlayerControlledBossAdded.Unregister(&GameplaySceneConfig::OnBossLoaded);
    AIBossController::OnHiredBossAdded().Unregister(&GameplaySceneConfig::OnSetupComplete);
    if (!S()._startTask.IsNone()) {
        if (S()._startTask.IsRunning()) Jobs::JobManager::Instance()->StopCoroutine(S()._startTask);
        S()._startTask = {};
    }
    if (!S()._lightTask.IsNone()) {
        if (S()._lightTask.IsRunning()) Jobs::JobManager::Instance()->StopCoroutine(S()._lightTask);
        S()._lightTask = {};
    }
    if (!S()._triggerTask.IsNone()) {
        // Needs the scene component, so Release calls StopTasks before it destroys the scene's
        // object and clears the instance.
        if (GameplaySceneConfig* scene = S()._instance.Get(); scene != nullptr && S()._triggerTask.IsRunning()) scene->StopCoroutine(S()._triggerTask);
        S()._triggerTask = {};
    }
}

// Ends the play once: units and bosses freeze, the displays over them go, the host is told, and
// the victory or failure method follows after a wait. Calls before the set-up is complete or after
// the first end are logged and ignored.
void GameplaySceneConfig::FinishGame(bool isVictorious) {
    if (!S()._actionsReady) {
        Platform::Debug::LogWarning("GameplaySceneConfig.FinishGame: the level is not set up (or already released); ignored");
        return;
    }
    if (S()._finished) {
        Platform::Debug::LogWarning("GameplaySceneConfig.FinishGame: the level has already ended; ignored");
        return;
    }
    // Set before the steps below, so a further end reported while they run is ignored.
    S()._finished = true;
    Success() = isVictorious;
    ILevelSceneHost* host = ILevelSceneHost::Current;
    if (host != nullptr) host->SetPlaying(false);
    // The register's units and the bosses are stopped by separate calls, and Revive undoes them
    // separately too.
    StopAndPauseUnits();
    Unit::BossControllerUtil::StopAndPauseAllBosses(AllButAnimation);
    // The zoom of a finished level is the next level's starting zoom.
    if (auto* camera = Gameplay::Cameras::CameraFollow::Instance()) camera->SaveZoomLevel();
    RemoveBubblesAndTrackers();
    using Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController;
    if (HealthBarController::IsSetUp()) HealthBarController::HideHealthBarPanel();
    if (host != nullptr) {
        host->StopHeartBeat();
        host->LevelComplete(isVictorious);
    }
    const std::uint32_t generation = S()._generation;
    // Revive raises this number. If the level fails in life 2 and a revive makes it 3 during the
    // wait, the delayed call sees 2 against 3 and opens no failure screen.
    const std::uint32_t life = S()._life;
    auto open = [generation, life, isVictorious]() {
        if (generation != S()._generation || life != S()._life) return;
        // Looked up when the wait is over, not when it starts, so a method replaced or emptied
        // meanwhile is respected.
        const std::function<void()>& method = isVictorious ? S().VictoryMethod : S().FailureMethod;
        if (method) method();
    };
    // The waits are the running scene's settings; a level set up without its scene component has
    // none, and its result opens at once.
    const GameplaySceneConfig* scene = Instance();
    // The wait also needs its manager; without it the result opens within this call.
    if (scene != nullptr && Gameplay::Tasks::WaitForSecondsManager::IsSetUp()) {
        Gameplay::Tasks::WaitForSecondsManager::WaitForSeconds(isVictorious ? scene->TimeToWaitAfterSuccess : scene->TimeToWaitAfterFailure, open);
    } else {
        open();
    }
}

// Takes back the end of a level so that play goes on. Returns false only when the level is not set
// up.
bool GameplaySceneConfig::Revive() {
    if (!S()._actionsReady) {
        Platform::Debug::LogWarning("GameplaySceneConfig.Revive: the level is not set up (or already released); ignored");
        return false;
    }
    const bool ended = S()._finished;
    S()._finished = false;
    // Counted even when the level had not ended; any result still waiting from an earlier life is
    // dropped by this.
    ++S()._life;
    // With no end to take back, nothing was paused or hidden by FinishGame, so the revive is
    // already done.
    if (!ended) return true;
    Success() = false;
    // From here the end is undone: units, then bosses, then the health bar panel that FinishGame
    // hid and the heartbeat it stopped.
    if (Unit::UnitRegister::IsSetup()) Unit::UnitUtil::UnpauseAllUnits();
    Unit::BossControllerUtil::UnpauseAllBosses();
    using Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController;
    if (HealthBarController::IsSetUp()) HealthBarController::ShowHealthBarPanel();
    if (ILevelSceneHost* host = ILevelSceneHost::Current) host->StartHeartBeat();
    return true;
}

void GameplaySceneConfig::Victory() {
    ILevelSceneHost* host = ILevelSceneHost::Current;
    // With an end cutscene the victory screen waits for its callback; the generation is captured
    // because the level may be released while it plays.
    if (host != nullptr && host->HasEndCutscene()) {
        const std::uint32_t generation = S()._generation;
        host->PlayEndCutscene([generation] { HandleEndingCutsceneEvent(generation); });
        return;
    }
    if (ResultStates != nullptr) ResultStates->OpenVictory(LevelManager::Outcome());
}

void GameplaySceneConfig::HandleEndingCutsceneEvent(std::uint32_t generation) {
    if (generation != S()._generation) return;
    // FinishGame already did this; it is repeated so that nothing the cutscene set moving goes on
    // under the victory screen.
    Unit::BossControllerUtil::StopAndPauseAllBosses(AllButAnimation);
    StopAndPauseUnits();
    // The cutscene may have shown them again: none stays over the victory screen.
    if (auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) trackers->RemoveAllFollowers(true);
    using Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController;
    if (HealthBarController::IsSetUp()) HealthBarController::HideHealthBarPanel();
    if (ResultStates != nullptr) ResultStates->OpenVictory(LevelManager::Outcome());
}

void GameplaySceneConfig::Failure() {
    // Failure has no cutscene, so the screen opens directly; without installed result states
    // nothing opens.
    if (ResultStates != nullptr) ResultStates->OpenFailure(LevelManager::Outcome());
}

// Takes the level down from any stage of its set-up, so each step copes with its part not being
// there. It is the release callback given to Begin and also runs when another scene loads.
void GameplaySceneConfig::Release() {
    if (S()._sceneLoadedSubscription != 0) {
        Platform::SceneManager::SceneLoaded.Unsubscribe(S()._sceneLoadedSubscription);
        S()._sceneLoadedSubscription = 0;
    }
    Success() = false;
    StopFollowers();
    UnregisterTrackers();
    StopTasks();
    // A level config means SpawnerLoaded got past its checks; the test must come before the
    // reference is emptied below.
    if (ILevelSceneHost* host = ILevelSceneHost::Current; host != nullptr && LevelConfig().Get() != nullptr) host->StopLevelTasks();
    if (Gameplay::Level::LevelConditionManager::HasInstance()) Gameplay::Level::LevelConditionManager::Instance()->ClearAll();
    // The minigame goes after the NPC controllers, within the services' release.
    LevelServices::Release(&GameplaySceneConfig::ReleaseMinigame);
    ReleaseMinigame();  // no services were set up: nothing else to wait for
    LevelConfig() = Platform::ObjectRef<Gameplay::Level::LevelConfig>();
    // Comes after StopTasks, which still needs the scene component to stop the trigger task.
    if (GameplaySceneConfig* instance = S()._instance.Get()) Platform::Object::Destroy(instance->GetGameObject());
    S()._instance = Platform::ObjectRef<GameplaySceneConfig>();
    S()._actionsReady = false;
    S().FailureMethod = nullptr;
    S().VictoryMethod = nullptr;
    S()._finished = false;
    S()._skillBarShown = false;
    // From here on a cutscene, wait or trigger callback of this level holds an old number and does
    // nothing.
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    LevelManager::Release();
    // Last, because the steps above still reach the level's state through the context.
    LevelContext::End();
}

}  // namespace Corvane::Level
