#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <algorithm>
#include <cstdint>
#include <set>
#include <typeinfo>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/assets/CVAssetManager.h"
#include "app/assets/HealthBarTemplates.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "platform/math/Random.h"
#include "game/HeadlessBossModels.h"
#include "game/HeadlessBossSkillServices.h"
#include "app/starters/GameInitialization.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/equipment/IModelAssetSource.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelServices.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/cameras/CameraEffectsHandler.h"
#include "level/presentation/hud/HealthBarController.h"
#include "support/ShippedTexts.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/animation/Animator.h"
#include "platform/camera/CameraEffects.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogSink.h"
#include "app/Global.h"
#include "core/pools/GlobalPool.h"
#include "level/presentation/hud/InputMarkerHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossModelExtensionMethods.h"
#include "player/model/Player.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "support/GameFixture.h"
#include "support/LevelPlayFixture.h"
#include "ui/CVUIState.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/CombatUtil.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/SoundGroup.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/WorldManager.h"
#include "units/skills/SkillCollectionAsset.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "support/HeldSkillClips.h"
#include "units/core/skills/ISkillClipSource.h"
#include "units/core/movement/RootMotionTransferer.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/projectiles/ProjectileController.h"

namespace {

using namespace Corvane;
using Game::LevelPlayReport;
using Game::LevelPlaySnapshot;

using LevelPlayTest = TestSupport::LevelPlayFixture;

TEST_F(LevelPlayTest, AContentLevelStartsWithTheAutoFightingBossAndItsHeroesAndTheNextLoadReleasesAll) {
    int started = 0;
    int ended = 0;
    auto onStart = [&](int) { ++started; };
    auto onEnd = [&](bool) { ++ended; };
    LevelPlayReport::OnLevelStarted.Register(&onStart);
    LevelPlayReport::OnLevelEnded.Register(&onEnd);

    // The first level: set up by the game's host, the player's boss built and fighting on its own,
    // the first wave's hero from the level's content.
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    // Until the first hero has come in (the boss fells it soon after).
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
    const LevelPlaySnapshot playing = LevelPlayReport::Current();
    EXPECT_EQ(playing.LevelId, 1101);
    EXPECT_TRUE(playing.Started);
    EXPECT_FALSE(playing.Ended);
    EXPECT_EQ(playing.UnitsSpawned, 1) << "the first wave's hero";
    EXPECT_GT(playing.SimulatedSeconds, 0.0);
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->AutoAttack);
    EXPECT_EQ(boss->UnitComponent.Level, 10);
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayDefaultState);
    // The scene's start is the shipped level object's own, which left the level being played current.
    auto* start = Platform::Object::FindObjectOfType<App::GameInitialization>();
    ASSERT_NE(start, nullptr) << "the level scene's start";
    EXPECT_EQ(start->GetGameObject()->Name(), "Level");
    EXPECT_EQ(Level::LevelManager::CurrentLevel, &swamp.Levels[0]);
    // The world grid is the level's gzip cache, and the Warrior's sound group came from its content.
    EXPECT_TRUE(Gameplay::Unit::World::WorldManager::IsSetup());
    auto* soundGroup = Platform::Object::FindObjectOfType<Gameplay::Unit::SoundGroup>();
    ASSERT_NE(soundGroup, nullptr) << "SG-Boss-Warrior from boss/warrior";
    EXPECT_EQ(soundGroup->UniqueId(), 9001);

    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 0);

    // The next load releases the level and its content.
    ExpectTheNextLoadReleasesTheLevel();
    LevelPlayReport::OnLevelStarted.Unregister(&onStart);
    LevelPlayReport::OnLevelEnded.Unregister(&onEnd);
}

// The level's global pool: a floor touch shows the input marker, a copy of the pool's template that
// the level keeps hidden until then, and a hero coming in plays the spawn effect from the pool, which
// also holds the victory cheer; the level's next load takes them away.
TEST_F(LevelPlayTest, TheLevelsGlobalPoolHoldsItsInputMarkerAndItsSpawnAndVictoryEffects) {
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
    ASSERT_EQ(LevelPlayReport::Current().UnitsSpawned, 1);
    EXPECT_FALSE(Platform::LogSink::Contains("no input marker template"));
    EXPECT_FALSE(Platform::LogSink::Contains("no default effect pool")) << "the spawn effect, 10006";
    Gameplay::Gfx::IGfxPool* pool = Gameplay::Gfx::GfxUtil::DefaultPool();
    ASSERT_TRUE(pool != nullptr && pool->GfxPool() != nullptr);
    EXPECT_NE(pool->GfxPool()->Item(10006, nullptr), nullptr);
    EXPECT_NE(pool->GfxPool()->Item(10007, nullptr), nullptr);
    Platform::GameObject* marker = Gameplay::Inputs::InputMarkerHandler::Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker, Gameplay::Pool::GlobalPool::InputMarker.Get()) << "a copy, not the template";
    EXPECT_FALSE(marker->ActiveSelf());
    Gameplay::Inputs::InputMarkerHandler::Show();
    EXPECT_TRUE(marker->ActiveSelf());
    Gameplay::Inputs::InputMarkerHandler::Hide();
    EXPECT_FALSE(marker->ActiveSelf());
    ExpectTheNextLoadReleasesTheLevel();
    EXPECT_EQ(Gameplay::Inputs::InputMarkerHandler::Marker(), nullptr);
}

// As the boot opens them: the shipped texts, the bars' bundle and the miscellaneous configuration,
// where the names are.
void OpenTheNamedBars() {
    TestSupport::LoadShippedTexts();
    Corvane::Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::HealthBarsBundleName);
    ASSERT_NE(Corvane::Assets::CVAssetManager::HealthBarsBundle, nullptr);
    Corvane::Assets::CVAssetManager::AssetsMiscBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::AssetsMiscBundleName);
    ASSERT_NE(Corvane::Assets::CVAssetManager::AssetsMiscBundle, nullptr);
}

void CloseTheNamedBars() {
    Corvane::Assets::HealthBarTemplates::Release();
    Corvane::Assets::CVAssetManager::HealthBarsBundle.reset();
    Corvane::Assets::CVAssetManager::AssetsMiscBundle.reset();
    Corvane::Localization::LocalizationUtil::Main.reset();
}

// The swamp's champions (its second level's) wear the named golden bar: each comes with a name of the
// shipped collection for its kind, in the player's language (two of one level never share one while
// the collection lasts), and the bar over it shows that name.
TEST_F(LevelPlayTest, TheSwampsChampionsComeWithNamesOfTheirKindOnTheirBars) {
    using Gameplay::UI::InGame::HealthBar::HealthBarController;
    ASSERT_NO_FATAL_FAILURE(OpenTheNamedBars());
    Level::LevelManager::CurrentLevel = &swamp.Levels[1];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    // The names of the champions' kind, as the shipped English table writes them.
    const std::set<std::string> names{"Sir Aldric", "Dame Brenna", "Sir Cedric", "Dame Elowen", "Sir Gareth"};
    std::map<const void*, std::string> named;
    for (int i = 0; i < Platform::Mathf::FloatToInt(40.0f / Dt) && named.size() < 2 && !LevelPlayReport::Current().Ended; ++i) {
        Step(1, Dt);
        const auto* bars = HealthBarController::Instances();
        for (int b = 0; bars != nullptr && b < bars->Count; ++b) {
            const auto* bar = (*bars)[b];
            const auto* alive = bar->AliveComponent;
            if (alive == nullptr || !alive->HealthBar.HasName || bar->HealthBar.Get() == nullptr || named.count(alive) != 0) continue;
            EXPECT_EQ(alive->HealthBar.HealthBarType, 8) << "a named unit wears the named golden bar";
            const std::string name = alive->HealthBar.Nameplate;
            EXPECT_EQ(names.count(name), 1u) << "a name of the champions' collection: " << name;
            auto* label = bar->HealthBar.Get()->Name.Get();
            ASSERT_NE(label, nullptr) << "the named bar has its name's label";
            EXPECT_EQ(label->Text(), name) << "the bar shows the unit's name";
            for (const auto& [other, given] : named) EXPECT_NE(given, name) << "two champions of one level share no name while the collection lasts";
            named.emplace(alive, name);
        }
    }
    EXPECT_GE(named.size(), 1u) << "a champion came in with its name";
    ExpectTheNextLoadReleasesTheLevel();
    CloseTheNamedBars();
}

// The names the swamp's champions draw: within one level no champion repeats another's name while the
// collection of its kind lasts (the second level's three come one after the other's death), and each
// level draws afresh from the whole collection (the names given in one level are not held back from
// the next), so two entries seeded alike give their champions the same names in the same order, and
// a different seed deals them otherwise.
TEST_F(LevelPlayTest, TheSwampsChampionsDrawNamesWithoutRepeatsInALevelAndAfreshInTheNext) {
    using Gameplay::UI::InGame::HealthBar::HealthBarController;
    ASSERT_NO_FATAL_FAILURE(OpenTheNamedBars());
    const std::set<std::string> collection{"Sir Aldric", "Dame Brenna", "Sir Cedric", "Dame Elowen", "Sir Gareth"};
    // The names of the level's champions in the order they came in, the boss fighting on its own.
    auto namesOfOneEntry = [&](std::uint32_t seed) {
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(seed);
        Platform::Random::Engine().SetSeed(seed);
        LevelPlayReport::Reset();
        Level::LevelManager::CurrentLevel = &swamp.Levels[1];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        std::vector<const void*> seen;
        std::vector<std::string> names;
        for (int i = 0; i < Platform::Mathf::FloatToInt(180.0f / Dt) && names.size() < 3 && !LevelPlayReport::Current().Ended; ++i) {
            Step(1, Dt);
            const auto* bars = HealthBarController::Instances();
            for (int b = 0; bars != nullptr && b < bars->Count; ++b) {
                auto* alive = (*bars)[b]->AliveComponent;
                if (alive == nullptr || !alive->HealthBar.HasName || std::find(seen.begin(), seen.end(), alive) != seen.end()) continue;
                seen.push_back(alive);
                names.push_back(alive->HealthBar.Nameplate);
                // A champion outlasts the boss a player brings this early; the boss's one great blow fells
                // it, so that the next comes in after its death.
                auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
                if (boss == nullptr) continue;
                Gameplay::Unit::DamageOptions blow;
                blow.Damage = 1.0e7f;
                blow.CanKill = true;
                Gameplay::Unit::CombatUtil::DoDamage(boss->CombatantComponent, *alive, blow);
            }
        }
        ExpectTheNextLoadReleasesTheLevel();
        return names;
    };
    const std::vector<std::string> first = namesOfOneEntry(7);
    ASSERT_EQ(first.size(), 3u) << "the second level's three champions came in, one after the other";
    for (const auto& name : first) EXPECT_EQ(collection.count(name), 1u) << "a name of the champions' collection: " << name;
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u) << "no champion repeats a name of its level";
    EXPECT_EQ(namesOfOneEntry(7), first) << "the next entry draws from the whole collection again";
    const std::vector<std::string> other = namesOfOneEntry(31);
    ASSERT_EQ(other.size(), 3u);
    EXPECT_EQ(std::set<std::string>(other.begin(), other.end()).size(), 3u);
    EXPECT_NE(other, first) << "the names are drawn, not dealt in one order";
    CloseTheNamedBars();
}

// Each level reads its units' names from the miscellaneous bundle at its set-up: a level set up
// while the bundle is not open says so, though the level before it read the collection, whose copy
// would otherwise have named this level's units as it never could in a fresh run.
TEST_F(LevelPlayTest, EachLevelReadsItsNamesFromTheBundleOpenAtItsSetUp) {
    auto setUpMissesTheNames = [this] {
        Platform::LogSink::Clear();
        Level::LevelManager::CurrentLevel = &swamp.Levels[1];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        Step(10, Dt);
        EXPECT_TRUE(Level::LevelServices::IsSetUp());
        bool missed = false;
        for (const auto& entry : Platform::LogSink::Entries()) missed = missed || entry.Message == "Can't load asset NameCollection";
        ExpectTheNextLoadReleasesTheLevel();
        return missed;
    };
    ASSERT_NE(Corvane::Assets::CVAssetManager::AssetsMiscBundle, nullptr) << "open as the boot leaves it";
    EXPECT_FALSE(setUpMissesTheNames());
    Corvane::Assets::CVAssetManager::AssetsMiscBundle.reset();
    EXPECT_TRUE(setUpMissesTheNames()) << "no copy of the earlier level's collection stands in for the bundle";
    Corvane::Assets::CVAssetManager::AssetsMiscBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::AssetsMiscBundleName);
    EXPECT_FALSE(setUpMissesTheNames()) << "the bundle open again, the next level reads it";
}

// The level's camera effects play on its own handler while it lives: a slow motion a skill asks for
// slows the game and recovers; a level left while one runs leaves the game at full speed, and the
// next asks reach no handler.
TEST_F(LevelPlayTest, TheLevelsCameraEffectsPlayOnItsOwnHandlerAndGoWithIt) {
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    Step(2);
    auto* handler = Gameplay::Cameras::CameraEffectsHandler::Instance();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(Platform::CameraEffects::Receiver(), handler);

    Platform::CameraEffects::SlowTime(0.5f, 2.0f);
    Step(1, Dt);
    EXPECT_TRUE(handler->SlowMotionRunning());
    EXPECT_LT(Platform::Time::timeScale, 1.0f);
    for (int i = 0; i < Platform::Mathf::FloatToInt(4.0f / Dt) && handler->SlowMotionRunning(); ++i) Step(1, Dt);
    EXPECT_FALSE(handler->SlowMotionRunning()) << "it recovers on its own";
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);

    Platform::CameraEffects::SlowTime(0.5f, 2.0f);
    Platform::CameraEffects::ShakeCamera(1.0f, 10, 0.05f, 0.0f);
    Step(1, Dt);
    ASSERT_TRUE(handler->SlowMotionRunning());
    ExpectTheNextLoadReleasesTheLevel();
    EXPECT_EQ(Gameplay::Cameras::CameraEffectsHandler::Instance(), nullptr);
    EXPECT_EQ(Platform::CameraEffects::Receiver(), nullptr);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f) << "the slow motion cut short leaves the game at full speed";
    Platform::CameraEffects::ShakeCamera(1.0f, 1, 0.05f, 0.0f);
    Step(5, Dt);
    Platform::CameraEffects::Clear();
}

// The health bars of a level: each hero of the swamp wears its bar (its content names the bar type)
// under the game manager's parent for the scene, placed by the interface followers, until it dies.
TEST_F(LevelPlayTest, TheLevelsHeroesWearHealthBarsUnderTheGameManagersParentUntilTheyDie) {
    using Gameplay::UI::InGame::HealthBar::HealthBarController;
    using Gameplay::UI::InGame::HealthBar::HealthBarInstance;
    Corvane::Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::HealthBarsBundleName);
    ASSERT_NE(Corvane::Assets::CVAssetManager::HealthBarsBundle, nullptr);
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
    ASSERT_EQ(LevelPlayReport::Current().UnitsSpawned, 1);

    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    ASSERT_NE(manager, nullptr);
    Platform::GameObject* parent = manager->HealthBarsParent.Get();
    ASSERT_NE(parent, nullptr) << "the level scene gives the game manager its bars' parent";
    EXPECT_TRUE(HealthBarController::IsSetUp());
    EXPECT_TRUE(Gameplay::UI::InGame::UIFollowers::UIFollowerController::IsSetUp());
    // The hero's bar: a widget under the parent that follows it.
    auto heroBar = []() -> HealthBarInstance* {
        const auto* bars = HealthBarController::Instances();
        for (int i = 0; bars != nullptr && i < bars->Count; ++i) {
            HealthBarInstance* bar = (*bars)[i];
            const auto* alive = bar->AliveComponent;
            if (alive != nullptr && alive->Entity() != nullptr && bar->HealthBar.Get() != nullptr &&
                alive->HealthBar.HealthBarType == 2) {
                return bar;
            }
        }
        return nullptr;
    };
    HealthBarInstance* bar = heroBar();
    ASSERT_NE(bar, nullptr) << "the first hero has its bar";
    EXPECT_EQ(bar->HealthBar.Get()->GetGameObject()->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_NE(bar->FollowerInstance, nullptr) << "placed over the hero by the interface followers";

    // The boss fells the hero (the next one comes on its death): once its bar has faded, every hero
    // bar left is a living hero's, one each.
    for (int i = 0; i < Platform::Mathf::FloatToInt(20.0f / Dt) && LevelPlayReport::Current().UnitsKilled == 0; ++i) Step(1, Dt);
    ASSERT_EQ(LevelPlayReport::Current().UnitsKilled, 1);
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    int heroBars = 0;
    const auto* bars = HealthBarController::Instances();
    for (int i = 0; bars != nullptr && i < bars->Count; ++i) {
        const auto* alive = (*bars)[i]->AliveComponent;
        if (alive == nullptr || alive->HealthBar.HealthBarType != 2) continue;
        ++heroBars;
        EXPECT_GT(alive->Health.CurrentValue, 0.0f) << "a bar left on a dead hero";
    }
    EXPECT_EQ(heroBars, Gameplay::Unit::UnitRegister::EnemiesCurrentCount());

    ExpectTheNextLoadReleasesTheLevel();
    EXPECT_FALSE(HealthBarController::IsSetUp());
    EXPECT_FALSE(Gameplay::UI::InGame::UIFollowers::UIFollowerController::IsSetUp());
    EXPECT_EQ(manager->HealthBarsParent.Get(), nullptr) << "the scene's parent went with the scene";
    Corvane::Assets::HealthBarTemplates::Release();
    Corvane::Assets::CVAssetManager::HealthBarsBundle.reset();
}

TEST_F(LevelPlayTest, ALevelLeftWhileItsBossIsStillBeingBuiltReleasesEverythingAndBuildsNothing) {
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    // The scene's first frame sets the level up and asks for the boss's model; it is answered later.
    for (int i = 0; i < 3 && Units::Items::IModelAssetSource::Current == gameModels; ++i) Step(1, Dt);
    ASSERT_NE(Units::Items::IModelAssetSource::Current, gameModels) << "the level's own model source";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(10, Dt);
    EXPECT_EQ(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr);
    EXPECT_FALSE(Level::LevelServices::IsSetUp());
    EXPECT_FALSE(Game::LevelSceneLoader::HasLevelContent());
    EXPECT_FALSE(LevelPlayReport::Current().Started);
    EXPECT_EQ(Units::Items::IModelAssetSource::Current, gameModels) << "the level's request went with its source";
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
    Units::Items::IModelAssetSource* const before = Units::Items::IModelAssetSource::Current;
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
    // The model's root carries the animator (walking by default) and the transferer, so a copy placed
    // under its boss walks the boss itself.
    auto* animator = made->GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "Movement");
    EXPECT_NE(made->GetComponent<Gameplay::Unit::Movement::RootMotionTransferer>(), nullptr);

    models.RequestBundles({"boss/dragonwarrior/base"}, [&] { ++answered; });
    models.Uninstall();
    EXPECT_EQ(Units::Items::IModelAssetSource::Current, before) << "what it replaced is back";
    Platform::Engine::Step(0.02f);
    EXPECT_EQ(answered, 1) << "uninstalled with a request in flight";
    Platform::Engine::Reset();
}

// The whole level, fought by the auto-fighting boss at the runner's frame time: three waves of heroes
// fall and the level is won with the rewards of its objectives summed; the next load releases
// everything the level set up.
TEST_F(LevelPlayTest, WavesFoughtByTheAutoFightingBossEndInVictoryWithTheRewardsSummedAndTheNextLoadReleasesAll) {
    int ended = 0;
    auto onEnd = [&](bool) { ++ended; };
    LevelPlayReport::OnLevelEnded.Register(&onEnd);

    // Swamp 1: three heroes, one after the other; kill-all gives 300 gold and 120 experience, staying
    // alive 2 rubies; the optional 600 s survival is not reached.
    const LevelPlaySnapshot won = PlayToTheEnd(0);
    EXPECT_TRUE(won.Ended);
    EXPECT_TRUE(won.Victory);
    EXPECT_EQ(won.UnitsSpawned, 3);
    EXPECT_EQ(won.UnitsKilled, 3);
    EXPECT_EQ(won.Gold, 300);
    EXPECT_EQ(won.Experience, 120);
    EXPECT_EQ(won.Rubies, 2);
    EXPECT_LT(won.SimulatedSeconds, MaxLevelSeconds);
    EXPECT_TRUE(Level::GameplaySceneConfig::Success());
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayVictoryState);
    EXPECT_EQ(ended, 1);

    ExpectTheNextLoadReleasesTheLevel();
    EXPECT_EQ(typeid(Gameplay::Unit::BossSkills::IBossSkillServices::Current()), typeid(Gameplay::Unit::BossSkills::IBossSkillServices))
        << "the default boss skill services answer again";
    LevelPlayReport::OnLevelEnded.Unregister(&onEnd);
}

// The level object of the shipped level scene keeps the level's objectives: the condition manager the
// objectives report to is its own (none is made on the side), it sets them up once the level is in
// play, decides the level won with them, and goes with the level.
TEST_F(LevelPlayTest, TheLevelObjectsConditionManagerKeepsTheObjectivesAndGoesWithTheLevel) {
    using Gameplay::Level::LevelConditionManager;
    Level::LevelManager::CurrentLevel = &swamp.Levels.front();
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
    int frames = 0;
    for (; frames < budget && !(LevelConditionManager::HasInstance() && LevelConditionManager::Instance()->Initialized()); ++frames) {
        Step(1, RunnerDt);
    }
    ASSERT_TRUE(LevelConditionManager::HasInstance()) << "the objectives were set up";
    LevelConditionManager* manager = LevelConditionManager::Instance();
    EXPECT_EQ(manager->GetGameObject()->Name(), "Level");
    EXPECT_NE(manager->GetGameObject()->GetComponent<Level::GameplaySceneConfig>(), nullptr);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<LevelConditionManager>().size(), 1u);
    EXPECT_FALSE(manager->AllLevelConditions.empty());
    for (; frames < budget && !LevelPlayReport::Current().Ended; ++frames) Step(1, RunnerDt);
    EXPECT_TRUE(LevelPlayReport::Current().Victory);
    EXPECT_TRUE(manager->LevelFinished());
    EXPECT_TRUE(manager->LevelResult());
    ExpectTheNextLoadReleasesTheLevel();
    EXPECT_FALSE(LevelConditionManager::HasInstance()) << "the manager went with its level";
}

// The game's first level as shipped (the holder's locations), fought by the boss as the server stores
// it for a returning player (no experience, nothing learned): the boss comes with its class's basic
// attacks, does not bleed before anyone strikes it, is struck by heroes that walk up to it, and wins under the auto-fight in under a minute of
// game time. The skill catalogue is reloaded between the boss's reading and the level, as the game
// reloads its catalogues once the player is in.
TEST_F(LevelPlayTest, TheShippedFirstLevelIsWonByTheServersBossUnderTheAutoFight) {
    auto shipped = Platform::AssetLoader::Load<std::vector<Level::LocationAsset>>("holder", "Locations");
    ASSERT_TRUE(shipped) << shipped.Error;
    ASSERT_FALSE(shipped.Asset->empty());
    ASSERT_FALSE(shipped.Asset->front().Levels.empty());
    Level::Level first = shipped.Asset->front().Levels.front();
    ASSERT_EQ(first.Id, 1101);

    POCO::BossModel stored;
    stored.Id = 1;
    stored.Name = std::string("Smaug");
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    stored.UnitType = POCO::UnitTypeText::Format(type);
    handler->Player->Bosses = {Players::BossModelExtensionMethods::GetBossInformation(stored, true)};
    ASSERT_FALSE(handler->Player->Bosses.front()->BasicAttacks.empty()) << "the class's basic attacks";
    auto reloaded = Platform::AssetBundle::Open("scriptableobjects/essential")->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
    ASSERT_TRUE(reloaded);
    Util::Alias::Set<Units::SkillCollectionAsset>(reloaded.Asset);

    Level::LevelManager::CurrentLevel = &first;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    const int budget = Platform::Mathf::FloatToInt(60.0f / RunnerDt);
    int frames = 0;
    float healthBeforeTheHeroes = -1.0f;
    float maximumHealth = -1.0f;
    float lastHealth = -1.0f;
    for (; frames < budget && !LevelPlayReport::Current().Ended; ++frames) {
        Step(1, RunnerDt);
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        if (boss != nullptr) lastHealth = boss->AliveComponent.Health.CurrentValue;
        if (boss == nullptr || LevelPlayReport::Current().UnitsSpawned > 0) continue;
        healthBeforeTheHeroes = boss->AliveComponent.Health.CurrentValue;
        maximumHealth = boss->AliveComponent.Health.DefaultValue;
    }
    EXPECT_LT(frames, budget) << "the level did not end by itself within a minute";
    EXPECT_GT(maximumHealth, 0.0f);
    EXPECT_FLOAT_EQ(healthBeforeTheHeroes, maximumHealth) << "no health lost before any hero came in";
    EXPECT_LT(lastHealth, maximumHealth) << "the heroes walk up and strike back";
    EXPECT_GT(lastHealth, 0.0f);
    Step(Platform::Mathf::FloatToInt(2.0f / RunnerDt), RunnerDt);
    const LevelPlaySnapshot won = LevelPlayReport::Current();
    EXPECT_EQ(won.LevelId, 1101);
    EXPECT_TRUE(won.Ended);
    EXPECT_TRUE(won.Victory);
    EXPECT_EQ(won.UnitsSpawned, 3);
    EXPECT_EQ(won.UnitsKilled, 3);
    EXPECT_EQ(won.Gold, 300);
    EXPECT_EQ(won.Experience, 120);
    EXPECT_EQ(won.Rubies, 2);
    EXPECT_LT(won.SimulatedSeconds, 60.0);
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayVictoryState);
}

// Swamp 2 sends a champion the boss cannot outlast: it walks up, turns to the boss and strikes it
// down; staying alive fails, the level ends lost with no reward and the failure substate opens; the
// next load releases everything.
TEST_F(LevelPlayTest, AStrongerWaveKillsTheBossAndTheLevelIsLostAndTheNextLoadReleasesAll) {
    int lost = 0;
    auto onEnd = [&](bool victory) { lost += victory ? 0 : 1; };
    LevelPlayReport::OnLevelEnded.Register(&onEnd);
    const LevelPlaySnapshot failed = PlayToTheEnd(1);
    EXPECT_EQ(failed.LevelId, 1102);
    EXPECT_TRUE(failed.Ended);
    EXPECT_FALSE(failed.Victory);
    EXPECT_EQ(failed.UnitsSpawned, 1) << "the first champion";
    EXPECT_EQ(failed.UnitsKilled, 0);
    EXPECT_EQ(failed.Gold, 0);
    EXPECT_EQ(failed.Experience, 0);
    EXPECT_LT(failed.SimulatedSeconds, 60.0);
    EXPECT_FALSE(Level::GameplaySceneConfig::Success());
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayFailureState);
    EXPECT_EQ(lost, 1);

    ExpectTheNextLoadReleasesTheLevel();
    LevelPlayReport::OnLevelEnded.Unregister(&onEnd);
}

using TestSupport::HeldSkillClips;

TEST(HeadlessBossSkillServicesTest, ASkillBakesFromItsBossesAnimationBundleOnTheJobManagerItsSettingsHoldingTheBake) {
    Platform::Engine::Reset();
    Platform::LogSink::Clear();
    HeldSkillClips clips;
    Gameplay::Unit::Skills::ISkillClipSource* const installed = Gameplay::Unit::Skills::ISkillClipSource::Current;
    Gameplay::Unit::Skills::ISkillClipSource::Current = &clips;
    auto* host = Platform::GameObject::Create("Boss");
    auto* boss = host->AddComponent<Gameplay::Unit::Bosses::Boss>();
    boss->UnitComponent.BossType.Race = Gameplay::Unit::Bosses::BossRace::Dragon;
    boss->UnitComponent.BossType.Class = Gameplay::Unit::Bosses::BossClass::Warrior;
    boss->UnitComponent.BossType.Spec = Gameplay::Unit::Bosses::BossSpec::SpecOne;
    Game::HeadlessBossSkillServices services;

    Gameplay::Unit::BossSkills::BasicBossSkillSettings attack;
    attack.HasAnimation = true;
    attack.AnimationName = "Attack";
    Gameplay::Unit::BossSkills::BasicBossSkillSettings generic;
    generic.HasAnimation = true;
    generic.IsGenericAnimation = true;
    generic.AnimationName = "Skill";
    ASSERT_TRUE(services.BakeSkillSettings(attack, *boss));
    ASSERT_TRUE(services.BakeSkillSettings(generic, *boss));
    ASSERT_EQ(clips.Asks.size(), 2u);
    EXPECT_EQ(clips.Asks[0].Bundle, "boss/dragonwarrior/ingame");
    EXPECT_EQ(clips.Asks[0].Asset, "Dragon-Warrior-2H@Attack");
    EXPECT_EQ(clips.Asks[1].Bundle, "boss/dragonwarrior/ingame");
    EXPECT_EQ(clips.Asks[1].Asset, "Dragon-Warrior@Skill");
    Platform::Engine::Step(1.0f / 60.0f);
    EXPECT_TRUE(attack.BakeTask.IsRunning()) << "the clip is still on its way";
    EXPECT_EQ(attack.Animation.Events, nullptr);

    clips.Asks[0].OnLoaded(std::make_shared<const Platform::AnimationClip>(
        Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}, {"OnCanMove", 0.9f}}}));
    Platform::Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(attack.BakeTask.IsRunning());
    EXPECT_TRUE(generic.BakeTask.IsRunning()) << "the generic clip has not arrived";
    ASSERT_NE(attack.Animation.Events, nullptr);
    const auto& events = *attack.Animation.Events;
    ASSERT_EQ(events.size(), 3u) << "the start event, then the clip's two";
    EXPECT_EQ(events[0].EventName, "OnStartAnimation");
    EXPECT_EQ(events[1].EventName, "OnSkillApply");
    EXPECT_FLOAT_EQ(events[1].AnimationTime, 0.4f);
    EXPECT_EQ(events[2].EventName, "OnCanMove");
    EXPECT_EQ(attack.Animation.AnimationName, "Attack");
    EXPECT_FLOAT_EQ(attack.Animation.ClipDuration, 1.0f);

    // One line per animation bundle and level (this boss owns none of these skills, so nothing holds
    // it back; the level's own boss waits for its skills, SkillBakesInTheLevelTest); the next level
    // logs its own.
    const auto bakedLines = [] {
        int lines = 0;
        for (const auto& entry : Platform::LogSink::Entries())
            lines += entry.Message == "Boss skills: Dragon-Warrior baked its skills from the clips of boss/dragonwarrior/ingame" ? 1 : 0;
        return lines;
    };
    Platform::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(bakedLines(), 1);
    services.ClearTemplates();
    Gameplay::Unit::BossSkills::BasicBossSkillSettings nextLevel = attack;
    ASSERT_TRUE(services.BakeSkillSettings(nextLevel, *boss));
    Platform::Engine::Step(1.0f / 60.0f);
    Platform::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(bakedLines(), 2);
    Gameplay::Unit::Skills::ISkillClipSource::Current = installed;

    // Services of the game's own are left in place.
    Game::HeadlessBossSkillServices other;
    other.Install();
    services.Install();
    EXPECT_EQ(&Gameplay::Unit::BossSkills::IBossSkillServices::Current(), &other);
    services.Uninstall();
    EXPECT_EQ(&Gameplay::Unit::BossSkills::IBossSkillServices::Current(), &other);
    other.Uninstall();
    EXPECT_EQ(typeid(Gameplay::Unit::BossSkills::IBossSkillServices::Current()), typeid(Gameplay::Unit::BossSkills::IBossSkillServices));
    Platform::Engine::Reset();
}

// An Archer in the content level: its skills show through the level's one boss skill service, from
// the boss content's templates. The standing volley, tapped, raises its own copy of the race's weapon
// model on the boss and plays its loop effect from it; the bomb dash, tapped, lays bombs pooled with
// their trigger and blast effects. The next load releases all of it, with bombs still out.
TEST_F(LevelPlayTest, AnArchersWeaponCopyLoopEffectAndBombsShowInAContentLevelAndGoWithIt) {
    using Gameplay::Pool::Scene::ScenePool;
    using Gameplay::Unit::Controllers::BossController;
    Units::Items::BossInformation& archer = *handler->Player->Bosses.front();
    archer.UnitType.Class = Units::UnitClassNew::Archer;
    archer.InitializeBoss();
    const std::vector<int> second{302};
    archer.SetUnlockedActiveSkills(&second, false);
    archer.EquippedActiveSkills.assign(archer.UnlockedActiveSkills.begin(), archer.UnlockedActiveSkills.end());

    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
    Gameplay::Unit::Bosses::Boss* boss = BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    auto skillOf = [&](int activeSkillId) -> Gameplay::Unit::Skills::IBossSkillComponent* {
        for (auto& skill : boss->OwnedSkills) {
            if (skill->GetDefinition()->ActiveSkillId == activeSkillId) return skill.get();
        }
        return nullptr;
    };
    auto* volley = skillOf(301);
    auto* dash = skillOf(302);
    ASSERT_TRUE(volley != nullptr && dash != nullptr);
    auto* effects = ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
    auto* bombs = ScenePool::Pools<Gameplay::Placeables::Bomb>();
    const int loopsBaked = FreeOf(effects, 7619);
    const int bombsBaked = FreeOf(bombs, 7620);
    EXPECT_EQ(loopsBaked, 1) << "the volley's loop effect is pooled with the level";
    EXPECT_GT(bombsBaked, 0) << "the dash's bombs are pooled with the level";
    EXPECT_GE(FreeOf(effects, 7621), 1) << "with their trigger effect";
    EXPECT_GE(FreeOf(effects, 7622), 1) << "and their blast effect";

    ASSERT_TRUE(BossController::SkillButtonClicked(*volley));
    bool weaponOnTheBoss = false;
    bool loopPlayed = false;
    for (int i = 0; i < Platform::Mathf::FloatToInt(2.0f / Dt) && !(weaponOnTheBoss && loopPlayed); ++i) {
        Step(1, Dt);
        if (Platform::GameObject* weapon = Platform::GameObject::Find("ArcherBow(Clone)")) {
            // In the boss's right hand, which its dressed model carries.
            const Platform::Transform* hand = weapon->GetTransform().Parent();
            weaponOnTheBoss = weaponOnTheBoss || (hand != nullptr && hand->GetGameObject()->Name() == "RightHandDummy" && hand->IsChildOf(boss->GetTransform()));
        }
        loopPlayed = loopPlayed || FreeOf(effects, 7619) < loopsBaked;
    }
    EXPECT_TRUE(weaponOnTheBoss) << "the volley's weapon copy is raised on the boss";
    EXPECT_TRUE(loopPlayed) << "its loop effect plays from the copy";
    Step(Platform::Mathf::FloatToInt(4.0f / Dt), Dt);

    // The dash is aimed by a floor tap ahead of the boss.
    ASSERT_TRUE(BossController::SkillButtonClicked(*dash));
    Step(1, Dt);
    const Platform::Vector3 ahead = boss->GetTransform()->Position() + Platform::Vector3(0.0f, 0.0f, 6.0f);
    Gameplay::Unit::Bosses::IBossControllerServices::Current().OnFloorTapped().Call(ahead);
    bool bombLaid = false;
    for (int i = 0; i < Platform::Mathf::FloatToInt(2.0f / Dt) && !bombLaid; ++i) {
        Step(1, Dt);
        bombLaid = FreeOf(bombs, 7620) < bombsBaked;
    }
    EXPECT_TRUE(bombLaid) << "the dash lays a bomb";

    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    EXPECT_FALSE(Game::LevelSceneLoader::HasLevelContent());
    EXPECT_EQ(ScenePool::Pools<Gameplay::Placeables::Bomb>(), nullptr);
    EXPECT_EQ(Platform::GameObject::Find("ArcherBow(Clone)"), nullptr);
    EXPECT_EQ(typeid(Gameplay::Unit::BossSkills::IBossSkillServices::Current()), typeid(Gameplay::Unit::BossSkills::IBossSkillServices));
}

// The Archer's basic shot in the content level: its arrow is pooled from the boss content's template
// with its hit effect, flies from the boss under the auto-fight, lands (back in its pool, its hit
// effect played) and the heroes fall to the shots.
TEST_F(LevelPlayTest, AnArchersBasicShotInAContentLevelFliesFromItsPooledTemplateAndLands) {
    using Gameplay::Pool::Scene::ScenePool;
    Units::Items::BossInformation& archer = *handler->Player->Bosses.front();
    archer.UnitType.Class = Units::UnitClassNew::Archer;
    archer.InitializeBoss();

    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
    ASSERT_NE(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr);
    auto* arrows = ScenePool::Pools<Gameplay::Level::LineProjectile>();
    auto* effects = ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
    const int arrowsBaked = FreeOf(arrows, 7610);
    const int hitsBaked = FreeOf(effects, 7609);
    ASSERT_GT(arrowsBaked, 0) << "the basic shot's arrows are pooled with the level";
    EXPECT_GE(hitsBaked, 1) << "with their hit effect";

    bool flew = false;
    bool landed = false;
    bool hitShown = false;
    for (int i = 0; i < Platform::Mathf::FloatToInt(30.0f / Dt) && !(landed && LevelPlayReport::Current().UnitsKilled > 0); ++i) {
        Step(1, Dt);
        const int free = FreeOf(arrows, 7610);
        if (free < arrowsBaked) flew = true;
        if (flew && free == arrowsBaked) landed = true;
        hitShown = hitShown || FreeOf(effects, 7609) < hitsBaked;
    }
    EXPECT_TRUE(flew) << "an arrow left its pool";
    EXPECT_TRUE(landed) << "and went back to it at its flight's end";
    EXPECT_TRUE(hitShown) << "where it ended, its hit effect played";
    EXPECT_GT(LevelPlayReport::Current().UnitsKilled, 0) << "the shots hurt the heroes";

    ExpectTheNextLoadReleasesTheLevel();
    EXPECT_EQ(ScenePool::Pools<Gameplay::Level::LineProjectile>(), nullptr);
    EXPECT_EQ(Gameplay::Level::ProjectileController::LineCount(), 0);
}

// The Explosion Barrels' cannons fire a ball every half second and each flies the cannon's whole
// range (16 at 14 a second): each cannon bakes the three balls it has in the air at once, so every
// shot flies a pooled ball and the balls' pool never grows in the fight.
TEST_F(LevelPlayTest, TheBarrelsCannonsFireEveryBallFromTheBallsTheirBakesMade) {
    using Gameplay::Pool::Scene::ScenePool;
    constexpr int Ball = 5402;
    Level::Level* barrels = nullptr;
    for (auto& level : swamp.Levels) {
        if (level.Id == 1108) barrels = &level;
    }
    ASSERT_NE(barrels, nullptr);
    Level::LevelManager::CurrentLevel = barrels;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    Step(1, RunnerDt);
    auto* lines = ScenePool::Pools<Gameplay::Level::LineProjectile>();
    auto* balls = lines != nullptr ? lines->Item(Ball, nullptr) : nullptr;
    ASSERT_NE(balls, nullptr) << "the cannons' balls are pooled with the level";
    EXPECT_EQ(balls->Capacity, 3 * 3) << "three cannons, three balls each";
    for (int frame = 0; frame < 5 && balls->InstantiatedCount() < balls->Capacity; ++frame) Step(1, RunnerDt);
    const int made = balls->InstantiatedCount();
    ASSERT_EQ(made, balls->Capacity) << "the baked balls are made as the level starts";
    int mostInTheAir = 0;
    int mostFlying = 0;
    const int budget = Platform::Mathf::FloatToInt(MaxLevelSeconds / RunnerDt);
    for (int frame = 0; frame < budget && !LevelPlayReport::Current().Ended; ++frame) {
        Step(1, RunnerDt);
        mostInTheAir = std::max(mostInTheAir, balls->InstantiatedCount() - FreeOf(lines, Ball));
        mostFlying = std::max(mostFlying, Gameplay::Level::ProjectileController::LineCount());
        if (balls->InstantiatedCount() != made) break;
    }
    EXPECT_GT(mostInTheAir, 3) << "more than one ball of a cannon was in the air at once";
    EXPECT_EQ(balls->InstantiatedCount(), made) << "the balls' pool never grew";
    EXPECT_GE(mostFlying, mostInTheAir) << "every ball out of the pool flew";
    EXPECT_FALSE(Platform::LogSink::Contains("has no instance to hand out")) << "no shot found the pool empty";
    ExpectTheNextLoadReleasesTheLevel();
}

// The Warrior's swing effect has no child effect to end it: each finished swing goes back to its pool,
// so a long fight (heroes kept standing for half a minute) takes every swing from the copies the pool
// was made with and never grows it.
TEST_F(LevelPlayTest, TheWarriorsSwingEffectGoesBackToItsPoolAfterEachSwingThroughALongFight) {
    using Gameplay::Pool::Scene::ScenePool;
    constexpr int Swing = 4101;
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
    ASSERT_EQ(LevelPlayReport::Current().UnitsSpawned, 1);
    auto* effects = ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
    auto* swings = effects != nullptr ? effects->Item(Swing, nullptr) : nullptr;
    ASSERT_NE(swings, nullptr) << "the Warrior's swing is pooled with the level";
    const int made = swings->InstantiatedCount();
    ASSERT_GT(made, 0);

    // Every hero in play is given more health than a swing takes each frame, so the boss swings on and on.
    auto healHeroes = [] {
        using Gameplay::Unit::Components::AliveEntityComponent;
        for (auto* entity : Platform::Object::FindObjectsOfType<Gameplay::Unit::Entity>()) {
            if (entity->Kind == Gameplay::Unit::EntityKind::Boss || !entity->GetGameObject()->ActiveInHierarchy()) continue;
            auto* alive = entity->GetEntityComponent<AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
            if (alive != nullptr) alive->Health.CurrentValue = 1.0e6f;
        }
    };
    int swingsTaken = 0;
    int lastFree = FreeOf(effects, Swing);
    for (int i = 0; i < Platform::Mathf::FloatToInt(30.0f / Dt); ++i) {
        healHeroes();
        Step(1, Dt);
        const int free = FreeOf(effects, Swing);
        if (free < lastFree) swingsTaken += lastFree - free;
        lastFree = free;
        EXPECT_EQ(swings->InstantiatedCount(), made) << "the swing pool grew after " << swingsTaken << " swings";
        if (swings->InstantiatedCount() != made) break;
    }
    EXPECT_GT(swingsTaken, 3 * made) << "the fight swings far more often than the pool has copies";
    EXPECT_EQ(LevelPlayReport::Current().UnitsKilled, 0) << "the heroes were kept standing";
    ExpectTheNextLoadReleasesTheLevel();
}

// A scene pool grows when it runs dry; at low quality, the one the boot sets for every player, the
// shipped swamp levels bake enough that their units come from the copies made at set-up (a dead hero
// is still out of its pool when the next one comes in), so no unit pool grows while a level plays.
TEST_F(LevelPlayTest, TheSwampLevelsUnitPoolsCoverTheirWavesAtLowQualityWithoutGrowing) {
    using Gameplay::Pool::Scene::ScenePool;
    const auto quality = Global::GraphicsQuality;
    Global::GraphicsQuality = Gameplay::Gfx::GraphicsQuality::Low;
    // The levels draw from the game's one random stream, which the tests before this one in the
    // process have moved on by as many draws as they made: the outpost's boss lands where the stream
    // says and, on some landings, walks its waypoints out of the auto-fighting boss's reach for the
    // whole time allowed. The stream starts from a fixed seed, so the pools are checked on one known
    // course whatever ran before (the engine's own stream likewise), each level from the seed, so that
    // one level's draws (the champions' names of the second) leave the next one's course as it is.
    const struct {
        int index;
        int levelId;
        int unitId;
    } rows[] = {{0, 1101, 5101}, {1, 1102, 0}, {2, 1103, 0}, {3, 1104, 5101}};
    for (const auto& row : rows) {
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(1);
        Platform::Random::Engine().SetSeed(1);
        Level::LevelManager::CurrentLevel = &swamp.Levels[static_cast<std::size_t>(row.index)];
        ASSERT_EQ(swamp.Levels[static_cast<std::size_t>(row.index)].Id, row.levelId);
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        Step(1, RunnerDt);
        auto* units = ScenePool::Pools<Gameplay::Unit::Entity>();
        ASSERT_NE(units, nullptr) << row.levelId;
        // Every unit pool's capacity as the level set it up.
        auto capacities = [&] {
            std::vector<std::pair<const void*, int>> now;
            for (auto* pool : units->UnderlayingArray()) {
                if (pool != nullptr) now.emplace_back(pool, pool->Capacity);
            }
            return now;
        };
        const auto made = capacities();
        ASSERT_FALSE(made.empty()) << row.levelId;
        if (row.unitId != 0) {
            auto* heroes = units->Item(row.unitId, nullptr);
            ASSERT_NE(heroes, nullptr) << row.levelId;
            EXPECT_GE(heroes->Capacity, 3) << row.levelId << ": room for its three heroes";
        }
        const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
        for (int frame = 0; frame < budget && !LevelPlayReport::Current().Ended; ++frame) {
            Step(1, RunnerDt);
            ASSERT_EQ(capacities(), made) << row.levelId << ": a unit pool grew at frame " << frame;
        }
        EXPECT_TRUE(LevelPlayReport::Current().Ended) << row.levelId;
        ExpectTheNextLoadReleasesTheLevel();
    }
    Global::GraphicsQuality = quality;
}

}  // namespace
