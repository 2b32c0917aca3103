#include <gtest/gtest.h>

#include "level/LevelContext.h"
#include "units/UnitContext.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/GlobalPool.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/FillingGaugeGizmo.h"
#include "level/presentation/PoolKinds.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/CompositionRoot.h"
#include "game/HeadlessBossModels.h"
#include "game/LevelSoccerServices.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/DynamicSkillTutorialReferences.h"
#include "tutorial/lair/DynamicSkillTutorialScript.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "units/npc/encounters/soccer/BallController.h"
#include "platform/engine/Engine.h"
#include "items/bosses/BossModelSpawner.h"
#include "items/equipment/IModelAssetSource.h"
#include "level/flow/scene/ILuckyCharmSource.h"
#include "level/flow/scene/ISoccerServices.h"
#include "level/flow/scene/ISoccerScorePanel.h"
#include "level/flow/scene/SoccerReferences.h"
#include "screens/map/ingame/SoccerPanel.h"
#include "platform/assets/SceneTemplate.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GizmoManager.h"
#include "meta/HolderAssetRows.h"
#include "meta/quests/IDailyQuestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/animation/Animator.h"
#include "platform/math/Mathf.h"
#include "player/model/IPlayerAchievements.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/PoolKinds.h"
#include "screens/lair/ILairGuild.h"
#include "screens/lair/items/ILairOffers.h"
#include "screens/map/entry/IRaidProgress.h"
#include "meta/achievements/IAchievementBadges.h"
#include "screens/map/results/IGuildRaidResults.h"
#include "screens/map/worldmap/ISpecialEventObjectives.h"
#include "support/SwampLevelFixture.h"
#include "units/core/entities/StatusComponent.h"
#include "platform/ui/TouchDriver.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/IDynamicShopReferences.h"
#include "ui/ITimedEventSource.h"
#include "level/flow/scene/ITutorialSkillBar.h"
#include "ui/ITutorialProgress.h"
#include "ui/widgets/AtlasSwitchComponent.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/IPlaceablePresentation.h"
#include "units/core/potions/IPotionHost.h"
#include "units/core/potions/PotionManager.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/ILevelDifficultySource.h"
#include "units/core/skills/IBossSkillComponent.h"

namespace {

using namespace Corvane;
using Corvane::Game::CompositionRoot;
using Gameplay::Pool::Scene::ScenePool;
using Gameplay::Unit::AttributeType;
using Gameplay::Unit::AttributeUtil;
using Platform::LogSink;

std::size_t LogsNaming(std::string_view fragment) {
    std::size_t count = 0;
    for (const auto& entry : LogSink::Entries()) count += entry.Message.find(fragment) != std::string::npos ? 1u : 0u;
    return count;
}

// ---- what Install leaves behind

class LevelSeamsInstallTest : public TestSupport::GameFixture {};

TEST_F(LevelSeamsInstallTest, EverySeamTheGameInstallsIsSetAfterInstallAndEmptyAfterUninstall) {
    struct Row {
        const char* Seam;
        std::function<const void*()> Current;
    };
    const Row rows[] = {
        {"ILuckyCharmSource", [] { return static_cast<const void*>(Level::ILuckyCharmSource::Current); }},
        {"IPotionHost", [] { return static_cast<const void*>(Gameplay::Unit::Potions::IPotionHost::Current); }},
        {"IPlaceablePresentation", [] { return static_cast<const void*>(Gameplay::Placeables::IPlaceablePresentation::Current); }},
        {"IHexModelHost", [] { return static_cast<const void*>(Gameplay::Unit::IHexModelHost::Current); }},
        {"ILevelDifficultySource", [] { return static_cast<const void*>(Gameplay::Unit::ILevelDifficultySource::Current); }},
        {"ISoccerServices", [] { return static_cast<const void*>(Level::ISoccerServices::Current); }},
        {"IModelAssetSource", [] { return static_cast<const void*>(Units::Items::IModelAssetSource::Current); }},
        {"ITutorialProgress", [] { return static_cast<const void*>(UI::ITutorialProgress::Current); }},
        {"ITutorialSkillBar", [] { return static_cast<const void*>(Level::ITutorialSkillBar::Current); }},
        {"ITimedEventSource", [] { return static_cast<const void*>(UI::ITimedEventSource::Current); }},
        {"IEventAtlasSwitches", [] { return static_cast<const void*>(UI::IEventAtlasSwitches::Current); }},
        {"IDailyQuestManager", [] { return static_cast<const void*>(DailyQuests::IDailyQuestManager::Current); }},
        {"IPlayerAchievements", [] { return static_cast<const void*>(Players::IPlayerAchievements::Current); }},
        {"IRaidProgress", [] { return static_cast<const void*>(GUI::Entry::IRaidProgress::Current); }},
        {"IAchievementBadges", [] { return static_cast<const void*>(Achievements::IAchievementBadges::Current); }},
        {"ILairOffers", [] { return static_cast<const void*>(Lair::Items::ILairOffers::Current); }},
        {"IDynamicShopReferences", [] { return static_cast<const void*>(UI::IDynamicShopReferences::Current); }},
        {"ILairGuild", [] { return static_cast<const void*>(Lair::ILairGuild::Current); }},
        {"IGuildRaidResults", [] { return static_cast<const void*>(GUI::Panels::IGuildRaidResults::Current); }},
        {"ISpecialEventObjectives", [] { return static_cast<const void*>(GUI::WorldMap::ISpecialEventObjectives::Current); }},
    };
    // The level's seams are set while a level's context runs on the game's services.
    CompositionRoot::Uninstall();
    {
        Level::LevelContext level(Level::LevelContext::GameServicesOrNone());
        for (const Row& row : rows) EXPECT_EQ(row.Current(), nullptr) << row.Seam << " left behind by Uninstall";
    }
    CompositionRoot::Install();
    {
        Level::LevelContext level(Level::LevelContext::GameServicesOrNone());
        for (const Row& row : rows) EXPECT_NE(row.Current(), nullptr) << row.Seam << " is empty after Install";
    }
}

// Each placeholder answers the seam's default and says once, naming the seam, that it is one.
TEST_F(LevelSeamsInstallTest, EachPlaceholderAnswersItsDefaultAndLogsOnceNamingItsSeam) {
    CompositionRoot::Uninstall();
    CompositionRoot::Install();
    struct Row {
        const char* Seam;
        std::function<bool()> AskAndCheckDefault;
    };
    // The tutorials' seam was the last placeholder; a seam whose subsystem is not built adds its row.
    const std::vector<Row> rows = {};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Seam);
        LogSink::Clear();
        EXPECT_TRUE(row.AskAndCheckDefault()) << "the default answer";
        EXPECT_TRUE(row.AskAndCheckDefault()) << "the default answer, again";
        const std::string said = std::string(row.Seam) + " is a placeholder until the ";
        EXPECT_EQ(LogsNaming(said), 1u) << "logged once, naming the seam";
    }
    // The guild's seams are the guild client's now; without a client in the scenes a guild-raid level
    // that cannot be reported says so as an error, every time.
    LogSink::Clear();
    GUI::Panels::IGuildRaidResults::Current->FinishPlayGuildRaid([](const auto&) {});
    EXPECT_TRUE(LogSink::Contains(Platform::LogLevel::Error, "no guild client to report the guild raid level to"));
}

// ---- the lucky charms a level takes

class LuckyCharmSourceTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto* handlerObject = Platform::GameObject::Create("PlayerHandler");
        handler = handlerObject->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
    }
    void TearDown() override {
        Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerHandler::SetInstance(nullptr);
        GameFixture::TearDown();
    }
    Players::PlayerHandler* handler = nullptr;
};

TEST_F(LuckyCharmSourceTest, TheLuckyCharmsSelectedForALevelAreItsRateWhenThePlayersCurrentBossHoldsThatMany) {
    struct Case {
        const char* Name;
        bool HasBoss;
        int Held;
        int Expected;
    };
    const Case cases[] = {
        {"more than the rate", true, 12, 5},
        {"exactly the rate", true, 5, 5},
        {"fewer than the rate", true, 4, 0},
        {"no current boss", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Level::LevelContext context(Level::LevelContext::GameServicesOrNone());
        handler->Player->Bosses.clear();
        handler->Player->SetCurrentBoss(nullptr);
        if (c.HasBoss) {
            auto boss = std::make_shared<Units::Items::BossInformation>();
            boss->SetLuckyCharm(c.Held);
            handler->Player->Bosses.push_back(boss);
        }
        Level::Level level;
        level.Id = 1101;
        level.LuckyCharmRate = 5;
        Level::LevelManager::Setup(&level);
        EXPECT_EQ(Level::LevelManager::LuckyCharmAmmountSelected, c.Expected);
        Level::LevelManager::CurrentLevel = nullptr;
    }
}

// ---- the boss models outside a level

TEST_F(LevelSeamsInstallTest, ABossModelSpawnedInTheMenusArrivesOnItsDummyThroughTheGamesModelSource) {
    Units::Items::BossInformation boss;
    boss.UnitType = Units::UnitType{Units::UnitController::Player, Units::UnitRace::Dragon, Units::UnitClassNew::Warrior,
                                    Units::UnitSpec::None, Units::UnitSpecial::None};
    auto* dummy = Platform::GameObject::Create("LairStand");
    int ready = 0;
    int finished = 0;
    Units::Items::BossModelSpawner::SpawnBossModel([&ready](Platform::GameObject*) { ++ready; }, boss, {}, {}, dummy, 1.0f,
                                                   Platform::Quaternion::identity, "", std::nullopt, nullptr, -1,
                                                   [&finished] { ++finished; });
    EXPECT_EQ(ready, 0) << "the model arrives on a later frame";
    Step(2);
    EXPECT_FALSE(LogSink::Contains("no model asset source is installed"));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(dummy->GetTransform().ChildCount(), 1u);
    EXPECT_NE(dummy->GetTransform().GetChild(0)->GetGameObject()->GetComponent<Platform::Animator>(), nullptr);

    // The dummy gone before its model arrives: the model is not kept and nothing is called back.
    auto* gone = Platform::GameObject::Create("GoneStand");
    Units::Items::BossModelSpawner::SpawnBossModel([&ready](Platform::GameObject*) { ++ready; }, boss, {}, {}, gone, 1.0f,
                                                   Platform::Quaternion::identity, "", std::nullopt, nullptr, -1,
                                                   [&finished] { ++finished; });
    Platform::Object::DestroyImmediate(gone);
    Step(2);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(finished, 2);
}

// The menus' source lives for the run: what was asked of it before the engine's reset (a world now
// gone, its callers with it) is never answered after it, while a request of the new world is.
// The soccer references' panel, as the game makes it from the built-in template "SoccerPanel": a
// score panel whose labels and flashes are linked, both sides at 0 once it is up.
TEST_F(LevelSeamsInstallTest, TheGamesSoccerPanelIsTheShippedScorePanelShowingNoGoals) {
    // The level's soccer services as the game builds a level's context with them.
    Game::LevelSoccerServices soccer;
    Level::ISoccerScorePanel* made = soccer.CreateSoccerPanel();
    ASSERT_NE(made, nullptr) << "the template ships with its score panel";
    auto* panel = dynamic_cast<SpecialEvents::SoccerPanel*>(made);
    ASSERT_NE(panel, nullptr) << "the goals reach the shipped panel's own component";
    Step();
    ASSERT_EQ(panel->BossScoreLabels.size(), 2u);
    ASSERT_EQ(panel->HeroesScoreLabels.size(), 2u);
    for (const auto* labels : {&panel->BossScoreLabels, &panel->HeroesScoreLabels}) {
        for (const auto& label : *labels) {
            ASSERT_NE(label.Get(), nullptr);
            EXPECT_EQ(label->Text(), "0");
        }
    }
    ASSERT_NE(panel->BossHighligth.Get(), nullptr);
    ASSERT_NE(panel->HeroesScoreContainer.Get(), nullptr);
    EXPECT_FLOAT_EQ(panel->BossHighligth->GetColor().a, 0.0f);
    panel->UpdateBossGoals(2);
    panel->PopBossGoals();
    EXPECT_EQ(panel->BossScoreLabels[1]->Text(), "2");
}

TEST(HeadlessBossModelsResetTest, AnswersAskedForBeforeTheEnginesResetAreDroppedWithThatWorld) {
    Platform::Engine::Reset();
    Corvane::Game::HeadlessBossModels models;
    auto stale = std::make_shared<int>(0);
    models.RequestBundles({"boss/dragonwarrior/base"}, [weak = std::weak_ptr<int>(stale)] {
        if (auto alive = weak.lock()) ++*alive;
    });
    EXPECT_EQ(models.PendingCount(), 1u);
    Platform::Engine::Reset();
    stale.reset();
    int fresh = 0;
    models.LoadController("boss/dragonwarrior/base", "DragonWarrior-Controller", [&fresh](bool found) { fresh += found ? 1 : 0; });
    EXPECT_EQ(models.PendingCount(), 1u) << "only the new world's request waits";
    Platform::Engine::Step(0.02f);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(models.PendingCount(), 0u);
    models.Uninstall();
    Platform::Engine::Reset();
}

// ---- in a level, on what the game installs

class LevelSeamsPlayTest : public TestSupport::SwampLevelFixture {
protected:
    template <class Pools>
    static int FreeOf(Pools* pools, int id) {
        auto* pool = pools != nullptr ? pools->Item(id, nullptr) : nullptr;
        return pool != nullptr ? pool->FreeCount() : -1;
    }
    // The first hero in play (any unit but the boss).
    static Gameplay::Unit::Entity* AHero() {
        for (auto* entity : Platform::Object::FindObjectsOfType<Gameplay::Unit::Entity>()) {
            if (entity->Kind != Gameplay::Unit::EntityKind::Boss && entity->GetGameObject()->ActiveInHierarchy()) return entity;
        }
        return nullptr;
    }
    // The boss's own model: its child that carries the animator.
    static Platform::GameObject* OwnModelOf(Gameplay::Unit::Bosses::Boss& boss) {
        Platform::Transform& transform = boss.GetGameObject()->GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
            Platform::GameObject* child = transform.GetChild(i)->GetGameObject();
            if (child->GetComponent<Platform::Animator>() != nullptr) return child;
        }
        return nullptr;
    }
};

// The ball level carries the dynamic skill tutorial's references: the name of its skill bar's
// button for the kick, which the level's bar makes, and the ball's unit, whose arrow the tutorial shows.
TEST_F(LevelSeamsPlayTest, TheBallLevelCarriesTheDynamicSkillTutorialsReferencesNamingItsKicksButton) {
    Corvane::Level::Level* soccer = nullptr;
    for (auto& level : Swamp.Levels) {
        if (level.Id == 1106) soccer = &level;
    }
    ASSERT_NE(soccer, nullptr);
    ASSERT_NE(EnterUntilTheFirstHero(*soccer), nullptr);
    const auto found = Platform::Object::FindObjectsOfType<Tutorials::DynamicSkillTutorialReferences>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->SkillItemIndex, 1);
    EXPECT_EQ(found[0]->SkillButtonName, "SpecialSkillItem(Clone)");
    Step(60, Dt);
    Platform::GameObject* button = Platform::GameObject::Find(found[0]->SkillButtonName);
    ASSERT_NE(button, nullptr) << "the bar's button for the level's dynamic skill";
    EXPECT_NE(button->GetComponent<Gameplay::UI::Ingame::BossSkillItem>(), nullptr);
    EXPECT_NE(Gameplay::Unit::Encounters::BallController::Ball(), nullptr);
}

// The pitch (1106) with its shipped display: half a second of game time into the level, not before,
// the score panel stands under the display's health bar, 100 below it.
TEST_F(LevelSeamsPlayTest, TheBallLevelsScorePanelGoesUnderTheDisplaysHealthBarHalfASecondIn) {
    Platform::PlayerPrefs::DeleteKey("WORLDCUP_TUTORIAL");
    Corvane::Level::Level* soccer = nullptr;
    for (auto& level : Swamp.Levels) {
        if (level.Id == 1106) soccer = &level;
    }
    ASSERT_NE(soccer, nullptr);
    Corvane::Level::LevelManager::CurrentLevel = soccer;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    // This fixture's level scene has no interface states, so the game's own roots of the level scene
    // are not built; the display comes from the template the game builds it from.
    auto hud = Platform::SceneTemplate::Load("scenes/game", "HUD");
    ASSERT_TRUE(hud) << hud.Error;
    ASSERT_NE(hud.Asset->Instantiate(), nullptr);
    auto* display = Corvane::GUI::Panels::InGameDefaultPanel::Instance();
    ASSERT_NE(display, nullptr);
    ASSERT_NE(display->HealthBarWidget.Get(), nullptr);
    Platform::Transform* healthBar = &display->HealthBarWidget->GetGameObject()->GetTransform();
    const auto placed = [healthBar] {
        auto* pitch = Corvane::Level::SoccerReferences::Instance();
        auto* panel = pitch != nullptr ? pitch->SoccerPanel.Get() : nullptr;
        return panel != nullptr && panel->GetGameObject()->GetTransform().Parent() == healthBar;
    };
    int frames = 0;
    for (; frames < Platform::Mathf::FloatToInt(2.0f / Dt) && !placed(); ++frames) Step(1, Dt);
    ASSERT_TRUE(placed()) << "under the health bar";
    EXPECT_GE(frames, Platform::Mathf::FloatToInt(0.4f / Dt)) << "not before half a second";
    EXPECT_LE(frames, Platform::Mathf::FloatToInt(0.7f / Dt)) << "half a second in";
    EXPECT_FLOAT_EQ(Corvane::Level::SoccerReferences::Instance()->SoccerPanel->GetGameObject()->GetTransform().LocalPosition().y, -100.0f);
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "no panel or health bar to place the score under"));
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, Dt);
}

// The ball level's start runs the dynamic skill tutorial from its shipped template once on the
// device: the pitch stands paused while it shows (the player's boss with it), the kick's button is lifted at its step, the
// ball's arrow shows at the second step and hides at the third, and its end leaves the device's mark
// ("WORLDCUP_TUTORIAL") and lets the units go; the level started again runs it no more.
TEST_F(LevelSeamsPlayTest, TheBallLevelsStartRunsTheDynamicSkillTutorialOnceOverTheStilledPitch) {
    Platform::PlayerPrefs::DeleteKey("WORLDCUP_TUTORIAL");
    Corvane::Level::Level* soccer = nullptr;
    for (auto& level : Swamp.Levels) {
        if (level.Id == 1106) soccer = &level;
    }
    ASSERT_NE(soccer, nullptr);
    ASSERT_NE(EnterUntilTheFirstHero(*soccer), nullptr);
    using Script = Tutorials::DynamicSkillTutorialScript;
    Script* script = nullptr;
    for (int frame = 0; frame < 300 && (script == nullptr || script->GetCurrentStep() < 0); ++frame) {
        Step(1, Dt);
        script = Platform::Object::FindObjectOfType<Script>();
    }
    ASSERT_NE(script, nullptr) << "the shipped \"DynamicSkill-Tutorial.prefab\" runs with the level";
    ASSERT_NE(Tutorials::TutorialManager::Current, nullptr);
    EXPECT_EQ(Tutorials::TutorialManager::Current->SingleCurrentTutorial, Tutorials::TutorialType::DynamicSkill);
    // The player's boss, which nothing else of the pitch pauses.
    const auto paused = [] {
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        auto* status = boss != nullptr ? boss->GetEntityComponent<Gameplay::Unit::Components::StatusComponent>(
                                             Gameplay::Unit::EntityComponentIds::StatusComponent)
                                       : nullptr;
        return status != nullptr && Gameplay::Unit::StatusUtil::HasStatus(*status, Gameplay::Unit::EntityStatus::Paused);
    };
    EXPECT_TRUE(paused()) << "the pitch stands still";
    const Platform::ObjectRef<Script> alive(script);
    // As a finger on the next button once the step takes presses; true once the script moved past it.
    const auto next = [this, &alive](int step) {
        const auto ready = [&alive, step] {
            const Script* shown = alive.Get();
            const Platform::GameObject* blocker = shown != nullptr ? shown->TransitionBlocker.Get() : nullptr;
            return shown != nullptr && shown->GetCurrentStep() == step && !shown->NextStepCooldownRunning() && (blocker == nullptr || !blocker->ActiveSelf());
        };
        for (int frame = 0; frame < 150 && !ready(); ++frame) Step(1, Dt);
        if (!ready()) return false;
        Step(6, Dt);
        if (!Platform::UI::TouchDriver::Tap(alive->NextButton.Get()).Reached) return false;
        for (int frame = 0; frame < 60 && alive.Get() != nullptr && alive->GetCurrentStep() == step && !alive->Finished(); ++frame) Step(1, Dt);
        return alive.Get() == nullptr || alive->Finished() || alive->GetCurrentStep() != step;
    };
    ASSERT_TRUE(next(0));
    Tutorials::DynamicSkillTutorialReferences* references = script->References();
    ASSERT_NE(references, nullptr);
    ASSERT_NE(references->SkillButtonReference.Get(), nullptr) << "the kick's button, by its name";
    ASSERT_NE(references->BallArrowReference.Get(), nullptr) << "the ball's arrow";
    for (int frame = 0; frame < 60 && script->NextStepCooldownRunning(); ++frame) Step(1, Dt);
    EXPECT_EQ(references->SkillButtonReference->GetTransform().Parent(), &script->HighlightPanel->GetTransform()) << "lifted at its step";
    EXPECT_TRUE(references->BallArrowReference->ActiveSelf()) << "the arrow shows at the second step";
    ASSERT_TRUE(next(1));
    EXPECT_FALSE(references->BallArrowReference->ActiveSelf()) << "and hides at the third";
    EXPECT_TRUE(paused());
    ASSERT_TRUE(next(2));
    for (int frame = 0; frame < 90 && alive.Get() != nullptr; ++frame) Step(1, Dt);
    EXPECT_EQ(alive.Get(), nullptr) << "the template goes with its end";
    EXPECT_FALSE(Tutorials::TutorialManager::Current->Running());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("WORLDCUP_TUTORIAL", 0), 1);
    EXPECT_FALSE(paused()) << "the pitch plays on";
    // The pitch's references keep the shipped score panel's own component, which shows no goal yet.
    auto* pitch = Corvane::Level::SoccerReferences::Instance();
    ASSERT_NE(pitch, nullptr);
    auto* scores = dynamic_cast<SpecialEvents::SoccerPanel*>(pitch->SoccerPanel.Get());
    ASSERT_NE(scores, nullptr);
    ASSERT_FALSE(scores->BossScoreLabels.empty());
    EXPECT_EQ(scores->BossScoreLabels.front()->Text(), "0");

    Platform::SceneManager::LoadScene("Empty");
    Step(2, Dt);
    EnterUntilTheFirstHero(*soccer);
    Step(60, Dt);
    ASSERT_NE(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr) << "the level plays again";
    EXPECT_EQ(Platform::Object::FindObjectOfType<Script>(), nullptr) << "once on the device";
    EXPECT_FALSE(Tutorials::TutorialManager::Current->Running());
}

// The unit rules run on the level's unit context while a level plays, and it carries the unit
// services the game gives every level, not a test's.
TEST_F(LevelSeamsPlayTest, ALevelsUnitContextIsCurrentWhileItPlaysAndRunsOnTheGamesUnitServices) {
    ASSERT_EQ(Gameplay::Unit::UnitContext::Current(), nullptr) << "no fight before the level";
    ASSERT_NE(EnterUntilTheFirstHero(Swamp.Levels[0]), nullptr);
    Corvane::Level::LevelContext* level = Corvane::Level::LevelContext::Current();
    ASSERT_NE(level, nullptr);
    Gameplay::Unit::UnitContext* units = Gameplay::Unit::UnitContext::Current();
    ASSERT_EQ(units, &level->Unit());
    const Gameplay::Unit::UnitContext::Services& services = units->GetServices();
    EXPECT_NE(services.GizmoHost, nullptr);
    EXPECT_NE(services.Encounter, nullptr);
    EXPECT_NE(services.Potions, nullptr);
    EXPECT_NE(services.Placeables, nullptr);
    EXPECT_NE(services.HexModels, nullptr);
    EXPECT_NE(services.Difficulty, nullptr);
}

TEST_F(LevelSeamsPlayTest, APotionDrunkInALevelHealsThePlayersBossByItsShareOfMaximumHealthWithinTheLevelsLimit) {
    // The holder's potion 3 heals 30% and cools down for 10 s; the player holds 7, a level allows 5.
    auto* holder = Utils::ConfigAssetHolder::Instance();
    auto potions = std::make_shared<std::vector<Potions::PotionAsset>>();
    Potions::PotionAsset potion;
    potion.Infos.Id = 3;
    potion.Cooldown = 10.0f;
    potion.HealPerncentage = 0.3f;
    potion.HealAbsolute = 0.0f;
    potions->push_back(potion);
    holder->Set<Potions::Slots::Potions>(potions);
    Handler->Player->PotionsIds = {1, 3};
    Handler->Player->PotionsQuantities = {2, 7};
    // The boss-for-hire feature is open (the campaign's fifth level, 1105), so the drinks are counted on the boss.
    Handler->Player->Progression.push_back(1105);
    CurrentBoss().EquipedPotion = Units::Items::BossInformation::EquipedPotionInfo{3, 7};
    CurrentBoss().UsedPotions = 9;
    BossConfig->MaxUsablePotionsPerLevel = 5;

    Gameplay::Unit::Bosses::Boss* boss = EnterUntilTheFirstHero(Swamp.Levels[0]);
    ASSERT_NE(boss, nullptr);
    using Gameplay::Unit::Potions::PotionManager;
    EXPECT_EQ(PotionManager::CurrentQuantity(), 5) << "the stock of 7 within the level's limit of 5";
    EXPECT_EQ(CurrentBoss().UsedPotions, 0) << "counted afresh for the level";
    ASSERT_TRUE(PotionManager::PotionAsset().has_value());

    const float max = AttributeUtil::GetAttributeMaxValue(boss->AttributeComponent, AttributeType::Health);
    EXPECT_FALSE([&] {
        PotionManager::ConsumePotion();
        return PotionManager::CurrentQuantity() != 5;
    }()) << "at full health a potion is not drunk";
    AttributeUtil::SetAttributeCurrentValue(boss->AttributeComponent, AttributeType::Health, 0.2f * max);
    PotionManager::ConsumePotion();
    EXPECT_NEAR(AttributeUtil::GetAttributeCurrentValue(boss->AttributeComponent, AttributeType::Health), 0.5f * max, 0.01f * max);
    EXPECT_EQ(PotionManager::CurrentQuantity(), 4);
    EXPECT_EQ(CurrentBoss().UsedPotions, 1);
    // A second one within the cooldown is refused.
    PotionManager::ConsumePotion();
    EXPECT_EQ(PotionManager::CurrentQuantity(), 4);
}

// A heroic or berserk level's id scales its heroes: a tier-less hero of 60 health on a heroic level
// of spawner level 4 has 4 · 0.7 · trunc(2·60 / 1.596 + 30) · 0.35 = 102.9 and level 4; on a berserk
// level it is grown by 1.35 (its spawn then levels it as on a normal level).
TEST_F(LevelSeamsPlayTest, TheLevelsDifficultyFromItsIdScalesItsHeroesBySpawnerLevel) {
    struct Case {
        const char* Name;
        int LevelId;
        // A heroic hero keeps the spawner level; a berserk one is levelled again by its spawn.
        bool KeepsSpawnerLevel;
        float Health;
        float Scale;
    };
    const Case cases[] = {
        {"heroic", 2101, true, 102.9f, 1.0f},
        {"berserk", 3101, false, 0.0f, 1.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Level::Level level = Swamp.Levels[0];
        level.Id = c.LevelId;
        level.SpawnerLevel = 4;
        ASSERT_NE(EnterUntilTheFirstHero(level), nullptr);
        Gameplay::Unit::Entity* hero = AHero();
        ASSERT_NE(hero, nullptr);
        auto* attributes = hero->GetEntityComponent<Gameplay::Unit::Components::AttributeComponent>(
            Gameplay::Unit::EntityComponentIds::AttributeComponent);
        ASSERT_NE(attributes, nullptr);
        if (c.KeepsSpawnerLevel) {
            EXPECT_EQ(Gameplay::Unit::EntityUtil::GetUnit(*hero)->GetLevel(), 4);
            EXPECT_NEAR(AttributeUtil::GetAttributeDefaultValue(*attributes, AttributeType::Health), c.Health, 0.001f);
        }
        EXPECT_NEAR(hero->GetGameObject()->GetTransform().LocalScale().x, c.Scale, 0.001f);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
        Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Game::LevelPlayReport::Reset();
    }
}

// A hexed boss shows a pooled battle model in place of its own while the hex lasts; a hero, which has
// no model of its own, keeps its look.
TEST_F(LevelSeamsPlayTest, AHexTurnsTheBossIntoAPooledModelUntilItEndsAndLeavesAModelLessHeroItsLook) {
    using Multiplayer::MultiplayerModelInfo;
    Gameplay::Unit::Bosses::Boss* boss = EnterUntilTheFirstHero(Swamp.Levels[0]);
    ASSERT_NE(boss, nullptr);
    Platform::GameObject* own = OwnModelOf(*boss);
    ASSERT_NE(own, nullptr) << "the boss wears its model";
    auto* frog = Platform::GameObject::Create("HexFrog");
    frog->SetActive(false);
    frog->AddComponent<MultiplayerModelInfo>()->SetUniqueId(4242);
    ScenePool::AddToPool<MultiplayerModelInfo>(frog, 4242, 1);
    Step(1, Dt);
    auto* models = ScenePool::Pools<MultiplayerModelInfo>();
    ASSERT_EQ(FreeOf(models, 4242), 1);

    Gameplay::Unit::HexEffect hex;
    hex.Chance = 1.0f;
    hex.Duration = 1.0f;
    Gameplay::Unit::ApplicableEffectManager::ApplyHex(nullptr, boss->ApplicableEffectComponent, hex, 4242);
    ASSERT_NE(boss->ApplicableEffectComponent.CurrentHex, nullptr);
    EXPECT_GT(boss->ApplicableEffectComponent.CurrentHex->HexModel, 0);
    EXPECT_FALSE(own->ActiveSelf()) << "its own model is hidden";
    EXPECT_EQ(FreeOf(models, 4242), 0);
    auto* shown = boss->GetGameObject()->GetComponentInChildren<MultiplayerModelInfo>();
    ASSERT_NE(shown, nullptr) << "the pooled model stands under the boss";
    EXPECT_TRUE(shown->GetGameObject()->ActiveInHierarchy());

    Step(Platform::Mathf::FloatToInt(1.5f / Dt), Dt);
    EXPECT_EQ(boss->ApplicableEffectComponent.CurrentHex, nullptr);
    EXPECT_TRUE(own->ActiveSelf()) << "its own model is back";
    EXPECT_FALSE(shown->GetGameObject()->ActiveSelf());
    EXPECT_EQ(FreeOf(models, 4242), 1) << "the model is back in its pool";

    Gameplay::Unit::Entity* hero = AHero();
    ASSERT_NE(hero, nullptr);
    auto* effects = hero->GetEntityComponent<Gameplay::Unit::Components::ApplicableEffectComponent>(
        Gameplay::Unit::EntityComponentIds::ApplicableEffectComponent);
    ASSERT_NE(effects, nullptr);
    Gameplay::Unit::ApplicableEffectManager::ApplyHex(nullptr, *effects, hex, 4242);
    ASSERT_NE(effects->CurrentHex, nullptr);
    EXPECT_EQ(effects->CurrentHex->HexModel, 0);
    EXPECT_EQ(FreeOf(models, 4242), 1) << "no model taken for a unit without one of its own";
}

// A hex still running when its level is left: the unit, its models and the pool go with the level,
// and the host, which keeps only weak handles, reaches none of them; the next level hexes afresh.
TEST_F(LevelSeamsPlayTest, AHexRunningWhenItsLevelIsLeftReachesNothingOfItAndTheNextLevelHexesAfresh) {
    using Multiplayer::MultiplayerModelInfo;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "left mid-hex" : "the next level");
        Corvane::Game::LevelPlayReport::Reset();
        Gameplay::Unit::Bosses::Boss* boss = EnterUntilTheFirstHero(Swamp.Levels[0]);
        ASSERT_NE(boss, nullptr);
        auto* frog = Platform::GameObject::Create("HexFrog");
        frog->SetActive(false);
        frog->AddComponent<MultiplayerModelInfo>()->SetUniqueId(4242);
        ScenePool::AddToPool<MultiplayerModelInfo>(frog, 4242, 1);
        Step(1, Dt);
        Gameplay::Unit::HexEffect hex;
        hex.Duration = 30.0f;
        Gameplay::Unit::ApplicableEffectManager::ApplyHex(nullptr, boss->ApplicableEffectComponent, hex, 4242);
        ASSERT_NE(boss->ApplicableEffectComponent.CurrentHex, nullptr);
        EXPECT_GT(boss->ApplicableEffectComponent.CurrentHex->HexModel, 0) << "a pooled model shown";
        Step(2, Dt);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
        EXPECT_EQ(ScenePool::Pools<MultiplayerModelInfo>(), nullptr) << "the models went with the level";
    }
}

// The Archer's dash lays a bomb that shows its trigger effect while it warms up, then its blast,
// through the game's placeable presentation. (The content level authors no ground gizmos, so its
// warm-up gauge has no pool to come from; the gauge is shown below through the same presentation.)
TEST_F(LevelSeamsPlayTest, ABombLaidInALevelShowsItsTriggerEffectThenItsBlast) {
    using Gameplay::Unit::Controllers::BossController;
    Units::Items::BossInformation& archer = CurrentBoss();
    archer.UnitType.Class = Units::UnitClassNew::Archer;
    archer.InitializeBoss();
    const std::vector<int> dashOnly{302};
    archer.SetUnlockedActiveSkills(&dashOnly, false);
    archer.EquippedActiveSkills.assign(archer.UnlockedActiveSkills.begin(), archer.UnlockedActiveSkills.end());

    Gameplay::Unit::Bosses::Boss* boss = EnterUntilTheFirstHero(Swamp.Levels[0]);
    ASSERT_NE(boss, nullptr);
    Gameplay::Unit::Skills::IBossSkillComponent* dash = nullptr;
    for (auto& skill : boss->OwnedSkills) {
        if (skill->GetDefinition()->ActiveSkillId == 302) dash = skill.get();
    }
    ASSERT_NE(dash, nullptr);
    auto* effects = ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
    auto* bombs = ScenePool::Pools<Gameplay::Placeables::Bomb>();
    const int bombsBaked = FreeOf(bombs, 7620);
    const int triggersBaked = FreeOf(effects, 7621);
    const int blastsBaked = FreeOf(effects, 7622);
    ASSERT_GT(bombsBaked, 0);
    ASSERT_GE(triggersBaked, 1);
    ASSERT_GE(blastsBaked, 1);

    ASSERT_TRUE(BossController::SkillButtonClicked(*dash));
    Step(1, Dt);
    const Platform::Vector3 ahead = boss->GetTransform()->Position() + Platform::Vector3(0.0f, 0.0f, 6.0f);
    Gameplay::Unit::Bosses::IBossControllerServices::Current().OnFloorTapped().Call(ahead);
    bool laid = false;
    bool triggerShown = false;
    bool blastShown = false;
    for (int i = 0; i < Platform::Mathf::FloatToInt(6.0f / Dt) && !blastShown; ++i) {
        Step(1, Dt);
        laid = laid || FreeOf(bombs, 7620) < bombsBaked;
        triggerShown = triggerShown || FreeOf(effects, 7621) < triggersBaked;
        blastShown = FreeOf(effects, 7622) < blastsBaked;
    }
    EXPECT_TRUE(laid) << "the dash lays a bomb";
    EXPECT_TRUE(triggerShown) << "its trigger effect played while it warmed up";
    EXPECT_TRUE(blastShown) << "its blast played";
}

// A warm-up gauge asked of the installed presentation lies on the ground until it is cancelled; a
// cancel of a gauge already gone, or of none, reaches nothing.
TEST_F(LevelSeamsPlayTest, APlaceablesWarmUpGaugeShowsUntilCancelled) {
    ASSERT_NE(EnterUntilTheFirstHero(Swamp.Levels[0]), nullptr);
    // The ground gizmos the content does not author: the enemies' filling gauge, two of them.
    auto* gaugeTemplate = Platform::GameObject::Create("FillingGauge");
    gaugeTemplate->SetActive(false);
    gaugeTemplate->AddComponent<Gameplay::Gizmos::FillingGaugeGizmo>();
    auto* global = Platform::GameObject::Create("GlobalPool")->AddComponent<Gameplay::Pool::GlobalPool>();
    Step(1, Dt);
    global->Authored<Gameplay::Gizmos::Slots::EnemyFillingGaugeGizmo>() = {gaugeTemplate, 2};
    Gameplay::Pool::GlobalPool::Setup();
    ASSERT_NE(Gameplay::Pool::GlobalPool::Pool<Gameplay::Gizmos::Slots::EnemyFillingGaugeGizmo>(), nullptr);
    Step(1, Dt);
    auto* presentation = Gameplay::Placeables::IPlaceablePresentation::Current.Get();
    const int gauge = presentation->CreateFillingGaugeGizmo(Gameplay::Unit::Teams::HeroesTeam, Platform::Vector3(1.0f, 0.0f, 2.0f), 2.0f, 1.5f);
    ASSERT_GT(gauge, 0);
    EXPECT_NE(Gameplay::Gizmos::GizmoManager::FindFillingGauge(gauge), nullptr);
    presentation->CancelGizmo(gauge);
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_EQ(Gameplay::Gizmos::GizmoManager::FindFillingGauge(gauge), nullptr);
    presentation->CancelGizmo(gauge);
    presentation->CancelGizmo(0);
}

}  // namespace
