// The mode's chests and shop against the development server, on what the game installs and ships:
// a won chest in the home's shipped slot strip is unlocked from its popup, the server's clock is
// moved past its end through the developer's route, the slot shows it open, and collecting it plays
// the chest opening and then the rewards list, its minions joining the mode's inventory; then the
// shipped shop opens on its chests, a cage is bought and the day's free cage collected, its item
// counting down to the server's next midnight; the chests' and shop's five analytics events are sent
// on their paths (a video, a chest opened at once, a cage, a pack and the free cage).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameManager.h"
#include "game/AnswerServerClock.h"
#include "net/NetworkConfiguration.h"
#include "net/service/RequestServices.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "platform/tasks/TaskScheduler.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "player/platform/VideoAdUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/chests/MultiplayerHomeChestSlots.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "support/ShippedModeShop.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/UIClickAction.h"
#include "app/localization/LocalizeLabel.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Multiplayer::ChestGUIUtil;
using Corvane::Multiplayer::FilterType;
using Corvane::Multiplayer::MultiplayerHomeChestSlots;
using Corvane::Multiplayer::MultiplayerShopGUIUtil;
using Corvane::Multiplayer::MultiplayerShopPanel;
using Corvane::Multiplayer::QuickplayChestSlot;
using Corvane::Multiplayer::GUI::Panels::MultiplayerRewardPopup;
using Corvane::Multiplayer::GUI::Panels::TimedChestInfoPopup;
using Platform::AnalyticsService;
using Platform::GameObject;

constexpr const char* ChestsRoadDevice = "device-chests";

class MultiplayerChestsRoadTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        session.server.Developer = true;
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        clock = GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        // The game's clock follows every answer's server time, as the game installs it.
        Corvane::Network::Service::RequestServices::ServerClock = &answers;
        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        // The bundles' table, as the start-up reads it before any screen loads a template.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Step(4);
        popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        handler = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        ChestGUIUtil::Reset();
        Platform::AnalyticsService::Release();
        MultiplayerShopGUIUtil::PreSelectedFilter = FilterType::NONE;
        MultiplayerShopPanel::CurrentFilter = FilterType::NONE;
    }
    void TearDown() override {
        ChestGUIUtil::Reset();
        Platform::Engine::Reset();
        Corvane::Network::Service::RequestServices::ServerClock = nullptr;
        session.Stop();
        Platform::Tweening::Tweens::Release();
        Corvane::Util::Alias::Holder = {};
        Corvane::Assets::CVAssetManager::Release();
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 1500) { return session.RunUntil(done, frames); }

    // The shipped template of the bundle, as the game's content loads it, made into the scene.
    GameObject* Made(const char* bundle, const char* name) {
        GameObject* prototype = nullptr;
        bool arrived = false;
        Corvane::UI::UIContent::Get()->LoadTemplate(bundle, name, [&](GameObject* loaded) {
            prototype = loaded;
            arrived = true;
        });
        EXPECT_TRUE(RunUntil([&] { return arrived; }, 120)) << bundle;
        if (prototype == nullptr) return nullptr;
        GameObject* made = Platform::Object::Instantiate(prototype);
        made->SetActive(true);
        return made;
    }
    // A button's click, as a finger on it runs it.
    static void Click(GameObject* button) {
        ASSERT_NE(button, nullptr);
        auto* action = button->GetComponent<Corvane::UI::UIClickAction>();
        ASSERT_NE(action, nullptr) << button->Name();
        action->Run();
    }
    static GameObject* Part(GameObject& root, const char* path) {
        Platform::Transform* found = root.GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    template <class P>
    P* Shown() {
        return dynamic_cast<P*>(popups->CurrentPopup());
    }
    template <class P>
    P* Opened() {
        EXPECT_TRUE(RunUntil([&] { return Shown<P>() != nullptr && !popups->IsAnimating(); }, 600));
        return Shown<P>();
    }
    Corvane::Players::Player& player() { return *handler->Player; }
    std::size_t InventoryMinions() {
        const auto& data = player().MultiplayerData;
        return data && data->Minions ? data->Minions->size() : 0;
    }
    // The player "Keeper" made from this device, as the server then holds it: a rare chest won into
    // slot 0, league 1, 500 rubies for a cage and, where given, that much gold. None if a step failed.
    std::shared_ptr<POCO::PlayerModel> KeeperWithAWonChest(std::optional<int> gold) {
        bool created = false;
        PlayerService::Instance()->Create(ChestsRoadDevice, "Keeper", [&] { created = true; }, nullptr);
        if (!RunUntil([&] { return created; })) {
            ADD_FAILURE() << "the player was not created";
            return nullptr;
        }
        auto record = session.LoadPlayer(ChestsRoadDevice);
        if (!record) {
            ADD_FAILURE() << "the server holds no player for the device";
            return nullptr;
        }
        if (!record->MultiplayerData) record->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        auto chest = std::make_shared<POCO::Multiplayer::TimedChest>();
        chest->SlotIndex = 0;
        chest->Rarity = POCO::Multiplayer::Rarity::Rare;
        record->MultiplayerData->Chests.emplace() = {chest};
        record->MultiplayerData->League = 1;
        if (!record->MultiplayerData->Minions) record->MultiplayerData->Minions.emplace();
        record->HardCurrency = 500;
        if (gold) record->SoftCurrency = *gold;
        const int stored = session.server.StorePlayer(*record);
        if (stored != 200) {
            ADD_FAILURE() << "storing the player answered " << stored;
            return nullptr;
        }
        return session.LoadPlayer(ChestsRoadDevice);
    }
    // Through the chest opening, whatever its answer, to the rewards list, which is collected.
    int OpenedToTheRewards() {
        auto* opening = Opened<Corvane::GUI::Panels::OpenChestPopup>();
        if (opening == nullptr) return -1;
        opening->Confirm();
        auto* rewards = Opened<MultiplayerRewardPopup>();
        if (rewards == nullptr) return -1;
        const int cards = static_cast<int>(rewards->Elements().size());
        rewards->Cancel();
        RunUntil([&] { return popups->CurrentPopup() == nullptr; }, 300);
        return cards;
    }

    TestSupport::DevServerSession session;
    Corvane::App::GameManager* clock = nullptr;
    Corvane::Game::AnswerServerClock answers;
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    Corvane::UI::PopupHandler* popups = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(MultiplayerChestsRoadTest, AWonChestIsUnlockedCollectedOnceItsTimeHasPassedThenACageAndTheFreeCageAreBought) {
    // The server's player has won a rare chest into slot 0, and holds rubies for a cage.
    auto record = KeeperWithAWonChest(std::nullopt);
    ASSERT_TRUE(record);
    handler->Player = Corvane::Players::PlayerModelExtensionMethods::GetPlayer(*record, true);
    ASSERT_TRUE(handler->Player->MultiplayerInventory) << "the player's conversion builds the mode's inventory";

    // The home's strip shows the chest locked; a tap opens its popup, whose Unlock starts it.
    GameObject* strip = Made("multiplayer/home", "MultiplayerChestSlots");
    ASSERT_NE(strip, nullptr);
    auto* home = strip->GetComponent<MultiplayerHomeChestSlots>();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->Slots.size(), 4u);
    auto shipped = TestSupport::ShippedModeShop::Make();
    GameObject* shopObject = shipped.Shop;
    ASSERT_NE(shopObject, nullptr) << shipped.Error;
    auto* shop = shopObject->GetComponent<MultiplayerShopPanel>();
    ASSERT_NE(shop, nullptr);
    shopObject->SetActive(false);
    home->OnShop = [shop] { shop->OpenPanel(); };
    home->SetupHomeChestSlots();
    QuickplayChestSlot* slot = home->Slots[0].Get();
    EXPECT_TRUE(slot->LockedFlagHolder->ActiveSelf());
    EXPECT_FALSE(home->Slots[1]->ContentHolder->ActiveSelf()) << "an empty slot shows nothing";

    Click(slot->GetGameObject());
    auto* info = Opened<TimedChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->References.UnlockButton->ActiveSelf());
    Click(info->References.UnlockButton.Get());
    ASSERT_TRUE(RunUntil([&] { return ChestGUIUtil::GetTimeChestBySlotId(0)->OpeningStarted; }));
    EXPECT_TRUE(slot->UnlockingFlagHolder->ActiveSelf());
    EXPECT_TRUE(info->References.OpenNowButton->ActiveSelf());
    EXPECT_EQ(ChestGUIUtil::CurrentChestUnlocking, 0);
    Click(Part(*info->GetGameObject(), "CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPopup() == nullptr; }, 300));

    // Three hours and a second later on the server's clock, which the client follows at the answer.
    TestSupport::DevServerClient client{session.server};
    ASSERT_EQ(client.Post("api/dev/advance_clock", TestSupport::DevServerClient::Text("10801")).Status, 200);
    ASSERT_TRUE(session.LoadPlayer(ChestsRoadDevice));
    home->ReleaseHomeChestSlots();
    home->SetupHomeChestSlots();
    EXPECT_TRUE(slot->OpenFlagHolder->ActiveSelf()) << "past its end the slot shows the chest open";
    EXPECT_TRUE(ChestGUIUtil::CanBeUnlockChest()) << "an ended opening no longer blocks the next";

    const std::size_t minionsBefore = InventoryMinions();
    Click(slot->GetGameObject());
    info = Opened<TimedChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->References.CollectButton->ActiveSelf());
    Click(info->References.CollectButton.Get());
    const int cards = OpenedToTheRewards();
    EXPECT_EQ(cards, 3) << "the rewards list shows the rare chest's three minions";
    EXPECT_FALSE(slot->ContentHolder->ActiveSelf()) << "the collected chest left its slot";
    EXPECT_EQ(ChestGUIUtil::GetTimeChestBySlotId(0), nullptr);
    EXPECT_EQ(InventoryMinions(), minionsBefore + 3) << "its minions joined the mode's inventory";
    EXPECT_TRUE(AnalyticsService::EngineEvents().empty()) << "a chest collected for free is no ruby open";
    const auto stored = session.LoadPlayer(ChestsRoadDevice);
    ASSERT_TRUE(stored && stored->MultiplayerData && stored->MultiplayerData->Minions);
    EXPECT_EQ(stored->MultiplayerData->Minions->size(), InventoryMinions()) << "as the server holds them";

    // The mode's analytics leave only a game off the development server, as the runner's roads play.
    auto network = holder->Get<Corvane::Network::NetworkConfiguration>();
    ASSERT_TRUE(network);
    network->UseDevelopmentServer = false;

    // The shop opens on its chests, centred on the free cage the player can collect.
    home->OpenShop();
    ASSERT_TRUE(RunUntil([&] { return shopObject->ActiveSelf() && !shop->IsAnimating(); }, 120));
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::CHESTS);
    EXPECT_EQ(MultiplayerShopGUIUtil::ShopPanelCached, shop);
    ASSERT_NE(shop->FreeChestCachedTransform.Get(), nullptr);
    EXPECT_EQ(shop->JumpTarget(), shop->FreeChestCachedTransform.Get());
    ASSERT_GE(shop->DefaultItems().size(), 4u) << "three cages and the free cage";

    // The first cage, 60 rubies in league 1.
    Corvane::Multiplayer::DefaultShopItem* cage = shop->DefaultItems()[0].Get();
    ASSERT_EQ(cage->ItemType, Corvane::Multiplayer::ShopItemType::CHESTS);
    const int rubies = player().HardCurrency();
    Click(Part(*cage->GetGameObject(), "DefaultItemBuy"));
    EXPECT_EQ(OpenedToTheRewards(), 1) << "the common cage's one minion";
    EXPECT_EQ(player().HardCurrency(), rubies - 60);
    EXPECT_EQ(session.LoadPlayer(ChestsRoadDevice)->HardCurrency, rubies - 60);
    ASSERT_EQ(AnalyticsService::EngineEvents().size(), 1u);
    EXPECT_EQ(AnalyticsService::EngineEvents()[0].Name, "Mult - Shop - Chest");
    EXPECT_EQ(AnalyticsService::EngineEvents()[0].Parameters, R"({"League: 1-5":"ShopCageCommon","All Leagues":"ShopCageCommon"})");

    // The free cage: collected, its item counts down to the server's next midnight.
    Corvane::Multiplayer::DefaultShopItem* freeCage = shop->FreeChestCachedTransform->GetComponent<Corvane::Multiplayer::DefaultShopItem>();
    ASSERT_NE(freeCage, nullptr);
    EXPECT_EQ(freeCage->ItemType, Corvane::Multiplayer::ShopItemType::FREE_CHEST);
    EXPECT_TRUE(freeCage->References.BuyButtonHolder->ActiveSelf());
    Click(freeCage->References.BuyButtonHolder.Get());
    EXPECT_EQ(OpenedToTheRewards(), 1) << "the free cage's one minion";
    ASSERT_EQ(AnalyticsService::EngineEvents().size(), 2u);
    EXPECT_EQ(AnalyticsService::EngineEvents()[1].Name, "Mult - Shop - FreeChest");
    EXPECT_EQ(AnalyticsService::EngineEvents()[1].Parameters, R"({"League: 1-5":"Collected","All Leagues":"Collected"})");
    EXPECT_TRUE(Corvane::Utils::TimeUtil::CompareDateWithServerDate(player().MultiplayerData->LastFreeChestCollected));
    EXPECT_TRUE(freeCage->References.CountdownContainer->ActiveSelf());
    EXPECT_FALSE(freeCage->References.BuyButtonHolder->ActiveSelf());
    EXPECT_TRUE(freeCage->CountdownRunning());
    EXPECT_EQ(freeCage->References.CounterLabelGroup->Label->Text(),
              Corvane::Utils::TimeUtil::GetTimeFormatted(Corvane::Utils::TimeUtil::GetSecondsToEndDay()));
}

// The other three events on their paths: a video shortens the unlocking chest's wait, the chest is then
// opened at once for the rubies of the time left, and a soul-stone pack is bought for gold, each event
// with its parameter under the player's league band and under "All Leagues".
TEST_F(MultiplayerChestsRoadTest, AVideoAChestOpenedNowAndASoulStonePackSendTheirAnalytics) {
    auto record = KeeperWithAWonChest(1000);
    ASSERT_TRUE(record);
    handler->Player = Corvane::Players::PlayerModelExtensionMethods::GetPlayer(*record, true);
    auto network = holder->Get<Corvane::Network::NetworkConfiguration>();
    ASSERT_TRUE(network);
    network->UseDevelopmentServer = false;
    Platform::RewardedVideoNetwork::Init("key", "unit");
    Platform::RewardedVideoNetwork::SetAvailable(true);
    Corvane::Ads::VideoAdUtil::RegisterToEvents();

    GameObject* strip = Made("multiplayer/home", "MultiplayerChestSlots");
    ASSERT_NE(strip, nullptr);
    auto* home = strip->GetComponent<MultiplayerHomeChestSlots>();
    ASSERT_NE(home, nullptr);
    home->SetupHomeChestSlots();
    Click(home->Slots[0]->GetGameObject());
    auto* info = Opened<TimedChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    Click(info->References.UnlockButton.Get());
    ASSERT_TRUE(RunUntil([&] { return ChestGUIUtil::GetTimeChestBySlotId(0)->OpeningStarted; }));
    const auto ended = ChestGUIUtil::GetTimeChestBySlotId(0)->EndDate;

    // The video: watched to its reward, the wait shortened on the server and the client.
    ASSERT_TRUE(info->References.SkipTimeButton->ActiveSelf());
    Click(info->References.SkipTimeButton.Get());
    RunUntil([] { return false; }, 3);
    Platform::RewardedVideoNetwork::Raise(Platform::RewardedVideoNetwork::Outcome::Rewarded);
    ASSERT_TRUE(RunUntil([&] { return ChestGUIUtil::GetTimeChestBySlotId(0)->EndDate.Ticks() < ended.Ticks(); }, 300)) << "the video's reduction answered";
    ASSERT_EQ(AnalyticsService::EngineEvents().size(), 1u);
    EXPECT_EQ(AnalyticsService::EngineEvents()[0].Name, "Mult - TimedChest - AdsWatched");
    EXPECT_EQ(AnalyticsService::EngineEvents()[0].Parameters, R"({"League: 1-5":"Watched","All Leagues":"Watched"})");

    // Opened at once: the rubies of the time left, banded.
    info = Opened<TimedChestInfoPopup>();
    ASSERT_NE(info, nullptr);
    const int rubies = player().HardCurrency();
    Click(info->References.OpenNowButton.Get());
    EXPECT_EQ(OpenedToTheRewards(), 3) << "the rare chest's three minions";
    // The shipped rare chest's 180 minutes less the video's 30, at 6 rubies an hour: 15, just under
    // 150 minutes left rounding up.
    EXPECT_EQ(rubies - player().HardCurrency(), 15);
    ASSERT_EQ(AnalyticsService::EngineEvents().size(), 2u);
    EXPECT_EQ(AnalyticsService::EngineEvents()[1].Name, "Mult - TimedChest - HardCurrency");
    const std::string band = "Ruby: Between 11 and 25";
    EXPECT_EQ(AnalyticsService::EngineEvents()[1].Parameters, R"({"League: 1-5":")" + band + R"(","All Leagues":")" + band + R"("})");

    // The first shipped pack, 100 soul stones for 1000 gold, from its buy button's path.
    MultiplayerShopGUIUtil::OnBuyButton(1, Corvane::Multiplayer::ShopItemType::SOUL_STONES, {});
    ASSERT_TRUE(RunUntil([&] { return player().SoulStones() == 100; }, 300)) << "\"buy_coins_pack\" answered";
    EXPECT_EQ(player().SoftCurrency(), 0);
    ASSERT_EQ(AnalyticsService::EngineEvents().size(), 3u);
    EXPECT_EQ(AnalyticsService::EngineEvents()[2].Name, "Mult - Shop - SoulStoneCoversion");
    EXPECT_EQ(AnalyticsService::EngineEvents()[2].Parameters, R"({"League: 1-5":"SoulStone-100","All Leagues":"SoulStone-100"})");
    Corvane::Ads::VideoAdUtil::UnregisterFromEvents();
    Platform::RewardedVideoNetwork::Release();
}

}  // namespace
