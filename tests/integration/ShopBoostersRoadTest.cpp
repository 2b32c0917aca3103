// A ruby booster bought at quantity 3 over real HTTP: the boosters tab lists the shipped catalogue's
// boosters for the boss, the purchase sends one "buy_booster" carrying 3, the server charges the
// price the tab shows and answers three chests, the client lowers its rubies by that same price and
// opens the chest popup, and the stored player agrees.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/shop/IShopChestPopups.h"
#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopItemBooster.h"
#include "meta/vip/VipConfigSO.h"
#include "net/records/player/PlayerModel.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerItemsContext.h"
#include "support/DevServerPipelineFixture.h"
#include "support/MapScreenFixture.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::GUI::Panels::ShopBoostersPanel;
using Corvane::GUI::Panels::ShopItemBooster;

// Creation and both loads of the stored player must use this same name, or the final comparison
// would look at another account.
constexpr const char* ShopDevice = "shop-device";

// Stands in for the chest popup: it keeps the rewards in the order they arrive and shows nothing.
class Chests : public Corvane::Shop::IShopChestPopups {
public:
    std::vector<std::shared_ptr<POCO::RewardInfo>> Opened;
    void OpenChestPopup(const std::shared_ptr<POCO::RewardInfo>& reward, std::function<void()> closed) override {
        Opened.push_back(reward);
        // Reports the popup as closed at once, so whatever waits for the closing goes on without a
        // player's tap.
        if (closed) closed();
    }
};

// Joins a live server to a hand-built boosters panel. The client reads the shipped booster and VIP
// data, because the price it shows is compared with what the server charges.
class ShopBoostersRoadTest : public TestSupport::MapScreenOn<TestSupport::DevServerPipelineFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        if (HasFatalFailure()) return;
        const auto root = Platform::AssetLoader::BuiltInContentRoot();
        std::ifstream vipFile(root / "bundles" / "scriptableobjects" / "misc" / "VipConfig.json");
        std::ifstream boosterFile(root / "holder" / "BoosterCollection.json");
        ASSERT_TRUE(vipFile.good() && boosterFile.good());
        Corvane::Players::Player::VipProgramme = nlohmann::json::parse(vipFile).get<Corvane::VIP::VipConfigSO>().Config;
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        // The alias is a static reference to an object of this test, so TearDown empties it again.
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        holder->Set<Corvane::Booster::BoosterCollectionAsset>(std::make_shared<Corvane::Booster::BoosterCollectionAsset>(
            nlohmann::json::parse(boosterFile).get<Corvane::Booster::BoosterCollectionAsset>()));
        // The slot makes the recorder the current chest popup until it is reset. Being optional,
        // it can be ended in TearDown, before the base class takes the world down.
        chestsSlot.emplace(Corvane::Shop::IShopChestPopups::Current, &chests);
        Corvane::Players::PlayerItemsContext::Install();
    }
    void TearDown() override {
        Corvane::Players::PlayerItemsContext::Release();
        chestsSlot.reset();
        Corvane::Util::Alias::Holder = {};
        MapScreenOn::TearDown();
    }

    // Builds the least the panel needs: an entry to copy, a grid to hold the copies, and the
    // labels for price and count that the test reads back.
    ShopBoostersPanel* BuildPanel() {
        auto child = [](Platform::GameObject* parent, const char* name) {
            Platform::GameObject* go = Platform::GameObject::Create(name);
            go->GetTransform().SetParent(&parent->GetTransform());
            return go;
        };
        Platform::GameObject* root = Platform::GameObject::Create("Boosters");
        auto* panel = root->AddComponent<ShopBoostersPanel>();
        Platform::GameObject* templates = child(root, "Templates");
        // The template's parent is switched off so that the entry serves for copying and does not
        // count as a live item itself.
        templates->SetActive(false);
        Platform::GameObject* entry = child(templates, "Entry");
        entry->AddComponent<ShopItemBooster>()->BoosterPrice = child(entry, "Price")->AddComponent<Platform::UI::Label>();
        panel->BoosterItemPrefab = entry;
        panel->BoosterGrid = child(root, "Grid")->AddComponent<Platform::UI::Grid>();
        panel->PriceLabel = child(root, "Price")->AddComponent<Platform::UI::Label>();
        panel->CountLabel = child(root, "Count")->AddComponent<Platform::UI::Label>();
        return panel;
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    Chests chests;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Shop::IShopChestPopups*>> chestsSlot;
};

TEST_F(ShopBoostersRoadTest, ARubyBoosterBoughtAtThreeIsChargedTheShownPriceAndItsChestsOpen) {
    bool created = false;
    PlayerService::Instance()->Create(ShopDevice, "Buyer", [&] { created = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return created; }));
    auto record = LoadPlayer(ShopDevice);
    ASSERT_TRUE(record && record->Id);
    // The boosters are listed for a boss, so the stored player gets boss 1, and the client's own
    // boss is given the same id below.
    auto stored = std::make_shared<POCO::BossModel>();
    stored->Id = 1;
    record->Bosses.emplace().push_back(stored);
    // 40 rubies cover the purchase of 15 and leave 25, so a wrong charge shows up as a wrong
    // remainder.
    record->HardCurrency = 40;
    // Arranged as the server would have paid it: the purses are not the client's to save.
    ASSERT_EQ(server.StorePlayer(*record), 200);

    auto& player = *handler->Player;
    player.Id = *record->Id;
    // The third amount is the ruby purse. It has to match the 40 just stored, since client and
    // server each subtract the price from their own copy.
    player.SetCurrencies(record->SoftCurrency, 0, 40, 0, 0, 0, 0, 0);
    boss->Id = 1;
    boss->SetExperienceLevel(1);

    ShopBoostersPanel* panel = BuildPanel();
    panel->OpenPanel();
    // The selection appears some frames after opening, so the test waits up to 120 of them before
    // it touches the panel.
    ASSERT_TRUE(RunUntil([&] { return panel->SelectedBooster() != nullptr; }, 120));
    ASSERT_EQ(panel->SelectedBooster()->Booster->Infos.Id, 1001) << "the shipped ruby booster of tier One comes first";
    // The count starts at 1, so two steps reach 3.
    panel->Increment();
    panel->Increment();
    ASSERT_EQ(panel->Count(), 3);
    // Reads the number from the label itself, so the later checks are tied to the price on
    // display: 3 x 5 = 15.
    const int price = std::stoi(panel->PriceLabel->Text());
    EXPECT_EQ(price, 15) << "5 rubies each at rank 0, no VIP discount in the first tier";

    panel->BuyBooster();
    // The recorded chest marks the end of the round trip: the server has answered and the client
    // has handled the answer, so the purse can be compared.
    ASSERT_TRUE(RunUntil([&] { return !chests.Opened.empty(); }));
    ASSERT_TRUE(chests.Opened.front()->BoosterReward);
    EXPECT_EQ(chests.Opened.front()->BoosterReward->size(), 3u) << "one chest per booster bought";
    EXPECT_EQ(player.HardCurrency(), 40 - price);
    // 25 rubies remain, and a fourth booster would bring the total to 4 x 5 = 20, so the count may
    // still go up.
    EXPECT_TRUE(panel->CanIncrement());

    // Loaded afresh, so this compares the server's own record and not the client's copy.
    const auto after = LoadPlayer(ShopDevice);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->HardCurrency, 40 - price) << "the server charged the price the tab showed";
}

}  // namespace
