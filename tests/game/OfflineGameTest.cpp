// The player service's offline mock on what the game installs: the level being played costs its
// energy, a rename costs the configuration's price and the class-skill slots are the configuration's;
// a tutorial raid answers with the shipped tutorial rewards of the current boss's type.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/config/HolderAssetRows.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "net/service/PlayerMockStore.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "platform/assets/AssetLoader.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "support/GameFixture.h"
#include "support/PipelineEnvironment.h"

namespace {

using ::Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::PlayerMockStore;
using Corvane::Network::Service::RequestServices;
using Corvane::Util::Alias;

// Runs the player service on its mock, with one stored player and a fake transport that counts
// what is sent. The store, the service instance and the registered configurations are global, so
// SetUp begins by clearing saved values and TearDown undoes the rest.
class OfflineGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Drops saved values left by an earlier test before the player is stored.
        Platform::PlayerPrefs::Release();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        POCO::PlayerModel player;
        player.Id = "p1";
        player.HardCurrency = 100;
        auto boss = std::make_shared<POCO::BossModel>();
        boss->Id = 3;
        boss->UnitType = "0103020000";
        boss->CurrentEnergy = 20;
        // The boss list is optional and has to be created before a boss can be added.
        player.Bosses.emplace();
        player.Bosses->push_back(boss);
        PlayerMockStore::Save(player);
        // Comes after the player is saved, so the mock has a player to work on from its first
        // request.
        PlayerService::Instance()->UseMock(true, false);
    }
    void TearDown() override {
        // The level belonged to the test body and no longer exists here, so the pointer to it goes
        // first.
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(nullptr);
        // The reference to the holder is dropped before the engine reset takes away its object.
        Alias::Holder = {};
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
        Platform::PlayerPrefs::Release();
        GameFixture::TearDown();
    }

    // Also handed to the environment; kept here so that a test can ask how many requests went out.
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

// The mock's costs come from the running game, so the test picks its own values and checks the
// stored player: two level requests at 6 energy each and one rename at 30 of the currency.
TEST_F(OfflineGameTest, TheMocksLevelRenameAndSkillAnswersReadTheRunningGame) {
    ASSERT_NE(RequestServices::OfflineGame, nullptr);

    Corvane::Level::Level level;
    // The mock charges this value as the energy of the level being played, on opening and again on
    // a retry.
    level.LuckyCharmRate = 6;
    Corvane::Level::LevelManager::CurrentLevel = &level;
    auto prices = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
    prices->ChangeBossNamePrice = 30;
    Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(prices);
    auto units = std::make_shared<Corvane::Configuration::UnitConfigurationAsset>();
    units->MaximumClassSkillSlots = 1;
    Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(units);

    auto& service = *PlayerService::Instance();
    // No callbacks are passed; the results are read from the store afterwards.
    service.OpenLevel("p1", 3, 0, 0, 1, 0, {}, nullptr);
    service.RetryLevel("p1", 3, 1, nullptr);
    service.RenameBoss("p1", 3, "Mor", nullptr);
    // Fills the only slot with skill 7, so the next request finds no room.
    service.EquipRaceSkill("p1", 3, 7, 0, nullptr);
    service.EquipRaceSkill("p1", 3, 8, 5, nullptr);  // no second slot, and no position 5 to replace

    const auto stored = PlayerMockStore::Get();
    ASSERT_TRUE(stored);
    // The first star opens the optional list and the outer one the shared pointer to the boss.
    const auto& boss = *(*stored->Bosses)[0];
    EXPECT_EQ(boss.CurrentEnergy, 8);  // 20 - 6 - 6
    // 100 less the rename price of 30; the level requests take energy only.
    EXPECT_EQ(stored->HardCurrency, 70);
    EXPECT_EQ(boss.Name, "Mor");
    EXPECT_EQ(boss.EquipedRaceSkills, std::vector<std::int32_t>{7});
    // Every request was answered by the mock, so the transport saw none.
    EXPECT_EQ(transport->SentCount(), 0u);
}

// The playable bosses as boss creation makes them: each race and class with its default weapon
// specialisation.
TEST_F(OfflineGameTest, EveryBossBossCreationMakesHasATutorialRaidRewardWithChestsAndOthersNone) {
    using namespace Corvane::Units;
    // Makes the loader read the shipped content, since this test is about the real reward rows.
    Platform::AssetLoader::ResetContentRoot();
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    // The reward asset can be fetched from the holder only after this load has succeeded.
    ASSERT_TRUE(holder->LoadAuthored());
    ASSERT_NE(holder->Get<Corvane::Configuration::TutorialRewardsAsset>(), nullptr);
    auto* handler = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
    Corvane::Players::PlayerHandler::SetInstance(handler);
    auto boss = std::make_shared<Items::BossInformation>();
    // The list and the current boss share this object, so changing its type in the loop below
    // changes what the game answers.
    handler->Player->Bosses.push_back(boss);
    handler->Player->SetCurrentBoss(boss);
    const auto& game = *RequestServices::OfflineGame;

    struct Case {
        UnitRace race;
        UnitClassNew unitClass;
        UnitSpec specialisation;
    };
    // Three races with three classes each, nine types in all, each with a single specialisation.
    const Case playable[] = {
        {UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3},   {UnitRace::Dragon, UnitClassNew::Archer, UnitSpec::Spec3},
        {UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1},      {UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::Spec1},
        {UnitRace::Skeleton, UnitClassNew::Archer, UnitSpec::Spec1},  {UnitRace::Skeleton, UnitClassNew::Mage, UnitSpec::Spec2},
        {UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2},    {UnitRace::Squid, UnitClassNew::Archer, UnitSpec::Spec2},
        {UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec3},
    };
    for (const Case& c : playable) {
        // The type is changed in place, so the reward is looked up afresh for each case without a
        // new player or boss.
        boss->UnitType = UnitType{UnitController::Player, c.race, c.unitClass, c.specialisation, UnitSpecial::None};
        const auto reward = game.TutorialRaidReward();
        ASSERT_NE(reward, nullptr) << boss->UnitType.ToString();
        // The raid tutorial's steps open the chests of the rewards popup.
        ASSERT_TRUE(reward->BoosterReward.has_value()) << boss->UnitType.ToString();
        // A reward that is present but has no chests fails here; the check above makes it valid to
        // open the optional.
        EXPECT_FALSE(reward->BoosterReward->empty()) << boss->UnitType.ToString();
    }

    // A type boss creation never makes has none, nor has a player without a current boss; with no
    // tutorial started the game reports none running.
    boss->UnitType = UnitType{UnitController::AI, UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3, UnitSpecial::None};
    // This type differs from the first playable case only in its controller, AI instead of Player,
    // so the controller has to count in the lookup.
    EXPECT_EQ(game.TutorialRaidReward(), nullptr);
    EXPECT_FALSE(game.TutorialRunning());
    handler->Player->Bosses.clear();
    handler->Player->SetCurrentBoss(nullptr);
    // Without a current boss the answer is null, so callers have to check for it.
    EXPECT_EQ(game.TutorialRaidReward(), nullptr);
}

}  // namespace
