#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/spawn/IDifficultyWarning.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/CutsceneManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/AllocationCounter.h"
#include "support/GameFixture.h"
#include "support/ContentBundles.h"
#include "ui/CVUIState.h"
#include "ui/WarningHandler.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/combat/Teams.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
using Game::LevelPlayReport;

constexpr const char* CutsceneKey = "SwampHeroIntro";

// Levels played in the game's own level scene on the services the composition root installs: the
// spawn points' cutscenes, the difficulty ramp's warning on the warning line and the boss's revive.
class LevelFlowSeamsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(TestSupport::StartTheBundleSystemOverContent());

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
        ASSERT_EQ(swamp.Levels.size(), 12u) << "the campaign's first level, the stronger second one, the outpost, the ambush, the evil boss's throne, the pitch, the moles, the barrels and the rings, then Freedom Bringer's and Gladiator's, then the traps";
        // The shipped ambush: a cutscene its heroes' spawn points play once (its first two waves name
        // the same cutscene) and a difficulty ramp from level 1 to 3 over ten seconds that warns of
        // each rise (level 2 after 2.5 seconds, level 3 after 7.5).
        flow = swamp.Levels[3];
        ASSERT_EQ(flow.SpawnersHolderName, "SpawnerAmbush");

        auto table = std::make_shared<Localization::LocalizationManager>();
        table->Data = {{"WarningDifficultyChanged", "The heroes grow stronger: level {0}"}};
        Localization::LocalizationUtil::Main = table;

        Platform::PlayerPrefs::DeleteKey(CutsceneKey);
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
        auto* managerObject = Platform::GameObject::Create("GameManager");
        Platform::Object::DontDestroyOnLoad(managerObject);
        manager = managerObject->AddComponent<App::GameManager>();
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
        Game::LevelScene::Register();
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
        Platform::PlayerPrefs::DeleteKey(CutsceneKey);
        Localization::LocalizationUtil::Main.reset();
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        Corvane::Assets::AssetBundleUtil::Release();
        GameFixture::TearDown();
    }

    void Enter(Level::Level& level) {
        Level::LevelManager::CurrentLevel = &level;
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    }
    // Steps at the runner's frame time until `done` holds or the seconds of game time have passed.
    template <class Done>
    bool StepUntil(float seconds, Done done) {
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) {
            if (done()) return true;
            Step(1, Dt);
        }
        return done();
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds / Dt), Dt); }
    // The warning line of the game's interface, as the runner builds it (kept across scenes unless
    // `inTheLevel`, where it goes with the level's scene).
    UI::WarningHandler* MakeWarningLine(bool inTheLevel) {
        auto* line = Platform::GameObject::Create("WarningLine");
        if (!inTheLevel) Platform::Object::DontDestroyOnLoad(line);
        auto* warnings = line->AddComponent<UI::WarningHandler>();
        auto* label = Platform::GameObject::Create("Label");
        label->GetTransform().SetParent(&line->GetTransform(), false);
        warnings->BottomLabel = label->AddComponent<Platform::UI::Label>();
        return warnings;
    }
    static Platform::CutsceneSequence* HeroIntro() {
        auto* handler = Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
        if (handler == nullptr || handler->Cutscenes.empty()) return nullptr;
        return handler->Cutscenes.front().Sequence.Get();
    }
    static UI::CVUIPanelType CurrentState() {
        const UI::CVUIState* state = UI::CVUIState::CurrentState();
        return state != nullptr ? state->Type : UI::CVUIPanelType::None;
    }
    // Kills every living hero at once, through its health, as a blow would.
    static int KillTheHeroes() {
        int killed = 0;
        if (!Gameplay::Unit::UnitRegister::IsSetup()) return 0;
        std::vector<Gameplay::Unit::IEntity*> heroes;
        Gameplay::Unit::UnitRegister::Entities().ExecuteOnAll([&](Gameplay::Unit::Components::IUnitComponent* unit) {
            Gameplay::Unit::IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
            if (entity == nullptr || unit->GetTeam() == Gameplay::Unit::Teams::PlayerTeam) return;
            heroes.push_back(entity);
        });
        using Gameplay::Unit::AttributeType;
        using Gameplay::Unit::AttributeUtil;
        for (Gameplay::Unit::IEntity* hero : heroes) {
            auto* attributes = hero->GetEntityComponent<Gameplay::Unit::Components::AttributeComponent>(
                Gameplay::Unit::EntityComponentIds::AttributeComponent);
            if (attributes == nullptr) continue;
            const float health = AttributeUtil::GetAttributeCurrentValue(*attributes, AttributeType::Health);
            if (health <= 0.0f) continue;
            hero->AddFlag(Gameplay::Unit::EntityContraint::CanDie);
            AttributeUtil::AddAttributeCurrentValue(*attributes, AttributeType::Health, -health);
            ++killed;
        }
        return killed;
    }
    static bool BossPaused() {
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        return boss != nullptr && Gameplay::Unit::StatusUtil::HasStatus(boss->StatusComponent, Gameplay::Unit::EntityStatus::Paused);
    }
    // The registered heroes that are paused.
    static int PausedHeroes() {
        int paused = 0;
        if (!Gameplay::Unit::UnitRegister::IsSetup()) return 0;
        Gameplay::Unit::UnitRegister::Entities().ExecuteOnAll([&](Gameplay::Unit::Components::IUnitComponent* unit) {
            Gameplay::Unit::IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
            if (entity == nullptr || unit->GetTeam() == Gameplay::Unit::Teams::PlayerTeam) return;
            auto* status = entity->GetEntityComponent<Gameplay::Unit::Components::StatusComponent>(
                Gameplay::Unit::EntityComponentIds::StatusComponent);
            if (status != nullptr && Gameplay::Unit::StatusUtil::HasStatus(*status, Gameplay::Unit::EntityStatus::Paused)) ++paused;
        });
        return paused;
    }

    static constexpr float Dt = 0.016666668f;
    Level::LocationAsset swamp;
    Level::Level flow;
    App::GameManager* manager = nullptr;
    Players::PlayerHandler* handler = nullptr;
};

// The first hero's spawn plays the level's cutscene and stores its name; the second wave names the
// same cutscene and plays none; a later play of the level plays none either.
TEST_F(LevelFlowSeamsTest, ASpawnPointsCutscenePlaysOnceOnTheFirstSpawnAndNeverAgain) {
    Enter(flow);
    ASSERT_TRUE(StepUntil(5.0f, [] { return LevelPlayReport::Current().UnitsSpawned >= 1; }));
    Platform::CutsceneSequence* intro = HeroIntro();
    ASSERT_NE(intro, nullptr) << "the level's cutscene handler holds its sequence";
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(CutsceneKey, 0), 1) << "its name is stored before it plays";
    ASSERT_NE(Gameplay::Cutscenes::CutsceneManager::Actor(), nullptr) << "the hero is the cutscene's actor";
    // Everyone is paused at once; the cutscene plays once the interface has switched to its empty substate.
    EXPECT_EQ(PausedHeroes(), 1);
    EXPECT_TRUE(BossPaused());
    ASSERT_TRUE(StepUntil(1.0f, [intro] { return intro->IsPlaying(); })) << "the first hero's spawn plays the cutscene";
    EXPECT_EQ(intro->Plays(), 1);
    EXPECT_TRUE(intro->GetGameObject()->ActiveSelf());
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayEmptyState);
    EXPECT_EQ(PausedHeroes(), 1);
    EXPECT_TRUE(BossPaused());

    // Two seconds later it is over: the hero is no longer held, play goes on.
    Seconds(2.5f);
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_FALSE(intro->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Gameplay::Cutscenes::CutsceneManager::Actor(), nullptr);
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayDefaultState);
    EXPECT_EQ(PausedHeroes(), 0);
    EXPECT_FALSE(BossPaused());

    // The second wave comes on the first hero's death: same cutscene, already played.
    ASSERT_TRUE(StepUntil(30.0f, [] { return LevelPlayReport::Current().UnitsSpawned >= 2; }));
    Seconds(0.5f);
    EXPECT_EQ(intro->Plays(), 1) << "the second spawn plays none";
    EXPECT_FALSE(intro->IsPlaying());

    // The level again: the stored name keeps the cutscene from ever playing on this device.
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    LevelPlayReport::Reset();
    Enter(flow);
    ASSERT_TRUE(StepUntil(5.0f, [] { return LevelPlayReport::Current().UnitsSpawned >= 1; }));
    Seconds(0.5f);
    ASSERT_NE(HeroIntro(), nullptr);
    EXPECT_EQ(HeroIntro()->Plays(), 0);
}

// The level goes while its hero's cutscene waits for the interface's switch, then (on a device that
// has not seen it) while it plays and the hero is still walked back to its spawn point: the cutscene,
// the hero, the switch and the walk go with it and nothing of them is reached afterwards.
TEST_F(LevelFlowSeamsTest, ALevelReleasedWhileASpawnCutscenePlaysLeavesNothingToReach) {
    Enter(flow);
    ASSERT_TRUE(StepUntil(5.0f, [] { return LevelPlayReport::Current().UnitsSpawned >= 1; }));
    ASSERT_NE(HeroIntro(), nullptr);
    ASSERT_FALSE(HeroIntro()->IsPlaying()) << "waiting for the empty substate";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Seconds(4.0f);
    EXPECT_EQ(Gameplay::Cutscenes::CutsceneManager::Actor(), nullptr);
    EXPECT_EQ(UI::CVUIState::CurrentState(), nullptr);

    Platform::PlayerPrefs::DeleteKey(CutsceneKey);
    LevelPlayReport::Reset();
    Enter(flow);
    ASSERT_TRUE(StepUntil(5.0f, [] { return LevelPlayReport::Current().UnitsSpawned >= 1; }));
    ASSERT_NE(HeroIntro(), nullptr);
    ASSERT_TRUE(StepUntil(1.0f, [] { return HeroIntro()->IsPlaying(); }));
    ASSERT_NE(Gameplay::Cutscenes::CutsceneManager::Actor(), nullptr);

    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    // Past the cutscene's end and the walk back's three seconds.
    Seconds(4.0f);
    EXPECT_EQ(Gameplay::Cutscenes::CutsceneManager::Actor(), nullptr);
    EXPECT_EQ(Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>(), nullptr);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(CutsceneKey, 0), 1) << "the cutscene counts as played";
}

// The ramp rises from 1 to 2 to 3 over ten seconds: each rise shows its text on the warning line for
// three seconds; steps that do not raise the level show nothing.
TEST_F(LevelFlowSeamsTest, TheDifficultyRampsRisesShowTheirWarningOnTheWarningLineForThreeSeconds) {
    UI::WarningHandler* line = MakeWarningLine(false);
    Enter(flow);
    std::vector<std::string> shown;
    float lastShownAt = -1.0f;
    float hiddenAt = -1.0f;
    float now = 0.0f;
    for (int i = 0; i < Platform::Mathf::FloatToInt(14.0f / Dt); ++i) {
        Step(1, Dt);
        now += Dt;
        const std::string& text = line->CurrentText();
        if (!text.empty() && (shown.empty() || shown.back() != text)) {
            shown.push_back(text);
            lastShownAt = now;
            hiddenAt = -1.0f;
        }
        if (text.empty() && lastShownAt >= 0.0f && hiddenAt < 0.0f) hiddenAt = now;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"The heroes grow stronger: level 2", "The heroes grow stronger: level 3"}));
    EXPECT_EQ(line->BottomLabel->Text(), "The heroes grow stronger: level 3");
    ASSERT_GE(hiddenAt, 0.0f) << "the last warning goes";
    EXPECT_NEAR(hiddenAt - lastShownAt, 3.0f, 0.1f);
    EXPECT_EQ(Gameplay::Level::UnitLevelController::TargetLevelToSpawn(), 3);
}

// The ramp's rises come mid-fight: once the first has shown, a warning through the seam the game
// installs (here of a level whose number is longer than the first's) allocates nothing, the line's
// countdown included.
TEST_F(LevelFlowSeamsTest, ARampsWarningAfterTheFirstAllocatesNothing) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "no allocation hooks in this build";
    UI::WarningHandler* line = MakeWarningLine(false);
    Enter(flow);
    ASSERT_TRUE(StepUntil(6.0f, [line] { return !line->CurrentText().empty(); }));
    ASSERT_EQ(line->CurrentText(), "The heroes grow stronger: level 2");
    ASSERT_NE(Gameplay::Level::IDifficultyWarning::Current, nullptr);
    std::size_t allocations = 0;
    {
        TestSupport::AllocationCounter counter;
        Gameplay::Level::IDifficultyWarning::Current->ShowWarning("WarningDifficultyChanged", 10, 3.0f);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(line->CurrentText(), "The heroes grow stronger: level 10");
    EXPECT_EQ(line->BottomLabel->Text(), "The heroes grow stronger: level 10");
    Seconds(3.5f);
    EXPECT_EQ(line->CurrentText(), "") << "counted and gone after its three seconds";
}

// The level goes while a warning is on a warning line of its own scene: the line and its countdown go
// with the scene, and the ramp, released with the level, warns no more.
TEST_F(LevelFlowSeamsTest, ALevelReleasedWhileItsWarningIsShownLeavesNothingToReach) {
    Enter(flow);
    Step(1, Dt);
    UI::WarningHandler* line = MakeWarningLine(true);
    ASSERT_TRUE(StepUntil(6.0f, [line] { return !line->CurrentText().empty(); }));

    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    EXPECT_EQ(UI::WarningHandler::Instance(), nullptr) << "the line went with the level's scene";
    EXPECT_FALSE(Gameplay::Level::UnitLevelController::IsRamping());
    Seconds(8.0f);
    // A warning line that comes later shows nothing of the released level.
    UI::WarningHandler* later = MakeWarningLine(false);
    Seconds(4.0f);
    EXPECT_EQ(later->CurrentText(), "");
}

// Swamp 2's champion fells the boss and the level is lost; the boss's revive reopens the level
// (the play substate, the heroes no longer paused) and, its heroes felled, the level is won: its
// victory substate opens. A level could end once only, so a revived one could never end.
TEST_F(LevelFlowSeamsTest, ALostLevelIsRevivedAndCanThenBeWon) {
    int wins = 0;
    int losses = 0;
    auto onComplete = [&](bool won) { (won ? wins : losses) += 1; };
    manager->onLevelComplete.Register(&onComplete);
    Enter(swamp.Levels[1]);
    ASSERT_TRUE(StepUntil(60.0f, [] { return LevelPlayReport::Current().Ended; })) << "the champion fells the boss";
    Seconds(2.0f);
    ASSERT_EQ(losses, 1);
    ASSERT_EQ(CurrentState(), UI::CVUIPanelType::GameplayFailureState);
    ASSERT_GT(PausedHeroes(), 0) << "the end stops and pauses the heroes";

    manager->Revive();
    Step(1, Dt);
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayDefaultState);
    EXPECT_EQ(manager->State, App::GameState::Playing);
    EXPECT_FALSE(Level::GameplaySceneConfig::IsFinished());
    EXPECT_EQ(PausedHeroes(), 0) << "the heroes play on";

    // The three waves, felled one after the other.
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(StepUntil(5.0f, [] { return KillTheHeroes() > 0; })) << "wave " << wave + 1;
        Seconds(0.2f);
    }
    ASSERT_TRUE(StepUntil(5.0f, [&] { return wins > 0; })) << "the revived level ends";
    Seconds(2.0f);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(Level::GameplaySceneConfig::Success());
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayVictoryState);
    manager->onLevelComplete.Unregister(&onComplete);
}

// A revive in the wait between the level's end and its result (the failure substate not yet open):
// the dropped result never opens over the revived level.
TEST_F(LevelFlowSeamsTest, ARevivalBeforeTheFailureOpensDropsThatFailure) {
    Enter(swamp.Levels[1]);
    ASSERT_TRUE(StepUntil(60.0f, [] { return LevelPlayReport::Current().Ended; }));
    ASSERT_EQ(CurrentState(), UI::CVUIPanelType::GameplayDefaultState) << "the failure waits a second";
    manager->Revive();
    Seconds(3.0f);
    EXPECT_EQ(CurrentState(), UI::CVUIPanelType::GameplayDefaultState);
    EXPECT_FALSE(Level::GameplaySceneConfig::IsFinished());

    // Between levels a revive brings back no condition and opens nothing.
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    Platform::LogSink::Clear();
    manager->Revive();
    EXPECT_TRUE(Platform::LogSink::Contains("the level is not set up"));
    EXPECT_FALSE(Level::GameplaySceneConfig::IsFinished());
}

}  // namespace
