// The daily VIP reward over real HTTP: the development server runs a day ahead (its clock offset),
// the game manager's clock follows its answers, the watcher finds the reward due after server
// midnight, the server answers "vip_recurrent_rewards" with the tier's reward and books it, and the
// client adds the tier's currencies and opens the reward popup.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "game/AnswerServerClock.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VipConfigSO.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/RequestHandler.h"
#include "net/service/RequestServices.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "support/DevServerPipelineFixture.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingLuckyCharmPopups.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::VIP::VIPClientUtil;

constexpr const char* VipDevice = "vip-device";

class VipDailyRewardRoadTest : public TestSupport::MapScreenOn<TestSupport::DevServerPipelineFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        if (HasFatalFailure()) return;
        // The client's programme is the shipped one, as the server's is.
        std::ifstream file(Platform::AssetLoader::BuiltInContentRoot() / "bundles" / "scriptableobjects" / "misc" / "VipConfig.json");
        ASSERT_TRUE(file.good());
        Corvane::Players::Player::VipProgramme = nlohmann::json::parse(file).get<Corvane::VIP::VipConfigSO>().Config;
        clock = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        Corvane::Network::Service::RequestServices::ServerClock = &answers;
        popupsSlot.emplace(Corvane::VIP::ILuckyCharmRefillPopups::Current, &popups);
        VIPClientUtil::OnRecurrentRewardGiven.Register(&VIPClientUtil::CollectRecurrentReward);
    }
    void TearDown() override {
        VIPClientUtil::Release();
        VIPClientUtil::OnRecurrentRewardGiven.Clear();
        VIPClientUtil::DisableRecurrentReward = true;
        popupsSlot.reset();
        Corvane::Network::Service::RequestServices::ServerClock = nullptr;
        MapScreenOn::TearDown();
    }

    Corvane::App::GameManager* clock = nullptr;
    Corvane::Game::AnswerServerClock answers;
    TestSupport::RecordingLuckyCharmPopups popups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::VIP::ILuckyCharmRefillPopups*>> popupsSlot;
};

TEST_F(VipDailyRewardRoadTest, AfterServerMidnightTheRewardIsAnsweredBookedAddedAndShown) {
    bool created = false;
    PlayerService::Instance()->Create(VipDevice, "Patron", [&] { created = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return created; }));
    auto record = LoadPlayer(VipDevice);
    ASSERT_TRUE(record && record->Id);
    // Given today, by the server's clock of that answer.
    const Platform::DateTime today = clock->ServerDateSkewed();
    ASSERT_GT(today.Year(), 2000);
    record->VipData = std::make_shared<POCO::VIP::VipData>();
    record->VipData->LastTimeRecurrentRewardsGiven = today;
    // Arranged as the server would have paid it: the purses are not the client's to save.
    ASSERT_EQ(server.StorePlayer(*record), 200);
    const int gold = record->SoftCurrency;
    const int rubies = record->HardCurrency;

    auto& player = *handler->Player;
    player.Id = *record->Id;
    player.VipData = record->VipData;
    player.SetCurrencies(gold, 0, rubies, 0, 0, 0, 0, 0);
    VIPClientUtil::Setup();
    VIPClientUtil::DisableRecurrentReward = false;
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(popups.DailyRewards.empty()) << "not due on the day it was given";

    // The server a day ahead: its next answer moves the game's clock past midnight.
    ASSERT_TRUE(server.Restart({"--clock-offset", "86400"})) << server.Problem();
    Corvane::Network::Service::RequestHandler::UrlPrefix = server.BaseUrl();
    ASSERT_TRUE(LoadPlayer(VipDevice));
    ASSERT_TRUE(RunUntil([&] { return !popups.DailyRewards.empty(); }));
    // The shipped programme's first tier, from 0 points: 5 rubies and 500 gold.
    EXPECT_EQ(popups.DailyRewards, std::vector<int>{1});
    EXPECT_EQ(player.SoftCurrency(), gold + 500);
    EXPECT_EQ(player.HardCurrency(), rubies + 5);
    EXPECT_FALSE(VIPClientUtil::DisableRecurrentReward);
    EXPECT_NE(player.VipData->LastTimeRecurrentRewardsGiven.Day(), today.Day());

    const auto stored = LoadPlayer(VipDevice);
    ASSERT_TRUE(stored && stored->VipData);
    EXPECT_EQ(stored->SoftCurrency, gold + 500);
    EXPECT_EQ(stored->HardCurrency, rubies + 5);
    // Asked once: the reward is not due again that day.
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(popups.DailyRewards.size(), 1u);
}

}  // namespace
