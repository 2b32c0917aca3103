/*
 * Drives a level scene from its first frame to its release and checks what is set up, in which
 * order, and what is gone afterwards. LoadLevel builds the scene, runs one frame and hands over a
 * spawner parsed from JSON; the test then steps frames and raises the boss reports by hand, as the
 * recorders stand in for the real boss building and hand-over. The host notes calls as strings, so
 * order can be compared exactly. The level, the events and the services are reached through
 * statics, so each test must leave them as it found them. ReleaseLevel ends a level the way the
 * next scene's load does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/util/LocalizedText.h"
#include "level/flow/Level.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "core/registry/Alias.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/followers/DialogUtil.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/VisibilityState.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "platform/camera/Camera.h"
#include "platform/gzip/Gzip.h"
#include "units/core/world/WorldManager.h"
#include "level/presentation/sound/SoundListAsset.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/audio/PlaylistController.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ConditionLevelFixture.h"
#include "support/EngineFixture.h"
#include "support/RecordingBossBuildSource.h"
#include "support/RecordingBossHandOver.h"
#include "support/RecordingLevelSceneHost.h"
#include "support/TrackerHandlerScene.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsController.h"
#include "units/npc/encounters/genius/GeniusController.h"
#include "units/npc/encounters/hammertime/HammerTimeController.h"

namespace {

using namespace Corvane::Gameplay;
using Corvane::Level::GameplaySceneConfig;
using Corvane::Level::LevelManager;
using Unit::Controllers::AIBossController;
using Unit::Controllers::BossController;

// The condition is JSON inside a JSON string, hence the escaped quotes: it is parsed a second
// time. SpawnPointName must equal the name of an object in the spawner, here Guard, for the
// override to find its point.
constexpr const char* LevelJson = R"({"Id": 1204, "Name": "Swamp 4", "SpawnersHolderName": "spawners/Swamp4", "LuckyCharmRate": 6,
    "MusicIndex": 3, "AmbienceIndex": 0, "OverrideNames": [{"SpawnPointName": "Guard", "OverrideNameKey": "NAME_GUARD_CAPTAIN"}],
    "LevelConditionsSerialized": ["{\"$type\":\"StayAliveCondition\",\"Id\":120401,\"CanOnlyFail\":true,\"EndLevelWhenFail\":true}"]})";

// Links and parents go by object name. Points starts inactive, which lets PointsAwake tell a
// started level from a waiting one. The minigame tests search this text for the exact characters
// "MaxEnemiesAlive": 5, and splice after them; if the spelling changes, find returns npos and
// replace throws.
constexpr const char* SpawnerJson = R"({"objects": [
    {"name": "Spawner", "components": [{"type": "LevelConfig", "fields": {"MaxEnemiesAlive": 5, "SpawnPointHolders": {"link": "Points"},
        "BossSpawner": {"link": "BossPoint"}, "HiredBossSpawner": {"link": "HiredPoint"}}}]},
    {"name": "Points", "parent": "Spawner", "active": false, "components": []},
    {"name": "Guard", "parent": "Points", "components": [{"type": "SpawnPoint", "fields": {}}]},
    {"name": "BossPoint", "parent": "Spawner", "components": [{"type": "BossSpawnPoint", "fields": {}}]},
    {"name": "HiredPoint", "parent": "Spawner", "components": [{"type": "HiredBossSpawnPoint", "fields": {}}]}]})";

class LevelSceneSetupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The component types must be known before LoadLevel parses a spawner, since the JSON
        // names them as text.
        Level::SpawnerTemplateTypes::Register();
        Corvane::Level::from_json(nlohmann::json::parse(LevelJson), level);
        LevelManager::CurrentLevel = &level;
        GameplaySceneConfig::ResultStates = &results;
        Platform::PlayerPrefs::SetStore(nullptr);
        // The fake translation keeps the key visible: NAME_GUARD_CAPTAIN becomes "text of
        // NAME_GUARD_CAPTAIN", so a test sees both that a lookup took place and with which key.
        Corvane::Util::LocalizedText::Install([](std::string_view key) { return "text of " + std::string(key); });
        sounds.MusicList.Add(Corvane::Sound::MusicList::Gameplay01, "Swamp theme");
        // A static pointer to a member of this fixture, like CurrentLevel and ResultStates;
        // TearDown clears all three because the fixture dies with its test.
        Sound::SoundUtil::SoundListOverride = &sounds;
    }
    void TearDown() override {
        // The scene goes first, while the level, the result states and the engine it may use are
        // still in place.
        GameplaySceneConfig::Release();
        GameplaySceneConfig::ResultStates = nullptr;
        LevelManager::CurrentLevel = nullptr;
        Platform::ComponentTypeRegistry::Release();
        Platform::Engine::Reset();
        Platform::PlayerPrefs::Release();
        Corvane::Util::LocalizedText::Install(nullptr);
        Sound::SoundUtil::SoundListOverride = nullptr;
        EngineFixture::TearDown();
    }
    // The level scene's first frame and its spawner's arrival; no frame runs after it.
    void LoadLevel(const char* spawnerJson = SpawnerJson, std::function<void(GameplaySceneConfig&)> settings = {}) {
        // Empties the engine first, so a test that loads several levels does not find the objects
        // of the last one by name.
        Platform::Engine::Reset();
        Platform::GameObject::Create("GameLoop")->AddComponent<GameLoop::GameLoopManager>();
        camera = Platform::GameObject::Create("Camera")->AddComponent<Cameras::CameraFollow>();
        music = Playlist("Playlist-Musics", "Swamp theme");
        ambience = Playlist("Playlist-Ambiences", "Birds");
        // Something must already be playing, or the later check that ambience None stops it would
        // prove nothing.
        ambience->TriggerPlaylistClip("Birds");
        auto* scene = Platform::GameObject::Create("Level")->AddComponent<GameplaySceneConfig>();
        // Runs after the engine reset and before the scene's first frame: objects made here
        // survive the reset, and settings made here are seen by the set-up.
        if (settings) settings(*scene);
        Step();
        // A failing ASSERT leaves this helper but not the test that called it, so the test goes on
        // with a level half loaded.
        ASSERT_EQ(GameplaySceneConfig::Instance(), scene);
        source.MakeTemplates();
        auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(spawnerJson), "spawners/Swamp4");
        ASSERT_TRUE(parsed) << parsed.Error;
        // Kept in the fixture, so the parsed template outlives this call and lasts until the next
        // load replaces it.
        spawner = std::move(parsed.Asset);
        Platform::GameObject* prototype = spawner->Instantiate();
        scene->SpawnerLoaded(*prototype);
        // The prototype goes right after the hand-over, yet tests find Points and Guard many
        // frames later: the level works on objects of its own.
        Platform::Object::Destroy(prototype);
    }
    static Platform::Audio::PlaylistController* Playlist(const char* name, const char* clip) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        // Inactive while the controller gets its name and clip, so that it wakes with both in
        // place.
        object->SetActive(false);
        auto* playlist = object->AddComponent<Platform::Audio::PlaylistController>();
        playlist->ControllerName = name;
        Platform::Audio::SoundVariationDefinition variation;
        variation.Name = clip;
        playlist->Clips.push_back(variation);
        object->SetActive(true);
        return playlist;
    }
    static Level::BossBuildRecord Warrior(const char* name) {
        Level::BossBuildRecord r;
        r.UnitTypeName = "DragonWarrior";
        r.RaceName = "Dragon";
        r.ClassName = "Warrior";
        r.Name = name;
        return r;
    }
    static bool Started() {
        // HasInstance is asked first because there may be no manager to call Initialized on before
        // the level starts.
        return Level::LevelConditionManager::HasInstance() && Level::LevelConditionManager::Instance()->Initialized();
    }
    static bool PointsAwake() {
        Platform::GameObject* points = Platform::GameObject::Find("Points");
        // False both when the points do not exist and when they are still asleep; ActiveSelf looks
        // at the object's own flag, not at its parents.
        return points != nullptr && points->ActiveSelf();
    }
    // The level's release hangs on the scene-loaded event, so raising it with the active scene
    // ends the level without changing scenes.
    void ReleaseLevel() { Platform::SceneManager::SceneLoaded.Raise(Platform::SceneManager::GetActiveScene()); }

    Corvane::Level::Level level;
    TestSupport::RecordingResultStates results;
    TestSupport::RecordingLevelSceneHost host;
    TestSupport::RecordingBossBuildSource source;
    TestSupport::RecordingBossHandOver handOver;
    std::shared_ptr<Platform::SceneTemplate> spawner;
    Cameras::CameraFollow* camera = nullptr;
    Platform::Audio::PlaylistController* music = nullptr;
    Platform::Audio::PlaylistController* ambience = nullptr;
    Corvane::Sound::SoundListAsset sounds;
};

TEST_F(LevelSceneSetupTest, WithoutCutsceneTheBossComesAFrameAfterSetUpAndTheLevelStartsOnItsArrival) {
    source.PlayerBoss = Warrior("Smaug");
    source.TemplatesAtOnce = true;
    source.DressAtOnce = true;
    LoadLevel();
    // The whole list is compared, so an extra, missing or reordered call fails too. The numbers go
    // through std::to_string, which writes six decimals: 1.0f becomes "1.000000", and the second
    // entry from the end carries "6.000000".
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"setup completed",
                                                    "event Level - General|Started|Swamp 4|1",
                                                    "event Level - Started|Swamp 4|" + std::to_string(1.0f) + "|4",
                                                    "event Energy - Sink|Level - Play|" + std::to_string(6.0f) + "|2", "heartbeat on"}));
    EXPECT_TRUE(source.TemplateRaces.empty()) << "the boss is asked for by the start task, a frame later";
    EXPECT_EQ(music->CurrentClipName(), "Swamp theme");
    EXPECT_FALSE(Started());

    Step(2);
    ASSERT_EQ(handOver.Calls.size(), 1u) << "the player's boss is built and handed to its controller";
    // Forty idle frames show that the start hangs on the report and not on a timer.
    Step(40);
    EXPECT_FALSE(ambience->HasCurrentClip()) << "ambience None stops the last level's";
    EXPECT_FALSE(Started()) << "the level waits for the controller to report the boss";
    EXPECT_FALSE(PointsAwake());

    // No hired boss: the level starts inside the report, in the same frame.
    host.Calls.clear();
    // Raised by hand, since the recorder only notes the hand-over. No step follows before the
    // checks, so everything below must happen inside this call.
    BossController::OnPlayerControlledBossAdded.Call();
    EXPECT_TRUE(Started());
    EXPECT_TRUE(PointsAwake());
    EXPECT_TRUE(GameplaySceneConfig::HasResultActions());
    // The overlay comes off last, when the level already runs; with a start cutscene it comes off
    // during loading instead.
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"state playing", "default state", "level started", "overlay removed"}));
    // The level's name override: units of the guard point carry the text of its key.
    auto* guard = Platform::GameObject::Find("Guard")->GetComponent<Level::SpawnPoint>();
    // The override sits in the point's base configuration, so it is there before the point has
    // made a unit.
    EXPECT_TRUE(guard->BaseConfig.Options.OverrideNameplate);
    EXPECT_EQ(guard->BaseConfig.Options.Nameplate, "text of NAME_GUARD_CAPTAIN");
    EXPECT_TRUE(Platform::LogSink::Contains("OverrideNameKey is NAME_GUARD_CAPTAIN"));
}

TEST_F(LevelSceneSetupTest, AStartCutsceneRemovesTheOverlayFirstAndTheHiredBossIsWaitedFor) {
    source.PlayerBoss = Warrior("Smaug");
    source.Hired = Warrior("Kraken");
    // Only the typed class changes; ClassName still says Warrior. The sound group SG-Boss-Mage
    // expected below therefore shows that the group follows Type.Class.
    source.Hired->Type.Class = Unit::Bosses::BossClass::Mage;
    source.TemplatesAtOnce = true;
    source.DressAtOnce = true;
    host.StartCutscene = true;
    LoadLevel();
    // Already removed when LoadLevel returns, as the player must see the cutscene.
    EXPECT_EQ(host.Of("overlay"), (std::vector<std::string>{"overlay removed"}));
    EXPECT_EQ(host.Of("start cutscene").size(), 1u);
    Step(5);
    EXPECT_TRUE(source.TemplateRaces.empty()) << "no boss while the cutscene plays";

    // Lets the waiting start go on; the boss is then asked for within the next two frames, as in a
    // level without a cutscene.
    host.FinishStartCutscene();
    Step(2);
    ASSERT_EQ(handOver.Calls.size(), 1u);
    BossController::OnPlayerControlledBossAdded.Call();
    // No frame lies between the report and this check: the hired boss is built inside the handler
    // of the player's boss.
    ASSERT_EQ(handOver.Calls.size(), 2u) << "the hired boss is built when the player's boss is in";
    EXPECT_FALSE(Started());
    AIBossController::OnHiredBossAdded().Call();
    EXPECT_TRUE(Started());
    EXPECT_EQ(host.Of("overlay").size(), 1u) << "the overlay is removed once";
    EXPECT_EQ(host.Of("sound group"), (std::vector<std::string>{"sound group SG-Boss-Mage from boss/mage"}));
    // A second report (another AI boss added) starts nothing again.
    AIBossController::OnHiredBossAdded().Call();
    // The handler must stop listening or remember that it is done, because this event can be
    // raised again during play.
    EXPECT_EQ(host.Of("level started").size(), 1u);
}

// The start task runs on the job manager, which outlives the scene; the boss handlers are static.
// A level released while they wait is never reached.
TEST_F(LevelSceneSetupTest, ALevelReleasedWhileItsStartIsPendingIsNeverReached) {
    source.PlayerBoss = Warrior("Smaug");
    source.Hired = Warrior("Kraken");
    source.TemplatesAtOnce = true;
    source.DressAtOnce = true;
    LoadLevel();
    // First of three moments of release: no frame has run since the spawner came, so the start
    // task is still pending.
    ReleaseLevel();
    Step(5);
    EXPECT_TRUE(source.TemplateRaces.empty()) << "the start task ended with the level";

    host.StartCutscene = true;
    LoadLevel();
    ReleaseLevel();
    // Second moment: the host still holds the cutscene's continuation and calls it after the level
    // is gone.
    host.FinishStartCutscene();
    Step(5);
    EXPECT_TRUE(source.TemplateRaces.empty()) << "a cutscene ending after the release starts nothing";

    host.StartCutscene = false;
    LoadLevel();
    // Third moment: the player's boss has been handed over but not yet reported, so the static
    // handlers are what could still reach the level.
    Step(2);
    ASSERT_EQ(handOver.Calls.size(), 1u);
    ReleaseLevel();
    BossController::OnPlayerControlledBossAdded.Call();
    AIBossController::OnHiredBossAdded().Call();
    // The count runs over all three rounds: one hand-over from the third load and none added by
    // the late reports.
    EXPECT_EQ(handOver.Calls.size(), 1u) << "no hired boss for a released level";
    EXPECT_TRUE(host.Of("level started").empty());
    // The host outlives the loads and its list is not cleared between them, so three releases make
    // three entries.
    EXPECT_EQ(host.Of("tasks stopped").size(), 3u) << "each released level stops the game's level tasks";
}

// The level's Minigame number names its game: set up once the player's boss is in, gone with the level.
TEST_F(LevelSceneSetupTest, AMinigameLevelSetsItsGameUpWhenTheBossArrivesAndReleasesItWithTheLevel) {
    namespace Enc = Corvane::Gameplay::Unit::Encounters;
    // Reads the three singletons in a fixed order; the expected lists below follow the same order,
    // and a true in the wrong place means the wrong game was set up.
    const auto running = [] {
        return std::vector<bool>{Enc::ExplosionBarrelsController::Instance() != nullptr, Enc::HammerTimeController::Instance() != nullptr,
                                 Enc::GeniusController::Instance() != nullptr};
    };
    struct Row {
        int minigame;
        std::vector<bool> expected;  // explosion barrels, hammer time, genius
    };
    // Number 0 sets up no game; 1, 2 and 3 each set up one and leave the other two absent.
    const Row rows[] = {{0, {false, false, false}}, {1, {true, false, false}}, {2, {false, true, false}}, {3, {false, false, true}}};
    for (const Row& row : rows) {
        SCOPED_TRACE("Minigame " + std::to_string(row.minigame));
        std::string json = SpawnerJson;
        const std::string field = "\"MaxEnemiesAlive\": 5,";
        // Splices the field in behind the anchor text: for row 2 the JSON reads "MaxEnemiesAlive":
        // 5, "Minigame": 2, and goes on with its links. The comma at the end keeps it valid.
        json.replace(json.find(field), field.size(), field + " \"Minigame\": " + std::to_string(row.minigame) + ",");
        source.PlayerBoss = Warrior("Smaug");
        source.TemplatesAtOnce = true;
        source.DressAtOnce = true;
        LoadLevel(json.c_str());
        Step(2);
        EXPECT_EQ(running(), (std::vector<bool>{false, false, false})) << "no game before the boss is in";
        BossController::OnPlayerControlledBossAdded.Call();
        // Checked without a step, so the game must be set up within the report itself.
        EXPECT_EQ(running(), row.expected);
        ReleaseLevel();
        EXPECT_EQ(running(), (std::vector<bool>{false, false, false})) << "the game goes with the level";
    }
}

// Registered in the level's frame loop, it notes which minigame still runs when the loop lets it go,
// which the services' release does after the units' register, near its end.
class FrameLoopReleaseProbe final : public GameLoop::IUpdatable {
public:
    explicit FrameLoopReleaseProbe(std::function<std::vector<bool>()> running) : running_(std::move(running)) {}
    bool RegisteredOnUpdate() const override { return registered_; }
    void SetRegisteredOnUpdate(bool value) override {
        // The loop tells an entry of its removal by setting the flag to false, so a change from
        // true to false is the moment to look. The check for an empty result keeps the first
        // reading if the flag is cleared again later.
        if (registered_ && !value && !RunningAtRelease) RunningAtRelease = running_();
        registered_ = value;
    }
    void OnUpdate() override {}
    // Empty until the loop lets the probe go, which tells "never released" from "released with no
    // game running".
    std::optional<std::vector<bool>> RunningAtRelease;

private:
    std::function<std::vector<bool>()> running_;
    bool registered_ = false;
};

// The level's release ends its minigame inside the services' release, while the units and the frame
// loop it may still reach stand: by the time the frame loop goes, no game is left.
TEST_F(LevelSceneSetupTest, AReleasedLevelEndsItsMinigameBeforeTheServicesBelowItGo) {
    namespace Enc = Corvane::Gameplay::Unit::Encounters;
    const auto running = [] {
        return std::vector<bool>{Enc::ExplosionBarrelsController::Instance() != nullptr, Enc::HammerTimeController::Instance() != nullptr,
                                 Enc::GeniusController::Instance() != nullptr};
    };
    const std::pair<int, std::vector<bool>> rows[] = {{1, {true, false, false}}, {2, {false, true, false}}, {3, {false, false, true}}};
    for (const auto& [minigame, expected] : rows) {
        SCOPED_TRACE("Minigame " + std::to_string(minigame));
        std::string json = SpawnerJson;
        const std::string field = "\"MaxEnemiesAlive\": 5,";
        json.replace(json.find(field), field.size(), field + " \"Minigame\": " + std::to_string(minigame) + ",");
        source.PlayerBoss = Warrior("Smaug");
        source.TemplatesAtOnce = true;
        source.DressAtOnce = true;
        LoadLevel(json.c_str());
        Step(2);
        BossController::OnPlayerControlledBossAdded.Call();
        ASSERT_EQ(running(), expected);
        // Made after the game is up, so it is registered with the loop of this very level. It
        // lives on the stack of one round, so the release below must take it out of the loop
        // before the round ends.
        FrameLoopReleaseProbe probe(running);
        GameLoop::GameLoopManager::RegisterUpdate(&probe);
        ASSERT_TRUE(probe.RegisteredOnUpdate());
        ReleaseLevel();
        // Must hold before the next line reads the optional; it fails if the release left the
        // frame loop's entries in place.
        ASSERT_TRUE(probe.RunningAtRelease.has_value()) << "the level's frame loop let the probe go";
        // The reading taken during the release is the one that counts: the check after it would
        // also pass if the games ended later than the frame loop.
        EXPECT_EQ(*probe.RunningAtRelease, (std::vector<bool>{false, false, false}));
        EXPECT_EQ(running(), (std::vector<bool>{false, false, false}));
    }
}

TEST_F(LevelSceneSetupTest, AMinigameNumberOfNoGameFailsTheSpawnersLoad) {
    // One past the last game, one below zero, and a JSON string where a number belongs; each value
    // is spliced in as raw JSON, hence the quotes inside the third.
    for (const char* value : {"4", "-1", "\"SMASH_TIME\""}) {
        SCOPED_TRACE(value);
        std::string json = SpawnerJson;
        const std::string field = "\"MaxEnemiesAlive\": 5,";
        json.replace(json.find(field), field.size(), field + " \"Minigame\": " + value + ",");
        auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(json), "spawners/Swamp4");
        // Parsing alone must refuse the value. No level is loaded here, so the error comes before
        // any scene depends on the spawner.
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Error.find("Minigame"), std::string::npos) << parsed.Error;
    }
}

TEST_F(LevelSceneSetupTest, TheEndKeepsTheZoomTellsTheGameAndAVictoryWaitsForTheEndCutscene) {
    source.PlayerBoss = Warrior("Smaug");
    source.TemplatesAtOnce = true;
    source.DressAtOnce = true;
    host.EndCutscene = true;
    // The bars' parent is made in the settings callback because LoadLevel resets the engine first;
    // an object created before the call would not last.
    LoadLevel(SpawnerJson, [this](GameplaySceneConfig&) { host.BarsParent = Platform::GameObject::Create("HealthBars"); });
    Step(2);
    BossController::OnPlayerControlledBossAdded.Call();
    ASSERT_TRUE(Started());
    camera->ZoomLevel = 0.7f;
    host.Calls.clear();

    using Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController;
    using Corvane::Gameplay::UI::InGame::Misc::VisibilityState;
    GameplaySceneConfig::FinishGame(true);
    // The fallback of -1 tells a zoom that was not saved from the 0.7 that was.
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat("zoomLevel", -1.0f), 0.7f);
    // These three come within FinishGame itself, before any frame; the end cutscene and the result
    // screen follow later.
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"state in menu", "heartbeat off", "complete won"}));
    // Seventy frames are enough for the end cutscene to be started; it then stays open until the
    // test finishes it.
    Step(70);
    EXPECT_EQ(host.Of("end cutscene").size(), 1u);
    EXPECT_TRUE(results.Opened.empty()) << "the victory waits for the end cutscene";
    ASSERT_TRUE(HealthBarController::IsSetUp());
    HealthBarController::ShowHealthBarPanel();  // the cutscene shows them again
    // An objective tracker over a unit, as the cutscene leaves it.
    auto* gameCamera = Platform::GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
    auto* uiCamera = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
    const auto trackers = TestSupport::TrackerHandlerScene::Make(gameCamera, uiCamera, 1000, 600);
    // The reference turns false once its object is destroyed, so it can be asked afterwards where
    // a plain pointer would dangle.
    const Platform::ObjectRef<Corvane::Followers::UIFollowTargetEnhanced> tracker(
        trackers.Handler->CreateFollower(Platform::GameObject::Create("Tracked"), {0, 1, 0}, trackers.Template, false));
    ASSERT_TRUE(tracker);
    host.FinishEndCutscene();
    // Victory opens inside the cutscene's continuation, with no step between.
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
    // Gives the destruction of the tracker and the fading of the bars one frame to take effect.
    Step(1);
    EXPECT_FALSE(tracker) << "no tracker over the victory screen";
    EXPECT_TRUE(trackers.Handler->LiveFollowers().empty());
    // Either state will do: after one frame the panel may still be fading or already be hidden.
    EXPECT_TRUE(HealthBarController::PanelVisibility() == VisibilityState::FadingOut ||
                HealthBarController::PanelVisibility() == VisibilityState::Invisible)
        << "no health bar over the victory screen";

    // An end cutscene that ends after the release opens nothing. The next scene's load releases the
    // level first, as it does in the game.
    host.BarsParent = nullptr;
    results.Opened.clear();
    // The old level is released before the engine is reset by the next load, so it can still reach
    // its objects while it goes.
    ReleaseLevel();
    LoadLevel();
    Step(2);
    BossController::OnPlayerControlledBossAdded.Call();
    GameplaySceneConfig::FinishGame(true);
    Step(70);
    // Released with the end cutscene still open, so the continuation called next finds no level to
    // open a victory for.
    ReleaseLevel();
    host.FinishEndCutscene();
    EXPECT_TRUE(results.Opened.empty());
}

// The level's spawner names its world grid cache among the level's text assets.
constexpr const char* CachedSpawnerJson = R"({"objects": [
    {"name": "Spawner", "components": [{"type": "LevelConfig", "fields": {"MaxEnemiesAlive": 5, "WorldCachedData": "Grid",
        "SpawnPointHolders": {"link": "Points"}, "BossSpawner": {"link": "BossPoint"}, "HiredBossSpawner": {"link": "HiredPoint"}}}]},
    {"name": "Points", "parent": "Spawner", "active": false, "components": []},
    {"name": "BossPoint", "parent": "Spawner", "components": [{"type": "BossSpawnPoint", "fields": {}}]},
    {"name": "HiredPoint", "parent": "Spawner", "components": [{"type": "HiredBossSpawnPoint", "fields": {}}]}]})";

TEST_F(LevelSceneSetupTest, TheWorldGridIsBuiltFromTheLevelsGzipCacheAndGoesWithTheLevel) {
    // The transparent comparison std::less<> lets find take the string_view without building a
    // string.
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> assets;
    // The lookup holds this local map by reference, so the static must be emptied before the test
    // returns. An unknown name gives null, which the parser takes as a missing asset.
    Level::SpawnerTemplateTypes::TextAssets = [&assets](std::string_view name) -> std::shared_ptr<const std::string> {
        auto found = assets.find(name);
        return found != assets.end() ? found->second : nullptr;
    };
    // Eight wide in cells of four: the four cells around the origin.
    assets["Grid"] = std::make_shared<const std::string>(Platform::Gzip::Deflate("8,4,4,-4000,-4,-4,-4004,-4,0,0,0,-4,4,0,0,"));
    LoadLevel(CachedSpawnerJson);
    EXPECT_TRUE(Unit::World::WorldManager::IsSetup());
    ReleaseLevel();
    // Checked after every load as well, since a grid left over from one level would make the next
    // checks pass or fail for the wrong reason.
    EXPECT_FALSE(Unit::World::WorldManager::IsSetup()) << "the world grid goes with the level's services";

    // A corrupt cache is said and the level is set up without a world grid; no cache is a warning.
    struct Case {
        const char* Name;
        std::shared_ptr<const std::string> Bytes;
        const char* Logged;
    } cases[] = {
        {"truncated gzip", std::make_shared<const std::string>(Platform::Gzip::Deflate("8,4,1,4,0,0,").substr(0, 12)), "does not read"},
        {"not a number", std::make_shared<const std::string>(Platform::Gzip::Deflate("8,four,0,")), "does not read"},
    };
    // The two rows fail at different stages: the first is cut to 12 bytes, hardly more than a gzip
    // header, and cannot be unpacked; the second unpacks well but has "four" where a number
    // belongs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        assets["Grid"] = c.Bytes;
        // Cleared each round, so a message from the row before cannot satisfy the check.
        Platform::LogSink::Clear();
        LoadLevel(CachedSpawnerJson);
        // The load must get through in spite of the bad cache: the services stand and only the
        // grid is missing.
        EXPECT_TRUE(Corvane::Level::LevelServices::IsSetUp());
        EXPECT_FALSE(Unit::World::WorldManager::IsSetup());
        EXPECT_TRUE(Platform::LogSink::Contains(c.Logged));
        ReleaseLevel();
    }
    Platform::LogSink::Clear();
    // The default spawner names no WorldCachedData at all, which is a different case from a name
    // that cannot be resolved.
    LoadLevel();
    EXPECT_TRUE(Platform::LogSink::Contains("the level has no world grid cache"));
    EXPECT_FALSE(Unit::World::WorldManager::IsSetup());
    ReleaseLevel();

    // A spawner naming a text asset the level does not have fails its load, naming it.
    assets.clear();
    // The asset is looked up while the spawner is parsed, so with the map empty the parse itself
    // fails and no level is needed.
    auto missing = Platform::SceneTemplate::Parse(nlohmann::json::parse(CachedSpawnerJson), "spawners/Swamp4");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error.find("'Grid'"), std::string::npos) << missing.Error;
    Level::SpawnerTemplateTypes::TextAssets = {};
}

TEST_F(LevelSceneSetupTest, LightingDialogueAndTheSkillBarAreSetUpWithTheLevelAndReleasedWithIt) {
    source.PlayerBoss = Warrior("Smaug");
    source.TemplatesAtOnce = true;
    source.DressAtOnce = true;
    // With Day and Night on offer, this index must lead to Night; the presets have different
    // colours, so the ambient 10, 20, 30 shows which one was applied.
    level.LightmapIndex = 2;
    Lighting::VertexLightingSceneConfig lighting;
    lighting.MapPresets.push_back({Lighting::VertexLightingTimeIndex::Day, Platform::Color32{200, 200, 200, 255}, {}});
    lighting.MapPresets.push_back({Lighting::VertexLightingTimeIndex::Night, Platform::Color32{10, 20, 30, 255}, {}});
    auto dialogues = std::make_shared<Corvane::Dialogue::DialogueScriptableObject>();
    // The alias is static and would carry the dialogues into later tests; it is set back to null
    // once the first half is done.
    Corvane::Util::Alias::Set<Corvane::Dialogue::DialogueScriptableObject>(dialogues);
    // The display's skill bar: its row goes under the parent at set-up (made once the level's scene is).
    Platform::GameObject* parent = nullptr;
    // The callback captures by reference and runs inside LoadLevel, so parent can be read once the
    // call returns.
    LoadLevel(SpawnerJson, [&](GameplaySceneConfig& scene) {
        scene.VertexLightingConfig = lighting;
        parent = Platform::GameObject::Create("SkillParent");
        Platform::GameObject* row = Platform::GameObject::Create("SkillRow");
        // The row is inactive here, while the container found after set-up is active: the set-up
        // has to switch it on.
        row->SetActive(false);
        host.SkillBar.SkillParent = parent;
        host.SkillBar.SkillContainer = row;
    });
    ASSERT_NE(parent, nullptr);

    ASSERT_TRUE(Lighting::VertexLightingUtil::IsSetUp());
    EXPECT_EQ(Lighting::VertexLightingUtil::CurrentTimeIndex(), Lighting::VertexLightingTimeIndex::Night) << "the level's variant";
    EXPECT_EQ(Lighting::VertexLightingUtil::AmbientColor(), (Platform::Color32{10, 20, 30, 255}));
    EXPECT_TRUE(Corvane::Dialogue::DialogUtil::IsSetUp());
    Platform::GameObject* made = UI::Ingame::BossSkillBarHandler::SkillContainer();
    ASSERT_NE(made, nullptr);
    // The row was created without a parent, so this link comes from the set-up.
    EXPECT_EQ(made->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_TRUE(made->ActiveSelf());

    ReleaseLevel();
    EXPECT_FALSE(Lighting::VertexLightingUtil::IsSetUp());
    EXPECT_FALSE(Corvane::Dialogue::DialogUtil::IsSetUp());
    // The accessor must give null after the release, since the row belongs to a display that goes
    // with the level.
    EXPECT_EQ(UI::Ingame::BossSkillBarHandler::SkillContainer(), nullptr);
    Corvane::Util::Alias::Set<Corvane::Dialogue::DialogueScriptableObject>(nullptr);

    // Without lighting settings the scene loads no variant; without dialogues the units say nothing.
    host.SkillBar = {};
    LoadLevel();
    EXPECT_TRUE(Lighting::VertexLightingUtil::IsSetUp());
    // LightmapIndex is still 2, but without presets there is nothing for it to choose, and the
    // time index stays None.
    EXPECT_EQ(Lighting::VertexLightingUtil::CurrentTimeIndex(), Lighting::VertexLightingTimeIndex::None);
    // The dialogue helper is set up even with the alias empty, so callers can rely on it in a
    // level without dialogues.
    EXPECT_TRUE(Corvane::Dialogue::DialogUtil::IsSetUp());
    ReleaseLevel();
}

}  // namespace
