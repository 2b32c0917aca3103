#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "game/HeadlessBossModels.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/equipment/IModelAssetSource.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogSink.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/GameFixture.h"
#include "ui/CVUIState.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/WorldManager.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
using Game::LevelPlayReport;
using Game::LevelPlaySnapshot;

// The content level of the swamp played in the game's own level scene: its set-up through the
// game's host, the player's boss built from its record and fighting on its own (auto-fight), the
// heroes from the level's spawner content, the end through the level's conditions.
class LevelPlayTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto units = essential->LoadAsset<Configuration::UnitConfigurationAsset>("UnitConfiguration");
        auto bosses = essential->LoadAsset<Configuration::PlayerAndBossConfigurationAsset>("PlayerAndBossConfiguration");
        auto skills = essential->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
        ASSERT_TRUE(units && bosses && skills);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(units.Asset);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(bosses.Asset);
        Util::Alias::Set<Units::SkillCollectionAsset>(skills.Asset);
        auto location = Platform::AssetLoader::Load<Level::LocationAsset>("levels/swamp", "Location");
        ASSERT_TRUE(location) << location.Error;
        swamp = *location.Asset;
        ASSERT_EQ(swamp.Levels.size(), 2u);

        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
        auto* manager = Platform::GameObject::Create("GameManager");
        Platform::Object::DontDestroyOnLoad(manager);
        manager->AddComponent<App::GameManager>();
        auto* handlerObject = Platform::GameObject::Create("PlayerHandler");
        Platform::Object::DontDestroyOnLoad(handlerObject);
        handler = handlerObject->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        auto boss = std::make_shared<Units::Items::BossInformation>();
        boss->Id = 7;
        boss->Name = "Smaug";
        boss->UnitType = Units::UnitType{Units::UnitController::Player, Units::UnitRace::Dragon, Units::UnitClassNew::Warrior,
                                         Units::UnitSpec::None, Units::UnitSpecial::None};
        boss->InitializeBoss();
        boss->SetExperienceLevel(10);
        handler->Player->Bosses.push_back(boss);
        Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
    }
    void TearDown() override {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Level::GameplaySceneConfig::Release();
        Game::LevelSceneLoader::ReleaseLevelContent();
        LevelPlayReport::Reset();
        Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerHandler::SetInstance(nullptr);
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        GameFixture::TearDown();
    }

    // Enters the level as the gameplay scene state does, and plays until it has ended (or a cap of game time).
    LevelPlaySnapshot Play(int levelIndex, float maxSeconds) {
        Level::LevelManager::CurrentLevel = &swamp.Levels[static_cast<std::size_t>(levelIndex)];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        const int frames = static_cast<int>(maxSeconds / Dt);
        for (int i = 0; i < frames && !LevelPlayReport::Current().Ended; ++i) Step(1, Dt);
        // The end wait, then the result substate.
        Step(static_cast<int>(2.0f / Dt), Dt);
        return LevelPlayReport::Current();
    }
    static UI::CVUIPanelType CurrentState() {
        const UI::CVUIState* state = UI::CVUIState::CurrentState();
        return state != nullptr ? state->Type : UI::CVUIPanelType::None;
    }

    static constexpr float Dt = 1.0f / 30.0f;
    Level::LocationAsset swamp;
    Players::PlayerHandler* handler = nullptr;
};

TEST_F(LevelPlayTest, WavesFoughtByTheAutoFightingBossWinAStrongerWaveLosesAndTheNextLoadReleasesAll) {
    int started = 0;
    int ended = 0;
    auto onStart = [&](int) { ++started; };
    auto onEnd = [&](bool) { ++ended; };
    LevelPlayReport::OnLevelStarted.Register(&onStart);
    LevelPlayReport::OnLevelEnded.Register(&onEnd);

    const LevelPlaySnapshot won = Play(0, 120.0f);
    EXPECT_EQ(won.LevelId, 1101);
    EXPECT_TRUE(won.Started);
    ASSERT_TRUE(won.Ended) << "the three waves are not cleared in two minutes";
    EXPECT_TRUE(won.Victory);
    EXPECT_EQ(won.UnitsSpawned, 3) << "one hero a wave";
    EXPECT_EQ(won.UnitsKilled, 3);
    // Kill-all gives 300 gold and 120 experience; stay-alive is won with the level and gives 2 rubies.
    EXPECT_EQ(won.Gold, 300);
    EXPECT_EQ(won.Experience, 120);
    EXPECT_EQ(won.Rubies, 2);
    EXPECT_GT(won.SimulatedSeconds, 0.5);
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayVictoryState);
    ASSERT_NE(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr);

    // The next level's wave of champions kills the boss: failure.
    const LevelPlaySnapshot lost = Play(1, 120.0f);
    EXPECT_EQ(lost.LevelId, 1102);
    ASSERT_TRUE(lost.Ended) << "the champions do not kill the boss in two minutes";
    EXPECT_FALSE(lost.Victory);
    EXPECT_EQ(lost.UnitsKilled, 0);
    EXPECT_EQ(lost.Gold, 0);
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayFailureState);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 2);

    // The next load releases the level and its content.
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    EXPECT_FALSE(Level::LevelServices::IsSetUp());
    EXPECT_FALSE(Gameplay::Level::SpawnPointUtil::IsSetup());
    EXPECT_FALSE(Gameplay::Unit::UnitRegister::IsSetup());
    EXPECT_FALSE(Gameplay::Unit::World::WorldManager::IsSetup());
    EXPECT_FALSE(Game::LevelSceneLoader::HasLevelContent());
    EXPECT_EQ(Units::Items::IModelAssetSource::Current, nullptr);
    EXPECT_EQ(Level::GameplaySceneConfig::Instance(), nullptr);
    LevelPlayReport::OnLevelStarted.Unregister(&onStart);
    LevelPlayReport::OnLevelEnded.Unregister(&onEnd);
}

TEST_F(LevelPlayTest, ALevelLeftWhileItsBossIsStillBeingBuiltReleasesEverythingAndBuildsNothing) {
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    // The scene's first frame sets the level up and asks for the boss's model; it is answered later.
    for (int i = 0; i < 3 && Units::Items::IModelAssetSource::Current == nullptr; ++i) Step(1, Dt);
    ASSERT_NE(Units::Items::IModelAssetSource::Current, nullptr);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(10, Dt);
    EXPECT_EQ(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr);
    EXPECT_FALSE(Level::LevelServices::IsSetUp());
    EXPECT_FALSE(Game::LevelSceneLoader::HasLevelContent());
    EXPECT_FALSE(LevelPlayReport::Current().Started);
}

TEST_F(LevelPlayTest, ALevelWhoseContentIsMissingOrBadIsNotSetUpAndSaysWhy) {
    struct Case {
        const char* Folder;
        const char* Spawner;
        const char* Expected;
    };
    const Case cases[] = {
        {"levels/nowhere", "Spawner", "levels/nowhere"},
        {"levels/swamp", "NoSuchSpawner", "NoSuchSpawner"},
        {"../outside", "Spawner", "LevelSceneLoader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Folder + std::string("/") + c.Spawner);
        Platform::LogSink::Clear();
        Level::Level level = swamp.Levels[0];
        level.SpawnersAssetBundleName = c.Folder;
        level.SpawnersHolderName = c.Spawner;
        Level::LevelManager::CurrentLevel = &level;
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        Step(3, Dt);
        EXPECT_FALSE(Level::LevelServices::IsSetUp());
        EXPECT_TRUE(Platform::LogSink::Contains(c.Expected));
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2, Dt);
        Level::LevelManager::CurrentLevel = nullptr;
    }
}

TEST(HeadlessBossModelsTest, AnswersComeOnTheNextFrameAndNeverAfterCancelOrUninstall) {
    Platform::Engine::Reset();
    Game::HeadlessBossModels models;
    models.Install();
    ASSERT_EQ(Units::Items::IModelAssetSource::Current, &models);
    int answered = 0;
    Platform::GameObject* made = nullptr;
    models.LoadModel("boss/dragonwarrior/base", "DragonWarrior", [&](Platform::GameObject* model) {
        ++answered;
        made = model;
    });
    const int cancelled = models.LoadController("boss/dragonwarrior/base", "DragonWarrior-Controller", [&](bool) { ++answered; });
    models.Cancel(cancelled);
    EXPECT_EQ(answered, 0) << "never at once";
    Platform::Engine::Step(0.02f);
    ASSERT_EQ(answered, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponentInChildren<Platform::Animator>(true), nullptr);

    models.RequestBundles({"boss/dragonwarrior/base"}, [&] { ++answered; });
    models.Uninstall();
    EXPECT_EQ(Units::Items::IModelAssetSource::Current, nullptr);
    Platform::Engine::Step(0.02f);
    EXPECT_EQ(answered, 1) << "uninstalled with a request in flight";
    Platform::Engine::Reset();
}

}  // namespace
