// The first tutorial level's scene: its level is the one with id -1, it sets up the shorter list of
// services (the tutorial's input, skill bar and boss controller, the basic and skill-less stationary
// NPC controllers whatever its configuration lists), starts when the boss is in, and its release
// leaves nothing behind and answers nothing late.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/registry/InstallList.h"
#include "level/LevelContext.h"
#include "level/flow/Level.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/projectiles/LootController.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/ITutorialSkillBar.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/flow/spawn/ObjectiveSpawnPointController.h"
#include "level/flow/spawn/TriggeredSpawnPointController.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/InputHandler.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ConditionLevelFixture.h"
#include "support/EngineFixture.h"
#include "support/RecordingBossBuildSource.h"
#include "support/RecordingBossHandOver.h"
#include "support/RecordingLevelSceneHost.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/controllers/StationaryController.h"
#include "units/npc/controllers/StationarySkillesController.h"

namespace {

using namespace Corvane::Gameplay;
using Corvane::Level::InitialTutorialSceneConfig;
using Corvane::Level::LevelManager;
using Unit::Controllers::InitialTutorialBossController;

// Each condition is JSON stored as a string inside the level's JSON. The raw literal keeps the
// backslashes, the outer parse removes them, and what remains is an object that can be parsed by
// itself.
constexpr const char* LevelJson = R"({"Id": -1, "Name": "First Battle", "MusicIndex": 0, "AmbienceIndex": 0,
    "LevelConditionsSerialized": ["{\"$type\":\"StayAliveCondition\",\"Id\":100001,\"CanOnlyFail\":true,\"EndLevelWhenFail\":true}"]})";

// The configuration sits on the scene's own object; it lists the stationary controller, which the
// tutorial does not read.
constexpr const char* SceneJson = R"({"objects": [
    {"name": "Tutorial", "components": [{"type": "LevelConfig", "fields": {"MaxEnemiesAlive": 4, "NeededSpawners": [4],
        "BossSpawner": {"link": "BossPoint"}}}]},
    {"name": "BossPoint", "parent": "Tutorial", "components": [{"type": "InitialTutorialBossSpawnPoint", "fields": {}}]}]})";

// Stands in for the tutorial's skill bar and keeps the calls in order, so a test can see that one
// set-up is matched by one release.
class RecordingTutorialSkillBar final : public Corvane::Level::ITutorialSkillBar {
public:
    void Setup(const UI::Ingame::BossSkillBarWrapper& wrapper) override {
        // The text tells whether the wrapper arrived filled. Begin puts an object in
        // SkillContainer, so a bare "setup" would mean that the scene's wrapper was lost on the
        // way.
        Calls.push_back(wrapper.SkillContainer != nullptr ? "setup with templates" : "setup");
    }
    void Release() override { Calls.push_back("release"); }
    std::vector<std::string> Calls;
};

class InitialTutorialSceneTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The component types have to be known before Begin parses the scene, which refers to them
        // by name.
        Level::SpawnerTemplateTypes::Register();
        // Filled in place, so CurrentLevel can point to the member for the whole test.
        Corvane::Level::from_json(nlohmann::json::parse(LevelJson), level);
        LevelManager::CurrentLevel = &level;
        Platform::PlayerPrefs::SetStore(nullptr);
        installs.Set(Corvane::Level::ITutorialSkillBar::Current, &skillBar);
        Level::BossBuildRecord boss;
        boss.UnitTypeName = "DragonWarrior";
        boss.RaceName = "Dragon";
        boss.ClassName = "Warrior";
        boss.Name = "Smaug";
        source.PlayerBoss = boss;
        source.TemplatesAtOnce = true;
        source.DressAtOnce = true;
    }
    void TearDown() override {
        // First, while the skill bar is still installed and the level still current, since the
        // release calls into the skill bar. Tests that already released the scene come through
        // here too, so a second release has to be harmless.
        InitialTutorialSceneConfig::Release();
        installs.Clear();
        // Must not outlive the fixture's own level, to which it points.
        LevelManager::CurrentLevel = nullptr;
        Platform::ComponentTypeRegistry::Release();
        Platform::Engine::Reset();
        Platform::PlayerPrefs::Release();
        EngineFixture::TearDown();
    }
    // The tutorial's start: the scene component on the configuration's object, its Setup task begun.
    InitialTutorialSceneConfig* Begin() {
        // The scene's JSON holds no game loop, so one is made by hand before the scene's tasks
        // begin.
        Platform::GameObject::Create("GameLoop")->AddComponent<GameLoop::GameLoopManager>();
        source.MakeTemplates();
        auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(SceneJson), "scenes/FirstBattle");
        EXPECT_TRUE(parsed) << parsed.Error;
        // A fatal assertion needs a function returning void, so a failed parse is reported above
        // and answered with null, which the callers assert on.
        if (!parsed) return nullptr;
        // Held by the fixture, so the template lives on after this method returns.
        sceneTemplate = std::move(parsed.Asset);
        Platform::GameObject* object = sceneTemplate->Instantiate();
        // Added to the object that already carries the LevelConfig, because the scene finds its
        // configuration on its own object.
        auto* scene = object->AddComponent<InitialTutorialSceneConfig>();
        holder = Platform::GameObject::Create("GameLogic");
        // Asleep from the start; a test can then tell by its active flag that the start of the
        // level woke it.
        holder->SetActive(false);
        placeholder = Platform::GameObject::Create("SkillRow");
        // Has to be set before the Setup task starts, as the task hands the wrapper to the skill
        // bar.
        scene->Wrapper.SkillContainer = placeholder;
        scene->StartCoroutine(scene->Setup(holder));
        return scene;
    }
    // The scene takes its release from the scene-loaded event, so raising that event with the
    // active scene ends the level without loading anything.
    void ReleaseLevel() { Platform::SceneManager::SceneLoaded.Raise(Platform::SceneManager::GetActiveScene()); }
    static bool Started() {
        // HasInstance is asked first, so Instance is not followed when there is no manager.
        return Level::LevelConditionManager::HasInstance() && Level::LevelConditionManager::Instance()->Initialized();
    }

    Corvane::Level::Level level;
    // Declared ahead of the install list, so it is destroyed after the list that refers to it.
    RecordingTutorialSkillBar skillBar;
    Corvane::Util::InstallList installs;
    TestSupport::RecordingLevelSceneHost host;
    TestSupport::RecordingBossBuildSource source;
    TestSupport::RecordingBossHandOver handOver;
    std::shared_ptr<Platform::SceneTemplate> sceneTemplate;
    Platform::GameObject* holder = nullptr;
    Platform::GameObject* placeholder = nullptr;
};

// Only the first level of each location is looked at, in the order of the list. Here 101 leads the
// first location, the second is empty, the third starts with -1 and wins, and the fourth, which
// would fit too, comes too late.
TEST_F(InitialTutorialSceneTest, TheTutorialLevelIsTheFirstLevelOfTheLocationThatStartsWithIdMinusOne) {
    auto location = [](std::vector<int> ids) {
        Corvane::Level::LocationAsset asset;
        for (int id : ids) {
            Corvane::Level::Level l;
            l.Id = id;
            asset.Levels.push_back(l);
        }
        return asset;
    };
    // A level -1 further in does not count; an empty location is passed over.
    std::vector<Corvane::Level::LocationAsset> locations = {location({101, -1}), location({}), location({-1, 201}), location({-1})};
    ASSERT_TRUE(InitialTutorialSceneConfig::MakeTutorialLevelCurrent(locations));
    // Compared by address: the choice points into the caller's vector and does not hold a copy, so
    // that vector has to outlive it.
    EXPECT_EQ(LevelManager::CurrentLocation, &locations[2]);
    EXPECT_EQ(LevelManager::CurrentLevel, &locations[2].Levels[0]);

    std::vector<Corvane::Level::LocationAsset> none = {location({101, -1})};
    // Set to a known level, so the failed search can be shown to leave it alone.
    LevelManager::CurrentLevel = &level;
    EXPECT_FALSE(InitialTutorialSceneConfig::MakeTutorialLevelCurrent(none));
    EXPECT_EQ(LevelManager::CurrentLevel, &level) << "nothing changed";
    // Still points into the local vector above, and TearDown resets the current level but not the
    // location.
    LevelManager::CurrentLocation = nullptr;
}

// Follows one level from start to end: Begin queues the set-up, one frame sets the services up,
// further frames hand the boss over, the boss-added event starts the level, and the scene-loaded
// event releases it all.
TEST_F(InitialTutorialSceneTest, ItSetsUpTheTutorialsServicesAFrameLaterStartsWhenTheBossIsInAndReleasesAll) {
    InitialTutorialSceneConfig* scene = Begin();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(InitialTutorialSceneConfig::Instance(), scene);
    EXPECT_FALSE(Corvane::Level::LevelServices::IsSetUp()) << "the set-up waits one frame";

    Step();
    ASSERT_TRUE(Corvane::Level::LevelServices::IsSetUp());
    // The static accessor must lead to the very component on the scene's object, not to a copy.
    EXPECT_EQ(InitialTutorialSceneConfig::LevelConfig().Get(), scene->GetGameObject()->GetComponent<Level::LevelConfig>());
    // The fixed pair of NPC controllers, whatever the configuration lists.
    EXPECT_NE(Unit::Npc::BasicUnitController::Instance(), nullptr);
    EXPECT_NE(Unit::Npc::StationarySkillesController::Instance(), nullptr);
    EXPECT_EQ(Unit::Npc::StationaryController::Instance(), nullptr);
    // The tutorial's own boss controller, input and skill bar; no AI bosses, names of objectives, loot or triggered points.
    EXPECT_TRUE(InitialTutorialBossController::IsSetup());
    EXPECT_EQ(Unit::Controllers::AIBossController::Instance(), nullptr);
    EXPECT_TRUE(Inputs::InputHandler::IsSetUp());
    EXPECT_EQ(skillBar.Calls, (std::vector<std::string>{"setup with templates"}));
    EXPECT_EQ(UI::Ingame::BossSkillBarHandler::SkillContainer(), nullptr) << "not the ordinary skill bar";
    EXPECT_FALSE(Level::ObjectiveSpawnPointController::IsSetup());
    EXPECT_FALSE(Level::LootController::IsSetup());
    EXPECT_FALSE(Level::TriggeredSpawnPointController::IsSetup());
    // Reported once, although the set-up brings up several services.
    EXPECT_EQ(host.Of("setup completed").size(), 1u);

    // The start task asks for the boss a frame later; the tutorial's controller takes it.
    Step(3);
    EXPECT_EQ(handOver.Calls.size(), 1u);
    // The count above may fail and let the test go on, but an empty list must stop it here, before
    // the first call is indexed.
    ASSERT_FALSE(handOver.Calls.empty());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with "tutorial ".
    EXPECT_EQ(handOver.Calls[0].rfind("tutorial ", 0), 0u) << handOver.Calls[0];
    // Handing the boss over is not enough. The level waits for the event that says the boss has
    // been added.
    EXPECT_FALSE(Started());
    EXPECT_FALSE(holder->ActiveSelf());

    // Drops the calls of the set-up, so the exact list below holds just what the event set off.
    host.Calls.clear();
    // Raised by hand, as the recording hand-over notes the boss without bringing it into the
    // level.
    Unit::Controllers::BossController::OnPlayerControlledBossAdded.Call();
    EXPECT_TRUE(Started());
    EXPECT_TRUE(holder->ActiveSelf()) << "the game logic wakes when the boss is in";
    EXPECT_TRUE(InitialTutorialSceneConfig::HasResultActions());
    // The whole list is compared, so an extra call, a missing one or a change of order fails.
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"state playing", "default state", "sound group SG-Boss-EvilBoss from boss/warrior",
                                                    "sound group SG-Boss-EvilBoss-Attacks from boss/warrior", "level started"}))
        << "no hired boss, no loading overlay";

    // The script set the ramp up for its last step; the release always takes it down.
    Level::DifficultyRamperConfig ramp;
    Level::UnitLevelController::SetupDifficultyRamp(ramp);
    // Asserted, since the check after the release would mean nothing if the ramp had not been
    // running.
    ASSERT_TRUE(Level::UnitLevelController::IsRamping());
    ReleaseLevel();
    EXPECT_FALSE(Corvane::Level::LevelServices::IsSetUp());
    EXPECT_FALSE(Level::UnitLevelController::IsRamping());
    EXPECT_FALSE(InitialTutorialBossController::IsSetup());
    EXPECT_EQ(skillBar.Calls, (std::vector<std::string>{"setup with templates", "release"}));
    EXPECT_EQ(InitialTutorialSceneConfig::Instance(), nullptr);
    EXPECT_EQ(InitialTutorialSceneConfig::LevelConfig().Get(), nullptr);
    EXPECT_EQ(InitialTutorialSceneConfig::GameLogicHolder(), nullptr);
    // The object is destroyed at the end of a frame, so it can still be found until one has
    // passed.
    Step();
    EXPECT_EQ(Platform::GameObject::Find("Tutorial"), nullptr) << "the scene's object goes with the release";
}

TEST_F(InitialTutorialSceneTest, AReleaseBeforeTheSetUpReachesNothing) {
    // Gone before its frame (a destroy waits for the frame's end, so the scene leaves at once here):
    // the set-up never runs.
    ASSERT_NE(Begin(), nullptr);
    Platform::Object::DestroyImmediate(InitialTutorialSceneConfig::Instance()->GetGameObject());
    // Covers the frame in which the waiting set-up would have run, and one more.
    Step(2);
    EXPECT_FALSE(Corvane::Level::LevelServices::IsSetUp());
}

// Two levels must not share the services, so beginning a level context has to end the tutorial
// through its normal release instead of merely overwriting it. The single "release" in the skill
// bar's calls shows that this path was taken.
TEST_F(InitialTutorialSceneTest, ALevelBegunWhileTheTutorialLevelRunsReleasesItFirst) {
    ASSERT_NE(Begin(), nullptr);
    Step();
    ASSERT_TRUE(Corvane::Level::LevelServices::IsSetUp());
    Platform::LogSink::Clear();
    ASSERT_NE(Corvane::Level::LevelContext::Begin(Corvane::Level::LevelContext::Services{}), nullptr);
    EXPECT_EQ(skillBar.Calls, (std::vector<std::string>{"setup with templates", "release"})) << "released through its own release";
    EXPECT_EQ(InitialTutorialSceneConfig::Instance(), nullptr);
    EXPECT_FALSE(InitialTutorialBossController::IsSetup());
    EXPECT_FALSE(Corvane::Level::LevelServices::IsSetUp()) << "the new level starts with nothing of the tutorial's";
    // Ended here because the fixture's TearDown knows nothing of a level context.
    Corvane::Level::LevelContext::End();
}

}  // namespace
