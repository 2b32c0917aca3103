// The mode's shop purchases against a scripted server: the buy button's dispatch, the cage's league
// price taken again at the answer, the soul stones of the answer, the free cage's callback before its
// content, and a refusal that leaves neither the overlay up nor the client's model changed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LoaderHandler.h"
#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/shop/BuyCageTO.h"
#include "net/records/shop/CoinsPackTO.h"
#include "net/service/RequestServices.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Panel.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/ShopCageAsset.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "support/ServicePipelineFixture.h"

namespace {

using Corvane::Multiplayer::MultiplayerShopGUIUtil;
using Corvane::Multiplayer::ShopItemType;

// Stands in for the rewards side and notes only that content arrived. Upgrade boxes are ignored
// and the inventory is null, so the tests can check the order of events but not what was granted.
class RecordingRewards : public Corvane::Players::IMultiplayerRewards {
public:
    // Borrowed from the fixture; while it is null, content arrives without being noted.
    std::vector<std::string>* Log = nullptr;
    void AddNewContent(const POCO::Multiplayer::ChestContent&) override {
        if (Log) Log->push_back("content");
    }
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>&) override {}
    std::shared_ptr<Corvane::Multiplayer::MultiplayerInventory> GetMultiplayerMinions(
        const std::shared_ptr<POCO::Multiplayer::MultiplayerData>&) override {
        return nullptr;
    }
};

// Gives the shop fixed answers, so the expected points, prices and pack order can be worked out by
// hand.
class FixedShopServices : public Corvane::Multiplayer::IMultiplayerShopServices {
public:
    // Integer division: 120 rubies give 12 points, and fewer than 10 give none.
    int ConvertHardCurrencyToVipPoints(int rubies) const override { return rubies / 10; }
    Corvane::UI::PopupFill ChestOpening(std::shared_ptr<POCO::Multiplayer::ChestContent>, const std::string&) const override {
        return {};
    }
    // Pack 2 costs 4500 gold for 500 soul stones and pack 1 costs 1000 for 100. The list puts pack
    // 2 first, so list order and id order differ.
    std::vector<SoulStonePack> OrderedSoulStonePacks() const override { return {{2, 4500, 500, 1, "", "", "", 0.0f}, {1, 1000, 100, 2, "", "", "", 0.0f}}; }
};

class MultiplayerShopPurchasesTest : public TestSupport::ServicePipelineFixture {
protected:
    // The base fixture comes first, then the registered clock and cage catalogue, the player, the
    // static hooks and last the loader.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        clock = Platform::GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        auto cages = std::make_shared<Corvane::Multiplayer::ShopCageAsset>();
        Corvane::Multiplayer::ShopCageData cage;
        cage.Id = 4;
        cage.HardCurrencyBasePrice = 80;
        // Growth is linear from league 1: 80 * (1 + 0.25 * 2) = 120 in league 3. Compounding would
        // give 125, so the price test tells the two apart.
        cage.PriceGrowthByLeague = 0.25f;
        cages->ShopCages.push_back(cage);
        Corvane::Util::Alias::Set<Corvane::Multiplayer::ShopCageAsset>(cages);

        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "p1";
        players->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        players->Player->MultiplayerData->League = 1;
        // The log, the rewards and the services are members of the fixture, and the statics set
        // here only borrow them.
        rewards.Log = &log;
        Corvane::Players::IMultiplayerRewards::Current = &rewards;
        Corvane::Multiplayer::IMultiplayerShopServices::Current = &services;

        Platform::GameObject* loaderObject = Platform::GameObject::Create("Loader");
        // The loader is added while its object is inactive and is switched on only after the panel
        // is assigned, so nothing that runs on activation finds the panel missing.
        loaderObject->SetActive(false);
        loader = loaderObject->AddComponent<Corvane::App::LoaderHandler>();
        Platform::GameObject* overlay = Platform::GameObject::Create("Overlay");
        overlay->GetTransform().SetParent(&loaderObject->GetTransform());
        overlay->AddComponent<Platform::UI::Panel>();
        loader->LoadingPanelObject = overlay;
        loaderObject->SetActive(true);
    }
    // The two static hooks point into this fixture, so they are cleared before its members are
    // destroyed. The alias registrations are released last, after the base fixture has shut down.
    void TearDown() override {
        Corvane::Players::IMultiplayerRewards::Current = nullptr;
        Corvane::Multiplayer::IMultiplayerShopServices::Current = nullptr;
        ServicePipelineFixture::TearDown();
        Corvane::Util::Alias::Release();
    }
    // Builds the body of a successful answer. The coins field is what a soul stone purchase
    // credits, and the minion list is present but empty instead of absent.
    static std::vector<std::uint8_t> Content(int coins) {
        POCO::Multiplayer::ChestContent content;
        content.Coins = coins;
        content.Minions.emplace();
        return Wire::MessagePackSerializer::Serialize(content);
    }
    // A refusal is a normal content record with its error set. It is sent with a successful HTTP
    // status, so the client has to notice it in the body.
    static std::vector<std::uint8_t> Refusal() {
        POCO::Multiplayer::ChestContent refusal;
        refusal.Error = std::string("162");
        return Wire::MessagePackSerializer::Serialize(refusal);
    }
    // Also false when the panel is gone, so a destroyed overlay counts as hidden.
    bool OverlayUp() const { return loader->LoadingPanelObject && loader->LoadingPanelObject->ActiveSelf(); }
    Corvane::Players::Player& Player() { return *players->Player; }

    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
    Corvane::App::LoaderHandler* loader = nullptr;
    // Written by both the rewards and the free cage's callback, so one list shows which ran first.
    std::vector<std::string> log;
    RecordingRewards rewards;
    FixedShopServices services;
};

TEST_F(MultiplayerShopPurchasesTest, TheCagePriceGrowsWithTheLeague) {
    // Base 80 with a growth of 0.25: 80 in league 1, 120 in league 3; a cage the catalogue lacks, 0.
    struct Case {
        int cage;
        int league;
        int price;
    };
    // Cage 9 is not in the catalogue, which holds only cage 4.
    for (const Case& c : {Case{4, 1, 80}, Case{4, 3, 120}, Case{9, 3, 0}}) {
        SCOPED_TRACE(c.league);
        Player().MultiplayerData->League = c.league;
        EXPECT_EQ(MultiplayerShopGUIUtil::CagePrice(c.cage), c.price);
    }
}

TEST_F(MultiplayerShopPurchasesTest, TheBuyButtonSendsByKindAndTheOtherKindsNothing) {
    // Enough for every kind: the cage costs 80 rubies, and soul stone pack 1 takes exactly 1000
    // gold. A missing request therefore can't be blamed on the balance.
    Player().SetHardCurrency(1000);
    Player().SetSoftCurrency(1000);
    struct Case {
        ShopItemType type;
        const char* path;
    };
    for (const Case& c : {Case{ShopItemType::CHESTS, "buy_cage"}, Case{ShopItemType::SOUL_STONES, "buy_coins_pack"},
                          Case{ShopItemType::FREE_CHEST, "free_daily_cage"}, Case{ShopItemType::EVENTS, nullptr},
                          Case{ShopItemType::OFFERS, nullptr}, Case{static_cast<ShopItemType>(42), nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Requests pile up over the loop, so the count taken before the press is also the index of
        // the request this case sends.
        const std::size_t before = transport->SentCount();
        // Id 4 is the catalogue's cage and id 1 a known pack. The callback must not be empty,
        // since the free cage sends nothing without one.
        MultiplayerShopGUIUtil::OnBuyButton(c.type == ShopItemType::CHESTS ? 4 : 1, c.type, [] {});
        ASSERT_EQ(transport->SentCount() - before, c.path != nullptr ? 1u : 0u);
        if (c.path != nullptr) {
            EXPECT_EQ(transport->SentAt(before).Data().Url, std::string("http://game.test/api/multiplayer/") + c.path);
        }
    }
}

TEST_F(MultiplayerShopPurchasesTest, ACageTakesThePriceOfTheAnswersLeagueWithItsVipPoints) {
    Player().SetHardCurrency(200);
    Player().VipData = std::make_shared<POCO::VIP::VipData>();
    MultiplayerShopGUIUtil::BuyChest(4);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(Wire::MessagePackSerializer::Deserialize<TO::Multiplayer::BuyCageTO>(transport->SentAt(0).Data().Body)->CageId, 4);
    // The price was 80 when the request went out and is 120 when the answer comes.
    Player().MultiplayerData->League = 3;  // promoted while the purchase was on its way
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Content(0)));
    Step(30);
    // 200 - 120 = 80. Charging the price from the time of sending would leave 120.
    EXPECT_EQ(Player().HardCurrency(), 80);
    // Points follow the same later price: 120 / 10 = 12, where the earlier price would give 8.
    EXPECT_EQ(Player().VipData->VipPoints, 12) << "the points of the rubies charged";
    EXPECT_EQ(log, std::vector<std::string>{"content"});
    EXPECT_FALSE(OverlayUp()) << "hidden once the reveal is shown";
}

// A cage priced 0 (base price 0) is bought like any other: its content comes, and no rubies, no VIP
// points and no chest purchase event go with it.
TEST_F(MultiplayerShopPurchasesTest, ACagePricedNothingIsBoughtWithNoRubiesPointsOrPurchaseEvent) {
    // Replaces the catalogue registered in the set-up, so cage 5 is the only one on sale in this
    // test.
    auto cages = std::make_shared<Corvane::Multiplayer::ShopCageAsset>();
    Corvane::Multiplayer::ShopCageData free;
    free.Id = 5;
    free.NameKey = "CageFree";
    free.HardCurrencyBasePrice = 0;
    free.PriceGrowthByLeague = 0.25f;
    cages->ShopCages.push_back(free);
    Corvane::Util::Alias::Set<Corvane::Multiplayer::ShopCageAsset>(cages);
    // Released before the purchase so that events recorded earlier don't reach the loop below, and
    // again at the end so that this test leaves none behind.
    Platform::AnalyticsService::Release();
    // A small balance other than zero, so that any charge would show in the check after the
    // answer.
    Player().SetHardCurrency(7);
    Player().VipData = std::make_shared<POCO::VIP::VipData>();
    // League 4 adds 75 percent to the base price, which for a base of 0 is still 0.
    Player().MultiplayerData->League = 4;
    MultiplayerShopGUIUtil::BuyChest(5);
    ASSERT_EQ(transport->SentCount(), 1u) << "the purchase goes ahead";
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Content(0)));
    Step(30);
    EXPECT_EQ(log, std::vector<std::string>{"content"});
    EXPECT_EQ(Player().HardCurrency(), 7);
    EXPECT_EQ(Player().VipData->VipPoints, 0);
    for (const auto& event : Platform::AnalyticsService::EngineEvents()) EXPECT_NE(event.Name, "Mult - Shop - Chest");
    Platform::AnalyticsService::Release();
}

TEST_F(MultiplayerShopPurchasesTest, ExactlyThePriceBuysAndOneRubyLessAsks) {
    // One ruby below the league 1 price of 80: the purchase stops on the client, with no request
    // sent and no overlay left up.
    Player().SetHardCurrency(79);
    MultiplayerShopGUIUtil::BuyChest(4);
    EXPECT_EQ(transport->SentCount(), 0u);
    Step(30);
    EXPECT_FALSE(OverlayUp());
    Player().SetHardCurrency(80);
    MultiplayerShopGUIUtil::BuyChest(4);
    ASSERT_EQ(transport->SentCount(), 1u);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Content(0)));
    Step(30);
    // 80 - 80 = 0, so the comparison with the price includes equality.
    EXPECT_EQ(Player().HardCurrency(), 0);
}

TEST_F(MultiplayerShopPurchasesTest, ASoulStonePackCreditsTheAnswersSoulStonesAndTakesItsGold) {
    // The pack costs 1000, which leaves the 500 expected below.
    Player().SetSoftCurrency(1500);
    MultiplayerShopGUIUtil::BuySoulStone(1);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(Wire::MessagePackSerializer::Deserialize<TO::Multiplayer::CoinsPackTO>(transport->SentAt(0).Data().Body)->PackId, 1);
    // The answer's 130 deliberately differs from the pack's 100, so the credited amount shows
    // which of the two was used.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Content(130)));
    Step(30);
    EXPECT_EQ(Player().SoulStones(), 130) << "the answer's, not the pack's 100";
    EXPECT_EQ(Player().SoftCurrency(), 500);
    EXPECT_TRUE(log.empty()) << "no chest opening for soul stones";
}

TEST_F(MultiplayerShopPurchasesTest, TooLittleGoldOrAnUnknownPackSendsNothing) {
    // One gold short of pack 1's price of 1000.
    Player().SetSoftCurrency(999);
    MultiplayerShopGUIUtil::BuySoulStone(1);
    // With gold to spare, only the unknown id 77 can stop the second purchase.
    Player().SetSoftCurrency(100000);
    MultiplayerShopGUIUtil::BuySoulStone(77);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(Player().SoftCurrency(), 100000);
}

TEST_F(MultiplayerShopPurchasesTest, TheOrderedPacksComeByStorePosition) {
    const auto packs = MultiplayerShopGUIUtil::GetOrderedSoulStonePacks();
    ASSERT_EQ(packs.size(), 2u);
    // The pack with the higher id comes first, so the list is not sorted by id.
    EXPECT_EQ(packs[0].Id, 2);
    EXPECT_EQ(MultiplayerShopGUIUtil::GetSoulStonePackById(1)->SoulStoneAmmount, 100);
    // An unknown id gives an empty optional, so callers must check it before reading the pack.
    EXPECT_FALSE(MultiplayerShopGUIUtil::GetSoulStonePackById(5).has_value());
}

TEST_F(MultiplayerShopPurchasesTest, TheFreeCageRunsItsCallbackBeforeTheContentAndStampsTheServerClock) {
    // The callback writes to the same log as the rewards, which makes their order visible in a
    // single comparison.
    MultiplayerShopGUIUtil::CollectFreeChest([this] { log.push_back("callback"); });
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/free_daily_cage");
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Content(0)));
    Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "content"}));
    // The fixture's fixed clock is the registered server clock, so the collection time can be
    // compared tick for tick.
    EXPECT_EQ(Player().MultiplayerData->LastFreeChestCollected.Ticks(), clock->Now.Ticks());

    MultiplayerShopGUIUtil::CollectFreeChest(nullptr);
    // The count is still that of the first collection, so the second call returned before sending.
    EXPECT_EQ(transport->SentCount(), 1u) << "no callback, nothing asked";
}

TEST_F(MultiplayerShopPurchasesTest, ARefusedPurchaseHidesTheOverlayAndChangesNothing) {
    // The client can afford the 80 rubies, so the refusal comes from the server's answer and not
    // from the local price check.
    Player().SetHardCurrency(200);
    MultiplayerShopGUIUtil::BuyChest(4);
    ASSERT_EQ(transport->SentCount(), 1u);
    // The overlay goes up as soon as the request is sent, before any answer, so the refusal path
    // has to take it down itself.
    EXPECT_TRUE(OverlayUp());
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Refusal()));
    Step(30);
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(env.Services.BusinessErrorPopups.size(), 1u) << "the refusal is still shown";
    // Rubies are charged only on a successful answer; a refused purchase needs no refund.
    EXPECT_EQ(Player().HardCurrency(), 200);
    EXPECT_TRUE(log.empty());
}

TEST_F(MultiplayerShopPurchasesTest, ThePurchaseAnsweredAfterThePlayerWentChangesNobody) {
    Player().SetHardCurrency(200);
    MultiplayerShopGUIUtil::BuyChest(4);
    ASSERT_EQ(transport->SentCount(), 1u);
    // Destroys the handler between request and answer. The fixture's own pointer to it is stale
    // from here on, so the test asks for the current player instead of using Player().
    Platform::Object::DestroyImmediate(players->GetGameObject());
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Content(0)));
    // The late answer must run through without a player to charge or reward.
    Step(30);
    EXPECT_EQ(Corvane::Players::PlayerHandler::CurrentPlayer(), nullptr);
}

}  // namespace
