// The inventory's size and free places, and buying one more upgrade: the popups on the way, the
// request, and what changes only once the server accepted it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/audio/AudioManager.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/AnalyticsService.h"
#include "player/model/Player.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"
#include "support/RecordingPlayerPopups.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::Player;
using Platform::AnalyticsService;

namespace {

// Two bare Player tests check how places are counted and found, and a fixture then runs a purchase
// from the first popup to the server's reply. The place counts come from a configuration that
// SetSlots puts in the static Alias registry, so it must be set before a size is asked for and
// released afterwards. In a purchase, ExpandInventory opens a popup, popups.Answer plays the
// user's choice, and Accept plays the server's reply. The fixture's events and results lists
// record what the player announced and what the caller was told.
void SetSlots(int base, int perUpgrade, int maximum) {
    auto units = std::make_shared<Corvane::Configuration::UnitConfigurationAsset>();
    units->InventoryBaseSlots = base;
    units->InventorySlotsPerUpgrade = perUpgrade;
    units->InventoryMaxSlots = maximum;
    Corvane::Util::Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(units);
}

// Appends items that carry nothing but a position. Calls add to what is already there, so {0, 1,
// 3} followed by {2} fills four places.
void FillInventory(Player& player, std::vector<int> positions) {
    for (int position : positions) {
        Corvane::Units::Items::InventoryItem item;
        item.Position = position;
        player.Inventory.Items.push_back(item);
    }
}

TEST(InventorySlotsTest, TheSizeGrowsPerUpgradeUpToTheMaximum) {
    struct Row {
        // Size is base plus upgrades times places per upgrade, cut at the maximum: 20 + 7 x 5 = 55
        // becomes 40, 20 + 2 x 5 = 30 stays, and 20 + 4 x 5 = 40 meets the maximum exactly.
        int Base, PerUpgrade, Maximum, Upgrades, Size;
    } rows[] = {{20, 5, 40, 7, 40}, {20, 5, 40, 2, 30}, {20, 5, 40, 0, 20}, {20, 5, 40, 4, 40}};
    for (const Row& row : rows) {
        SetSlots(row.Base, row.PerUpgrade, row.Maximum);
        Player player;
        player.DatabaseInventoryUpgrades = row.Upgrades;
        EXPECT_EQ(player.InventorySize(), row.Size) << "upgrades " << row.Upgrades;
    }
    // The registry is static, so the configuration is dropped here to keep it from reaching the
    // next test.
    Corvane::Util::Alias::Release();
}

TEST(InventorySlotsTest, AnItemLeavingABossGetsTheSmallestFreePlaceOrAWarningWhenFull) {
    TestSupport::RecordingPlayerPopups popups;
    // A base and a maximum of 4 with nothing per upgrade fix the size at 4, places 0 to 3,
    // whatever the upgrade count.
    SetSlots(4, 0, 4);
    Player player;
    EXPECT_EQ(player.FindAvailableInventorySlot(false), 0);
    FillInventory(player, {0, 1, 3});
    // Three items are stored, but place 2 is the gap between them; a search that went by the item
    // count would give 3.
    EXPECT_EQ(player.FindAvailableInventorySlot(false), 2);
    EXPECT_TRUE(popups.Warnings.empty());
    FillInventory(player, {2});
    // -1 reports that no place is left, and it comes with the warning popup; the earlier
    // successful searches raised none.
    EXPECT_EQ(player.FindAvailableInventorySlot(false), -1);
    ASSERT_EQ(popups.Warnings.size(), 1u);
    EXPECT_EQ(popups.Warnings[0].Text, "WarningInventoryCantUnnequip");
    EXPECT_EQ(popups.Warnings[0].Duration, 3.0f);
    // A switch trades places with an inventory item, so a full inventory does not matter.
    EXPECT_EQ(player.FindAvailableInventorySlot(true), -2);
    EXPECT_EQ(popups.Warnings.size(), 1u);
    Corvane::Util::Alias::Release();
}

class InventoryExpansionTest : public TestSupport::ServicePipelineFixture {
protected:
    // Analytics and audio journals are static, so they are cleared before the counts in the tests
    // can mean anything. The player starts with 2 upgrades, which is 20 + 2 x 5 = 30 of at most 40
    // places, and with 200 rubies, enough for one upgrade at 50 + 2 x 25 = 100.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        AnalyticsService::Release();
        Platform::Audio::AudioManager::ClearJournal();
        SetSlots(20, 5, 40);
        auto prices = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
        prices->InventorySlotBasePrice = 50;
        prices->InventorySlotIncrementPerUpgrade = 25;
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(prices);
        auto vip = std::make_shared<POCO::VIP::VipConfig>();
        vip->HardCurrencyToVipPointsRate = 0.25f;
        Player::VipProgramme = vip;
        env.Services.Texts = {{"ConfirmBuyInventorySlotPopupTitle", "More room"},
                              {"ConfirmBuyInventorySlotPopupDescription", "Buy 5 places for {0} rubies?"},
                              {"InventoryLimitNotEnoughRuby", "Not enough rubies"},
                              {"InventoryLimitPopupTitle", "Full"},
                              {"InventoryLimitPopupDescription", "No more places"},
                              {"GenericOk", "OK"}};
        player = std::make_unique<Player>();
        player->Id = "p-1";
        player->VipData = std::make_shared<POCO::VIP::VipData>();
        player->DatabaseInventoryUpgrades = 2;
        player->SetHardCurrency(200);
        player->onTryExpandInventory.Register({this, &InventoryExpansionTest::Tried});
        player->onExpandInventory.Register({this, &InventoryExpansionTest::Expanded});
        player->onCancelExpandInventory.Register({this, &InventoryExpansionTest::Cancelled});
    }
    // The player goes first, while the registry and the pipeline it was built on still stand.
    // VipProgramme is a static of Player, so it outlives the player and has to be cleared by hand.
    void TearDown() override {
        player.reset();
        Player::VipProgramme.reset();
        Corvane::Util::Alias::Release();
        AnalyticsService::Release();
        ServicePipelineFixture::TearDown();
    }

    void Tried() { events.push_back("try"); }
    void Expanded() { events.push_back("expand"); }
    void Cancelled() { events.push_back("cancel"); }
    // The callback appends each answer instead of keeping the latest, so a second call would show
    // as a second entry. It captures this and must not be called after the fixture is gone.
    std::function<void(bool)> Recording() {
        return [this](bool result) { results.push_back(result); };
    }
    // Answers the first request sent with a default ReturnPackage, which counts as acceptance, and
    // steps once so the reply is handled before the checks that follow. A request must already
    // have been sent.
    void Accept() {
        transport->Answer(0, Platform::FakeHttpAnswer::Ok(
                                 Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step();
    }

    TestSupport::RecordingPlayerPopups popups;
    std::unique_ptr<Player> player;
    std::vector<std::string> events;
    std::vector<bool> results;
};

TEST_F(InventoryExpansionTest, AConfirmedPurchaseIsSentAndAppliedOnlyOnceTheServerAccepts) {
    player->ExpandInventory(Recording());
    // Price: 50 + 2 upgrades x 25 = 100; VIP points: ceil(100 x 0.25) = 25.
    ASSERT_EQ(popups.Popups.size(), 1u);
    const auto& ask = popups.Popups[0];
    EXPECT_EQ(ask.Kind, "price");
    EXPECT_EQ(ask.Title, "More room");
    EXPECT_EQ(ask.Text, "Buy 5 places for 100 rubies?");
    EXPECT_EQ(ask.Confirm, "GenericConfirm");
    EXPECT_EQ(ask.Cancel, "GenericCancel");
    EXPECT_EQ(ask.Price, "100");
    EXPECT_EQ(ask.VipPoints, "25");
    EXPECT_EQ(events, std::vector<std::string>{"try"});

    // The yes closes the popup and sends the request, but nothing is booked yet: a player changed
    // too early would show 100 rubies and 3 upgrades here, and the caller would already have its
    // answer.
    popups.Answer(0, true);
    EXPECT_TRUE(popups.Popups[0].Closed);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/upgrade_inventory_size");
    EXPECT_EQ(player->HardCurrency(), 200);
    EXPECT_EQ(player->DatabaseInventoryUpgrades, 2);
    EXPECT_TRUE(results.empty());

    Accept();
    // 200 - 100 leaves 100 rubies, and the third upgrade makes 20 + 3 x 5 = 35 places.
    EXPECT_EQ(player->HardCurrency(), 100);
    EXPECT_EQ(player->VipData->VipPoints, 25);
    EXPECT_EQ(player->DatabaseInventoryUpgrades, 3);
    EXPECT_EQ(player->InventorySize(), 35);
    EXPECT_EQ(events, (std::vector<std::string>{"try", "expand"}));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("ExpandInventory"), 1);
    ASSERT_FALSE(AnalyticsService::ResourceEvents().empty());
    const auto& sink = AnalyticsService::ResourceEvents()[0];
    EXPECT_EQ(sink.FlowType, AnalyticsService::Flow::Sink);
    EXPECT_EQ(sink.Currency, "HardCurrency");
    EXPECT_EQ(sink.Amount, 100.0f);
    EXPECT_EQ(sink.ItemType, "Misc");
    EXPECT_EQ(sink.ItemId, "ExpandInventory");
    ASSERT_EQ(AnalyticsService::DesignEvents().size(), 1u);
    const std::string& design = AnalyticsService::DesignEvents()[0].Id;
    // rfind with start 0 can match only at the very beginning, so this checks a prefix; the next
    // line lets the name stand anywhere in the id.
    EXPECT_EQ(design.rfind("BossSlot - General", 0), 0u) << design;
    EXPECT_NE(design.find("ExpandInventory"), std::string::npos) << design;
    // The paid price goes through the currency operation without a key, so the only hook is the
    // expansion's own: new upgrade count, hard currency (2), price.
    ASSERT_EQ(AnalyticsService::Hooks().size(), 1u);
    EXPECT_EQ(AnalyticsService::Hooks()[0].Name, "BossExpandInventory");
    EXPECT_EQ(AnalyticsService::Hooks()[0].Arguments, "3, 2, 100");
}

TEST_F(InventoryExpansionTest, EveryWayThatEndsWithoutAPurchaseCallsBackFalseOnce) {
    struct Row {
        const char* Name;
        int Upgrades, Rubies;
        bool Refuse, Confirm;
        // The ruby row is one short of the price of 100. The maximum row has 20 + 4 x 5 = 40
        // places already, so it ends before the try event and shows a plain popup instead of a
        // price.
        const char* LastPopup;
        std::vector<std::string> Events;
    } rows[] = {
        {"declined", 2, 200, false, false, "price", {"try", "cancel"}},
        // Mend: the caller of an expansion the player cannot pay hears that it ended.
        {"too few rubies", 2, 99, false, true, "rubies", {"try", "cancel"}},
        {"no popup could open", 2, 200, true, true, "", {"try", "cancel"}},
        {"at the maximum", 4, 200, false, true, "simple", {"cancel"}},
    };
    for (const Row& row : rows) {
        // The rows share one player and one recorder, so both are reset here. The transport is
        // not, because no row may send anything and its count must stay 0 throughout.
        popups.Popups.clear();
        popups.Refuse = row.Refuse;
        events.clear();
        results.clear();
        player->DatabaseInventoryUpgrades = row.Upgrades;
        player->SetHardCurrency(row.Rubies);
        player->ExpandInventory(Recording());
        // Answer each popup as it comes up, the new ones too.
        for (std::size_t i = 0; i < popups.Popups.size(); ++i) popups.Answer(i, row.Confirm);
        // Comparing the whole vector checks the number of calls as well as the value.
        EXPECT_EQ(results, std::vector<bool>{false}) << row.Name;
        EXPECT_EQ(events, row.Events) << row.Name;
        EXPECT_EQ(popups.OpenCount(), 0u) << row.Name;
        // When popups are refused the list may be empty, and back() on an empty vector is
        // undefined.
        if (!popups.Popups.empty()) {
            EXPECT_EQ(popups.Popups.back().Kind, row.LastPopup) << row.Name;
        }
        EXPECT_EQ(transport->SentCount(), 0u) << row.Name;
        EXPECT_EQ(player->HardCurrency(), row.Rubies) << row.Name;
        EXPECT_EQ(player->DatabaseInventoryUpgrades, row.Upgrades) << row.Name;
    }
    // The list still holds the popups of the last row, the player at the maximum, so these checks
    // depend on that row staying last.
    ASSERT_FALSE(popups.Popups.empty());
    EXPECT_EQ(popups.Popups.back().Title, "Full");
    EXPECT_EQ(popups.Popups.back().Text, "No more places");
    EXPECT_EQ(popups.Popups.back().Confirm, "OK");
}

// The player is destroyed at two points: with the popup still open, where a later yes sends
// nothing, and with the request under way, where the reply is dropped. In both cases the caller
// hears nothing at all, not even false.
TEST_F(InventoryExpansionTest, APlayerGoneWhileThePopupOrTheRequestWaitsIsNeverReached) {
    player->ExpandInventory(Recording());
    player.reset();
    popups.Answer(0, true);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_TRUE(results.empty());

    player = std::make_unique<Player>();
    player->Id = "p-2";
    player->SetHardCurrency(500);
    player->ExpandInventory(Recording());
    // The first player's popup is still in the recorder as entry 0, so the new one is entry 1.
    popups.Answer(1, true);
    ASSERT_EQ(transport->SentCount(), 1u);
    player.reset();
    Accept();
    EXPECT_TRUE(results.empty());
}

}  // namespace
