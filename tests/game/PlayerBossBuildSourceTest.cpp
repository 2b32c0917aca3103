#include "game/PlayerBossBuildSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/registry/ScopedSlot.h"
#include "items/FakeModelSource.h"
#include "core/registry/Alias.h"
#include "items/bosses/BossInformation.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/bosses/HiredBossInformation.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/scene/LevelServices.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/flow/spawn/HiredBossSpawnPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/IRankedVisualAssets.h"
#include "player/helpers/RankedUtil.h"
#include "player/model/Player.h"
#include "support/GameFixture.h"
#include "level/LevelContext.h"
#include "support/RecordingBossHandOver.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace {

using namespace Corvane;
using Gameplay::Level::BossBuildRecord;
using Gameplay::Level::BossSpawnPoint;
using Gameplay::Level::HiredBossSpawnPoint;
using Gameplay::Level::IBossBuildSource;
using Gameplay::Unit::Bosses::Boss;
using Units::Items::BossInformation;
using Units::Items::HiredBossInformation;

Units::UnitType DragonWarrior(Units::UnitSpec specialisation) {
    Units::UnitType type;
    type.Controller = Units::UnitController::Player;
    type.Race = Units::UnitRace::Dragon;
    type.Class = Units::UnitClassNew::Warrior;
    type.Spec = specialisation;
    return type;
}

// The model the fixture's unit configuration names for a boss type.
std::string ModelOf(const Units::UnitType& type) { return "Model of " + type.ToString(); }

class PlayerBossBuildSourceTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto unitConfig = std::make_shared<Configuration::UnitConfigurationAsset>();
        Units::UnitType squid = DragonWarrior(Units::UnitSpec::Spec1);
        squid.Race = Units::UnitRace::Squid;
        for (const Units::UnitType& type : {DragonWarrior(Units::UnitSpec::Spec1), DragonWarrior(Units::UnitSpec::Spec2), squid}) {
            unitConfig->Models.Add(type, ModelOf(type));
        }
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(unitConfig);
        recording.emplace();
        // Over whatever the game installed, which comes back when the test ends.
        modelSlot.emplace(Units::Items::IModelAssetSource::Current, &models);
        // Every delivered model is a boss model with its dressing component.
        models.Decorate = [](Platform::GameObject* made) { made->AddComponent<Units::Items::ModelEquipmentSwitcher>(); };
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        boss = std::make_shared<BossInformation>();
        boss->Name = "Smaug";
        boss->UnitType = DragonWarrior(Units::UnitSpec::Spec2);
        boss->SetExperienceLevel(31);
        handler->Player->Bosses.push_back(boss);
        // The bosses are spawned in a level: its context is the game's, with the recording hand-over.
        Level::LevelContext::Begin(Level::LevelContext::GameServicesOrNone());
    }
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelSlot;
    void TearDown() override {
        Level::LevelContext::End();
        recording.reset();
        Players::PlayerHandler::SetInstance(nullptr);
        modelSlot.reset();
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        GameFixture::TearDown();
    }
    static Boss* BossOf(const Platform::ObjectRef<Gameplay::Unit::Entity>& ref) { return dynamic_cast<Boss*>(ref.Get()); }

    ItemsTests::FakeModelSource models;
    // Made after the game is installed, so that it stands in for the game's hand-over.
    std::optional<TestSupport::RecordingBossHandOver> recording;
    Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<BossInformation> boss;
};

TEST_F(PlayerBossBuildSourceTest, TheGameBuildsThePlayersCurrentBossAndHandsItOverOnceDressed) {
    ASSERT_NE(IBossBuildSource::Current, nullptr) << "the game's levels run on its boss source";
    auto* point = Platform::GameObject::Create("BossSpawner")->AddComponent<BossSpawnPoint>();
    point->SpawnBoss();
    ASSERT_EQ(models.Loaded.size(), 1u);
    EXPECT_EQ(models.Loaded[0], "boss/dragonwarrior/base/" + ModelOf(boss->UnitType)) << "the model the unit configuration names";
    EXPECT_TRUE(recording->Calls.empty());

    models.DeliverUntilQuiet();
    Boss* built = BossOf(point->SpawnedBoss);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(recording->Calls, (std::vector<std::string>{"boss " + std::to_string(built->Id())}));
    // Level 31: the record's scale rule gives 1.6.
    EXPECT_FLOAT_EQ(built->GetTransform()->LocalScale().x, 1.6f);
    EXPECT_EQ(built->UnitComponent.Level, 31);
    EXPECT_EQ(built->UnitComponent.BossType.Class, Gameplay::Unit::Bosses::BossClass::Warrior);
    EXPECT_EQ(built->UnitComponent.BossType.Race, Gameplay::Unit::Bosses::BossRace::Dragon);
    EXPECT_EQ(built->UnitComponent.BossType.Spec, Gameplay::Unit::Bosses::BossSpec::SpecTwo);
    // The template's copy went once the boss's own model was made under it.
    EXPECT_EQ(Platform::GameObject::Find(ModelOf(boss->UnitType)), nullptr);
    for (const auto& entry : Platform::LogSink::Entries()) {
        EXPECT_NE(entry.Level, Platform::LogLevel::Error) << entry.Message;
    }
}

TEST_F(PlayerBossBuildSourceTest, TheRecordCarriesTheBossesRecomputedAttributesAndItsOwnSkillChoice) {
    auto& source = *IBossBuildSource::Current;
    BossBuildRecord record;
    ASSERT_TRUE(source.CurrentBoss(record));
    EXPECT_EQ(record.Name, "Smaug");
    EXPECT_EQ(record.RaceName, "Dragon");
    EXPECT_EQ(record.ClassName, "Warrior");
    EXPECT_EQ(record.ExperienceLevel, 31);
    EXPECT_FLOAT_EQ(record.Scale, 1.6f);
    EXPECT_FALSE(record.MinionBasic);
    EXPECT_EQ(record.Origin.get(), boss.get());
    // The record's whole attribute list goes over in its order with both values of each; the boss
    // takes the ones it has as it is built.
    ASSERT_EQ(record.Attributes.size(), boss->Attributes.size());
    EXPECT_GT(record.Attributes.size(), 0u);
    for (std::size_t i = 0; i < record.Attributes.size(); ++i) {
        EXPECT_EQ(record.Attributes[i].Index, boss->Attributes[i].Index);
        EXPECT_FLOAT_EQ(record.Attributes[i].CurrentValue, boss->Attributes[i].CurrentValue);
        EXPECT_FLOAT_EQ(record.Attributes[i].DefaultValue, boss->Attributes[i].DefaultValue);
    }

    // No hired boss: the hired spawn answers false and builds nothing.
    auto* hiredPoint = Platform::GameObject::Create("HiredSpawner")->AddComponent<HiredBossSpawnPoint>();
    EXPECT_FALSE(hiredPoint->SpawnBoss());
    EXPECT_TRUE(models.Loaded.empty());

    // With one: it is built as another player's boss and goes to the AI controller.
    auto hired = std::make_shared<HiredBossInformation>();
    hired->Name = "Kraken";
    hired->UnitType = DragonWarrior(Units::UnitSpec::Spec1);
    hired->UnitType.Race = Units::UnitRace::Squid;
    boss->HiredBoss = hired;
    ASSERT_TRUE(source.HiredBoss(record));
    EXPECT_EQ(record.Name, "Kraken");
    EXPECT_EQ(record.RaceName, "Squid");
    EXPECT_EQ(record.Origin.get(), hired.get());
    ASSERT_TRUE(hiredPoint->SpawnBoss());
    ASSERT_EQ(models.Loaded.size(), 1u);
    EXPECT_EQ(models.Loaded[0], "boss/squidwarrior/base/" + ModelOf(hired->UnitType));
    models.DeliverUntilQuiet();
    Boss* built = BossOf(hiredPoint->SpawnedBoss);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(recording->Calls, (std::vector<std::string>{"ai " + std::to_string(built->Id())}));
    EXPECT_EQ(built->AliveComponent.HealthBar.IconSpriteName, "Squid-Warrior");
    EXPECT_EQ(built->AliveComponent.HealthBar.Nameplate, "Kraken");
}

// Records the ranked visuals asked for.
struct RecordingRankedVisuals final : Players::IRankedVisualAssets {
    std::vector<std::string> Asked;
    void LoadFlag(const Units::UnitType& type, int position, Loaded) override {
        Asked.push_back("flag " + type.ToString() + " " + std::to_string(position));
    }
    void LoadAura(int position, Loaded) override { Asked.push_back("aura " + std::to_string(position)); }
};

TEST_F(PlayerBossBuildSourceTest, ThePlayersBossWearsItsRankedVisualsAndAHiredBossNone) {
    RecordingRankedVisuals visuals;
    struct RankedRelease {
        ~RankedRelease() { Players::RankedUtil::Release(); }
    } rankedRelease;
    const Corvane::Util::ScopedSlot visualsInstalled(Players::IRankedVisualAssets::Current, &visuals);
    Players::RankedUtil::RankedLevelId = 40;
    // Its places on the ranked level until the first beyond 5; another level's place gives nothing.
    boss->LastRanking = {{40, 2}, {12, 1}, {40, 4}, {40, 7}, {40, 3}};
    auto* point = Platform::GameObject::Create("BossSpawner")->AddComponent<BossSpawnPoint>();
    point->SpawnBoss();
    models.DeliverUntilQuiet();
    ASSERT_NE(BossOf(point->SpawnedBoss), nullptr);
    const std::string type = boss->UnitType.ToString();
    EXPECT_EQ(visuals.Asked, (std::vector<std::string>{"flag " + type + " 2", "aura 2", "flag " + type + " 4", "aura 4"}));

    visuals.Asked.clear();
    auto hired = std::make_shared<HiredBossInformation>();
    hired->Name = "Kraken";
    hired->UnitType = DragonWarrior(Units::UnitSpec::Spec1);
    boss->HiredBoss = hired;
    auto* hiredPoint = Platform::GameObject::Create("HiredSpawner")->AddComponent<HiredBossSpawnPoint>();
    ASSERT_TRUE(hiredPoint->SpawnBoss());
    models.DeliverUntilQuiet();
    EXPECT_TRUE(visuals.Asked.empty());
}

TEST_F(PlayerBossBuildSourceTest, WithoutAPlayerNoBossIsBuilt) {
    Players::PlayerHandler::SetInstance(nullptr);
    BossBuildRecord record;
    EXPECT_FALSE(IBossBuildSource::Current->CurrentBoss(record));
    EXPECT_FALSE(IBossBuildSource::Current->HiredBoss(record));
    auto* point = Platform::GameObject::Create("BossSpawner")->AddComponent<BossSpawnPoint>();
    point->SpawnBoss();
    EXPECT_TRUE(models.Loaded.empty());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "no current boss"));
}

// The model template and the dressing answer in later frames: a spawn point or model destroyed in
// between is never reached.
TEST_F(PlayerBossBuildSourceTest, APointOrModelDestroyedWhileLoadingIsNeverReached) {
    auto* point = Platform::GameObject::Create("BossSpawner")->AddComponent<BossSpawnPoint>();
    point->SpawnBoss();
    Platform::Object::DestroyImmediate(point->GetGameObject());
    models.DeliverUntilQuiet();
    EXPECT_TRUE(recording->Calls.empty());

    auto* second = Platform::GameObject::Create("BossSpawner2")->AddComponent<BossSpawnPoint>();
    second->SpawnBoss();
    models.DeliverAll();  // the template arrives; the dressing waits for its controller
    Boss* built = BossOf(second->SpawnedBoss);
    ASSERT_NE(built, nullptr);
    ASSERT_FALSE(models.Open.empty()) << "the dressing is still loading";
    Platform::Object::DestroyImmediate(built->GetGameObject());
    models.DeliverUntilQuiet();
    EXPECT_TRUE(recording->Calls.empty());
}

// Without a test's recorder the game's own hand-over gives the bosses to the level's controllers,
// and the AI controller learns which of its bosses is the hired one.
TEST_F(PlayerBossBuildSourceTest, TheGamesHandOverGivesTheBuiltBossesToTheLevelsControllers) {
    // A level of the game's own hand-over: the recording one goes with the level it was given to.
    Level::LevelContext::End();
    recording.reset();
    Level::LevelContext::Begin(Level::LevelContext::GameServicesOrNone());
    auto hired = std::make_shared<HiredBossInformation>();
    hired->UnitType = DragonWarrior(Units::UnitSpec::Spec1);
    boss->HiredBoss = hired;
    auto* config = Platform::GameObject::Create("Spawners")->AddComponent<Gameplay::Level::LevelConfig>();
    Level::LevelServices::Setup(*config, {});
    int hiredAdded = 0;
    auto onHired = [&hiredAdded] { ++hiredAdded; };
    Gameplay::Unit::Controllers::AIBossController::OnHiredBossAdded().Register(&onHired);

    auto* point = Platform::GameObject::Create("BossSpawner")->AddComponent<BossSpawnPoint>();
    auto* hiredPoint = Platform::GameObject::Create("HiredSpawner")->AddComponent<HiredBossSpawnPoint>();
    point->SpawnBoss();
    ASSERT_TRUE(hiredPoint->SpawnBoss());
    for (int frame = 0; frame < 10; ++frame) {
        models.DeliverUntilQuiet();
        Step();
    }
    Boss* built = BossOf(point->SpawnedBoss);
    Boss* other = BossOf(hiredPoint->SpawnedBoss);
    ASSERT_NE(built, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), built);
    EXPECT_EQ(handler->BossForHireId, other->Id());
    EXPECT_EQ(hiredAdded, 1);
    Gameplay::Unit::Controllers::AIBossController::OnHiredBossAdded().Unregister(&onHired);
    Level::LevelServices::Release();
}

}  // namespace
