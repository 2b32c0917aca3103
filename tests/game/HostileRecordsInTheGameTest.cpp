// Values no real server sends, planted as the development server's own data: a player record with a
// count or id below zero, and a won level kept with rewards below zero or past a purse's range. The
// game's player handler reads them as the game loads its player and applies a won level's result:
// each reaches the game's generic error popup (titled, its code "EPRP") with the record and field
// named in the log, nothing of the record is kept, and the game goes on running its frames until
// the player closes the popup. The stored record untouched loads as before.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "app/assets/CVAssetManager.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/shop/BoosterReward.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/handler/ErrorUtil.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Network::Service::RequestServices;
namespace Players = Corvane::Players;

constexpr const char* HostileDevice = "hostile-records";
constexpr std::int32_t HostileInt32Max = std::numeric_limits<std::int32_t>::max();

class HostileRecordsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        // The game's own error popups, opening through the recorded popup opener.
        RequestServices::ErrorPopups = &errors;
        // The bundle system as the start-up sets it up: a won level's reward is applied once the
        // bundles it needs are loaded.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::CVAssetManager::Setup());
        ASSERT_TRUE(session.RunUntil([] { return Corvane::Assets::CVAssetManager::LoadedCorrectly; }, 60))
            << "the content's bundles did not set up";
        playerId = client.Create(HostileDevice, "Keeper");
        ASSERT_FALSE(playerId.empty());
        stored = client.Load(HostileDevice);
        ASSERT_TRUE(stored);
        // A returning player: one dragon warrior, 500 gold, 48 rubies, the first level cleared.
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Dragon;
        type.Class = POCO::UnitClassNew::Warrior;
        auto boss = std::make_shared<POCO::BossModel>();
        boss->Id = 1;
        boss->Name = std::string("Vex");
        boss->UnitType = POCO::UnitTypeText::Format(type);
        boss->Experience = 40;
        boss->EquipedPotion = -1;  // no potion chosen: the one id the record keeps below zero
        stored->Bosses = std::vector<std::shared_ptr<POCO::BossModel>>{boss};
        stored->SoftCurrency = 500;
        stored->HardCurrency = 48;
        stored->Progression = std::vector<std::int32_t>{1101};
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetUniqueDeviceId(HostileDevice);
        Platform::LogSink::Clear();
    }
    void TearDown() override {
        session.Stop();
        Corvane::Assets::CVAssetManager::Release();
        GameFixture::TearDown();
    }

    // The game's player handler loads the device's player, as the start-up does.
    void LoadTheGamesPlayer() {
        Players::PlayerHandler::SetUniqueDeviceId(HostileDevice);
        handler->LoadPlayer();
        ASSERT_TRUE(session.RunUntil([this] { return Loaded() || !Services().Popups.empty(); }, 600));
    }
    bool Loaded() const { return handler->Player && handler->Player->Id == playerId; }
    TestSupport::RequestServicesRecorder& Services() { return session.env.Services; }

    // The one popup the game opened is its titled generic error, and frames still run under it.
    void ExpectTheGenericErrorNaming(const std::string& field) {
        ASSERT_EQ(Services().Popups.size(), 1u);
        const auto& popup = Services().Popups.front();
        EXPECT_EQ(popup.Title, "Error!");
        EXPECT_EQ(popup.Text, "An unhandled error occurred. Please restart the game.");
        EXPECT_EQ(popup.Button, "Quit");
        EXPECT_FALSE(popup.Closed);
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "the server's record is out of range: " + field))
            << "the log names " << field;
        // The game steps on under its popup, which stays until the player closes it.
        session.RunUntil([] { return false; }, 30);
        EXPECT_NE(Players::PlayerHandler::Instance(), nullptr);
        EXPECT_FALSE(Services().Popups.front().Closed);
    }

    TestSupport::DevServerSession session;
    TestSupport::DevServerClient client{session.server};
    Players::ErrorUtil errors;
    Players::PlayerHandler* handler = nullptr;
    std::string playerId;
    std::shared_ptr<POCO::PlayerModel> stored;
};

struct HostilePlayerCase {
    const char* name;
    std::function<void(POCO::PlayerModel&)> plant;
    const char* field;  // none: the record loads
};

TEST_F(HostileRecordsInTheGameTest, APlayerRecordBelowZeroReachesTheErrorPopupNamingItsFieldAndIsNotKept) {
    const HostilePlayerCase cases[] = {
        {"as stored", [](POCO::PlayerModel&) {}, nullptr},
        {"negated gold", [](POCO::PlayerModel& p) { p.SoftCurrency = -500; }, "PlayerModel.SoftCurrency = -500"},
        {"negated rubies", [](POCO::PlayerModel& p) { p.HardCurrency = -48; }, "PlayerModel.HardCurrency = -48"},
        {"negated level id", [](POCO::PlayerModel& p) { p.Progression = std::vector<std::int32_t>{-1101}; },
         "PlayerModel.Progression[0] = -1101"},
        {"negated boss experience", [](POCO::PlayerModel& p) { (*p.Bosses)[0]->Experience = -40; },
         "PlayerModel.Bosses[0].Experience = -40"},
        {"negated boss id", [](POCO::PlayerModel& p) { (*p.Bosses)[0]->Id = -1; }, "PlayerModel.Bosses[0].Id = -1"},
        {"negated mode league",
         [](POCO::PlayerModel& p) {
             p.MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
             p.MultiplayerData->League = -3;
         },
         "PlayerModel.MultiplayerData.League = -3"},
        {"maxed mode soul stones",
         [](POCO::PlayerModel& p) {
             p.MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
             p.MultiplayerData->League = 1;
             p.MultiplayerData->Coins = 2147483647;
         },
         "PlayerModel.MultiplayerData.Coins = 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto planted = client.Load(HostileDevice);
        ASSERT_TRUE(planted);
        c.plant(*planted);
        ASSERT_EQ(session.server.StorePlayer(*planted), 200);
        handler->Player = std::make_unique<Players::Player>();
        Services().Popups.clear();
        Platform::LogSink::Clear();
        ASSERT_NO_FATAL_FAILURE(LoadTheGamesPlayer());
        if (c.field == nullptr) {
            EXPECT_TRUE(Loaded());
            EXPECT_TRUE(Services().Popups.empty());
            EXPECT_EQ(handler->Player->SoftCurrency(), stored->SoftCurrency);
        } else {
            EXPECT_FALSE(Loaded()) << "nothing of the record is kept";
            ASSERT_NO_FATAL_FAILURE(ExpectTheGenericErrorNaming(c.field));
        }
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);
    }
}

TEST_F(HostileRecordsInTheGameTest, AnEmptyInventoryEntryLoadsWithoutAnItemAndAnIdBelowItIsRefused) {
    const auto entry = [](std::int32_t id, std::int32_t instanceId) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = id;
        item->InstanceId = instanceId;
        return item;
    };
    // Two of the shipped catalogue's equipment pieces, either side of an empty entry.
    auto planted = client.Load(HostileDevice);
    ASSERT_TRUE(planted);
    planted->Inventory = std::vector<std::shared_ptr<POCO::Item>>{entry(1000, 71), entry(-1, 0), entry(1001, 72)};
    ASSERT_EQ(session.server.StorePlayer(*planted), 200);
    ASSERT_NO_FATAL_FAILURE(LoadTheGamesPlayer());
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(Services().Popups.empty());
    ASSERT_EQ(handler->Player->Inventory.Items.size(), 2u);
    EXPECT_EQ(handler->Player->Inventory.Items[1].InstanceId, 72);
    EXPECT_EQ(handler->Player->Inventory.Items[1].Position, 2);

    planted->Inventory = std::vector<std::shared_ptr<POCO::Item>>{entry(-2, 73)};
    ASSERT_EQ(session.server.StorePlayer(*planted), 200);
    handler->Player = std::make_unique<Players::Player>();
    Platform::LogSink::Clear();
    ASSERT_NO_FATAL_FAILURE(LoadTheGamesPlayer());
    EXPECT_FALSE(Loaded());
    ASSERT_NO_FATAL_FAILURE(ExpectTheGenericErrorNaming("PlayerModel.Inventory[0].Id = -2"));
    ASSERT_EQ(session.server.StorePlayer(*stored), 200);
}

struct HostileRewardCase {
    const char* name;
    std::function<void(POCO::RewardInfo&)> plant;
    std::string field;  // empty: the reward is applied
};

TEST_F(HostileRecordsInTheGameTest, AWonLevelsRewardsBelowZeroOrPastThePurseReachTheErrorPopupNamingTheirFieldAndAreNotPaid) {
    const auto chest = [](std::int32_t boosterId) {
        auto booster = std::make_shared<POCO::BoosterReward>();
        booster->BoosterId = boosterId;
        return booster;
    };
    const HostileRewardCase cases[] = {
        {"a sound reward", [](POCO::RewardInfo& r) { r.SoftCurrency = 100; }, ""},
        {"negated gold", [](POCO::RewardInfo& r) { r.SoftCurrency = -100; }, "RewardInfo.SoftCurrency = -100"},
        {"negated experience", [](POCO::RewardInfo& r) { r.Experience = -30; }, "RewardInfo.Experience = -30"},
        {"negated chest", [&](POCO::RewardInfo& r) { r.BoosterReward.emplace({chest(-1)}); },
         "RewardInfo.BoosterReward[0].BoosterId = -1"},
        {"negated fragments",
         [](POCO::RewardInfo& r) {
             auto fragment = std::make_shared<POCO::Fragment>();
             fragment->Id = 1136;
             fragment->Quantity = -3;
             r.Fragments.emplace({fragment});
         },
         "RewardInfo.Fragments[0].Quantity = -3"},
        {"maxed gold", [](POCO::RewardInfo& r) { r.SoftCurrency = HostileInt32Max; },
         "RewardInfo.SoftCurrency = 2147483647 would carry the purse of 500 past 2147483647"},
        {"maxed rubies", [](POCO::RewardInfo& r) { r.HardCurrency = HostileInt32Max; },
         "RewardInfo.HardCurrency = 2147483647 would carry the purse of 48 past 2147483647"},
    };
    ASSERT_NO_FATAL_FAILURE(LoadTheGamesPlayer());
    ASSERT_TRUE(Loaded());
    const std::int32_t levelId = 1101;
    const std::int32_t bossId = (*stored->Bosses)[0]->Id;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        POCO::RewardInfo planted;
        c.plant(planted);
        ASSERT_EQ(session.server.StoreLevelResult(playerId, levelId, planted), 200);
        handler->Player->SetSoftCurrency(500);
        handler->Player->SetHardCurrency(48);
        Services().Popups.clear();
        Platform::LogSink::Clear();
        // The won level reported as the victory screen reports it, its answer handed to the player
        // handler as the victory screen hands it.
        std::shared_ptr<POCO::RewardInfo> answer;
        ::Assets::Scripts::Service::PlayerService::Instance()->LevelComplete(
            playerId, bossId, levelId, 0, 0, 0, 0, 0.0f, 0, 0, {}, "", true,
            [&answer](const std::shared_ptr<POCO::RewardInfo>& reward) { answer = reward; });
        ASSERT_TRUE(session.RunUntil([&answer] { return answer != nullptr; }, 600)) << "the server answers the kept result";
        bool applied = false;
        handler->ProcessRewardInfos(answer, "Level - Completed", true, [&applied] { applied = true; });
        session.RunUntil([&] { return applied || !Services().Popups.empty(); }, 60);
        if (c.field.empty()) {
            EXPECT_TRUE(applied);
            EXPECT_TRUE(Services().Popups.empty());
            EXPECT_EQ(handler->Player->SoftCurrency(), 600);
        } else {
            EXPECT_FALSE(applied) << "the screen that asked is not handed the reward";
            EXPECT_EQ(handler->Player->SoftCurrency(), 500);
            EXPECT_EQ(handler->Player->HardCurrency(), 48);
            ASSERT_NO_FATAL_FAILURE(ExpectTheGenericErrorNaming(c.field));
        }
    }
}

}  // namespace
