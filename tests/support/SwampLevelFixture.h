#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/bosses/HiredBossInformation.h"
#include "app/localization/LocalizationUtil.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/skills/SkillCollectionAsset.h"
#include "app/GameManager.h"

namespace TestSupport {

// The whole game with the swamp's content levels to play in its own level scene: the essential
// configuration, a game manager and a player handler kept across loads, and the player's current
// boss, a level 10 Dragon Warrior fighting on its own. The player-and-boss configuration is a copy
// a test may change before it plays.
class SwampLevelFixture : public GameFixture {
protected:
    static constexpr std::uint32_t DrawSeed = 7;
    void SetUp() override {
        using namespace Corvane;
        GameFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        ASSERT_TRUE(StartTheBundleSystemOverContent());
        // The configuration bundles open as the boot leaves them for the run: a level's set-up reads its
        // units' names from the miscellaneous one, whatever a test before this one opened or closed.
        std::string bundlesError;
        ASSERT_TRUE(Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&bundlesError)) << bundlesError;
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto units = essential->LoadAsset<Configuration::UnitConfigurationAsset>("UnitConfiguration");
        auto bosses = essential->LoadAsset<Configuration::PlayerAndBossConfigurationAsset>("PlayerAndBossConfiguration");
        auto skills = essential->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
        ASSERT_TRUE(units && bosses && skills);
        BossConfig = std::make_shared<Configuration::PlayerAndBossConfigurationAsset>(*bosses.Asset);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(units.Asset);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(BossConfig);
        Util::Alias::Set<Units::SkillCollectionAsset>(skills.Asset);
        auto location = Platform::AssetLoader::Load<Corvane::Level::LocationAsset>("levels/swamp", "Location");
        ASSERT_TRUE(location) << location.Error;
        Swamp = *location.Asset;
        // The campaign's first level, the stronger second one, the outpost, the ambush, the evil boss's
        // throne, the soccer pitch, the Hammer Time moles, the Explosion Barrels and the Genius rings,
        // then Freedom Bringer's and Gladiator's one level each, then the traps.
        ASSERT_EQ(Swamp.Levels.size(), 12u);

        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
        auto* manager = Platform::GameObject::Create("GameManager");
        Platform::Object::DontDestroyOnLoad(manager);
        manager->AddComponent<App::GameManager>();
        auto* handlerObject = Platform::GameObject::Create("PlayerHandler");
        Platform::Object::DontDestroyOnLoad(handlerObject);
        Handler = handlerObject->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(Handler);
        auto boss = std::make_shared<Units::Items::BossInformation>();
        boss->Id = 7;
        boss->Name = "Smaug";
        boss->UnitType = Units::UnitType{Units::UnitController::Player, Units::UnitRace::Dragon, Units::UnitClassNew::Warrior,
                                         Units::UnitSpec::None, Units::UnitSpecial::None};
        boss->InitializeBoss();
        boss->SetExperienceLevel(10);
        Handler->Player->Bosses.push_back(boss);
        Corvane::Game::LevelScene::Register();
        Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
        // A level's fights draw from the game's generator and the engine's: each test starts both from
        // the same seed, so that what it plays does not depend on what the tests before it drew.
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(DrawSeed);
        Platform::Random::Engine().SetSeed(DrawSeed);
    }
    void TearDown() override {
        using namespace Corvane;
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Corvane::Level::GameplaySceneConfig::Release();
        Corvane::Game::LevelSceneLoader::ReleaseLevelContent();
        Corvane::Game::LevelPlayReport::Reset();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerHandler::SetInstance(nullptr);
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        Corvane::Assets::CVAssetManager::CloseConfigurationBundles();
        Corvane::Assets::AssetBundleUtil::Release();
        GameFixture::TearDown();
    }

    Corvane::Units::Items::BossInformation& CurrentBoss() { return *Handler->Player->Bosses.front(); }
    // The player's language, loaded as the boot loads it (the display says the objectives in it, the
    // tooltips speak it); a test that loads it drops it (`LocalizationUtil::Main.reset()`) as it leaves.
    bool LoadThePlayersLanguage() {
        using namespace Corvane::Localization;
        LocalizationUtil::Setup();
        for (int i = 0; i < 60 && !LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Main); ++i) Step(1);
        return LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Main);
    }
    // A level 8 Dragon Warrior of another player, as the hire takes it into the level.
    void Hire() {
        using namespace Corvane::Units;
        auto hired = std::make_shared<Items::HiredBossInformation>();
        hired->Id = 4242;
        hired->Name = "Ember";
        hired->UnitType = UnitType{UnitController::Player, UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::None, UnitSpecial::None};
        hired->InitializeBoss();
        hired->SetExperienceLevel(8);
        CurrentBoss().HiredBoss = hired;
    }

    // Enters the level (the fixture's own copy may be changed first) and steps until its first hero
    // has come in, within five seconds of game time; the player's boss is then in play.
    Corvane::Gameplay::Unit::Bosses::Boss* EnterUntilTheFirstHero(Corvane::Level::Level& level) {
        using namespace Corvane;
        Corvane::Level::LevelManager::CurrentLevel = &level;
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Corvane::Game::LevelScene::SceneName));
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && Corvane::Game::LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
        return Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    }

    static constexpr float Dt = 1.0f / 30.0f;
    Corvane::Level::LocationAsset Swamp;
    Corvane::Players::PlayerHandler* Handler = nullptr;
    std::shared_ptr<Corvane::Configuration::PlayerAndBossConfigurationAsset> BossConfig;
};

}  // namespace TestSupport
