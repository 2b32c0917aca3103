// The gold and consumables shops against the development server: a gold pack bought for rubies
// raises OnGoldBought after its effect, with the gold already the player's and the server's; a
// potion bought in the consumable popup confirms the popup and reaches the stored player.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/ConsumableConfirmationPopup.h"
#include "meta/shop/ShopCheckoutPanel.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopItemGold.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "player/handler/PlayerItemsContext.h"
#include "player/helpers/PlayerUtil.h"
#include "player/model/AvatarComponent.h"
#include "meta/shop/ShopFixture.h"
#include "support/DevServerPipelineFixture.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Platform::GameObject;

using ShopTests::Child;

// SetUp creates a player on the server and copies only its id and its two currencies into the
// handler's player. Client and server therefore start with equal purses, while other fields, such
// as the potions, are not copied over.
class GoldShopRoadTest : public TestSupport::DevServerPipelineFixture {
protected:
    // On a day without a gold event, so that the pack pays its plain 1000 gold.
    std::vector<std::string> ServerArgs() const override { return TestSupport::DevServerProcess::ClockOnRotationDay(5, 12); }
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so without this check
        // the set-up would carry on without a working pipeline.
        if (HasFatalFailure()) return;
        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = holder;
        auto packs = Platform::AssetLoader::Load<std::vector<Corvane::Shop::ShopGoldPackAsset>>("holder", "ShopGoldPacks");
        auto potions = Platform::AssetLoader::Load<std::vector<Corvane::Potions::PotionAsset>>("holder", "Potions");
        ASSERT_TRUE(packs && potions) << packs.Error << potions.Error;
        holder->Set<Corvane::Shop::Slots::ShopGoldPack>(packs.Asset);
        holder->Set<Corvane::Potions::Slots::Potions>(potions.Asset);
        Corvane::Localization::LocalizationUtil::Main = std::make_shared<Corvane::Localization::LocalizationManager>();
        // This object is a template registered by name and kept inactive. The test reaches the
        // open popup through popups->CurrentPopup(), not through this pointer.
        GameObject* price = GameObject::Create("PricePopup");
        price->SetActive(false);
        auto* popup = price->AddComponent<Corvane::UI::GenericConfirmationPopup>();
        popup->PopupPanel = price->AddComponent<Platform::UI::Panel>();
        content.Templates["PricePopup"] = price;
        Corvane::UI::UIContent::Install(&content);
        // The same content object also serves as the avatar textures. The optional lets the slot
        // be filled here and emptied at a chosen point in TearDown.
        contentSlot.emplace(Corvane::Players::IAvatarTextures::Current, &content);
        popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();

        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        Corvane::Players::PlayerItemsContext::Install();
        bool created = false;
        PlayerService::Instance()->Create("device-shopper", "Shopper", [&] { created = true; }, nullptr);
        // The callback writes to a local by reference, so the wait must finish before SetUp goes
        // on. No error callback is given, which means a refused creation shows up only as this
        // wait failing.
        ASSERT_TRUE(RunUntil([&] { return created; }));
        const auto stored = LoadPlayer("device-shopper");
        ASSERT_TRUE(stored && stored->Id);
        handler->Player->Id = *stored->Id;
        handler->Player->SetSoftCurrency(stored->SoftCurrency);
        handler->Player->SetHardCurrency(stored->HardCurrency);
    }
    void TearDown() override {
        // The engine is reset before the statics below are cleared, so its objects do not run on
        // with a null holder or localization. The raw component pointers of the fixture must not
        // be used after this.
        Platform::Engine::Reset();
        Corvane::Players::PlayerItemsContext::Release();
        contentSlot.reset();
        Corvane::UI::UIContent::Install(nullptr);
        Corvane::Localization::LocalizationUtil::Main = nullptr;
        Corvane::Util::Alias::Holder = nullptr;
        DevServerPipelineFixture::TearDown();
    }

    // Declared before contentSlot, which points to it: members are destroyed in reverse order, so
    // the content outlives the slot.
    ShopTests::ShopContent content;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*>> contentSlot;
    // These three point to components that belong to their game objects; the fixture does not
    // delete them.
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    Corvane::UI::PopupHandler* popups = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(GoldShopRoadTest, AGoldPackBoughtRaisesOnGoldBoughtAfterTheGoldIsThePlayers) {
    GameObject* widget = GameObject::Create("GoldWidget");
    widget->SetActive(false);
    widget->AddComponent<Corvane::GUI::Panels::ShopItemGold>()->GoldAmmountText = Child(widget, "Gold")->AddComponent<Platform::UI::Label>();
    GameObject* root = GameObject::Create("GoldShop");
    root->SetActive(false);
    auto* panel = root->AddComponent<Corvane::Shop::ShopGoldPanel>();
    panel->GoldShopPrefab = widget;
    panel->ListingGrid = Child(root, "Grid")->AddComponent<Platform::UI::Grid>();
    // No other call here asks the panel to list its packs, so the prefab and the grid must be set
    // before this activation.
    root->SetActive(true);
    // The widget reaches the panel's purchase through this static pointer. It would outlast the
    // test, hence the reset to null at the end.
    Corvane::GUI::Panels::ShopItemGold::GoldPackBuyer = &Corvane::Shop::ShopGoldPanel::BuyFromInstance;
    std::vector<int> heard;
    int goldWhenHeard = -1;
    // The listener records the purse at the moment of the event, which is how the test tells gold
    // added before the event from gold added after it. It is a named variable because Register and
    // Unregister take its address.
    std::function<void(int)> listener = [&](int gold) {
        heard.push_back(gold);
        goldWhenHeard = handler->Player->SoftCurrency();
    };
    panel->OnGoldBought.Register(&listener);

    // The purses are noted before the purchase and later checks are relative to them, so the test
    // does not depend on what a new player is given.
    const int gold = handler->Player->SoftCurrency(), rubies = handler->Player->HardCurrency();
    ASSERT_EQ(panel->Items().size(), 3u);
    panel->Items()[0]->BuyButton();
    // The buy button leads to a price popup first. The purchase is confirmed only once that popup
    // is current and its animation is over.
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPopup() != nullptr && !popups->IsAnimating(); }));
    popups->CurrentPopup()->Confirm();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 600));
    // Comparing the whole list also checks that the event was heard once, not only that the amount
    // was right.
    EXPECT_EQ(heard, std::vector<int>{1000});
    // For example, with 200 gold and 50 rubies at the start, the listener must have seen 1200
    // gold, and client and server must both end at 1200 gold and 40 rubies.
    EXPECT_EQ(goldWhenHeard, gold + 1000);
    EXPECT_EQ(handler->Player->HardCurrency(), rubies - 10);
    const auto stored = LoadPlayer("device-shopper");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SoftCurrency, gold + 1000);
    EXPECT_EQ(stored->HardCurrency, rubies - 10);
    EXPECT_FALSE(panel->IsBuying());
    // The listener is a local, while the panel lives until TearDown resets the engine, so the
    // panel must let go of the pointer here.
    panel->OnGoldBought.Unregister(&listener);
    Corvane::GUI::Panels::ShopItemGold::GoldPackBuyer = nullptr;
}

TEST_F(GoldShopRoadTest, APotionBoughtInTheConsumablePopupConfirmsIt) {
    GameObject* widget = GameObject::Create("ConsumableWidget");
    widget->SetActive(false);
    widget->AddComponent<Corvane::GUI::Panels::ShopItemConsumable>();
    GameObject* root = GameObject::Create("ConsumablePopup");
    auto* popup = root->AddComponent<Corvane::Shop::ConsumableConfirmationPopup>();
    GameObject* panelObject = Child(root, "Panel");
    auto* panel = panelObject->AddComponent<Corvane::Shop::ShopConsumablesPanel>();
    GameObject* checkoutObject = Child(root, "Checkout");
    auto* checkout = checkoutObject->AddComponent<Corvane::Shop::ShopCheckoutPanel>();
    checkout->Panel = Child(checkoutObject, "Fade")->AddComponent<Platform::UI::Panel>();
    panel->ShopCheckoutPanel = checkout;
    panel->Grid = Child(panelObject, "Grid")->AddComponent<Platform::UI::Grid>();
    panel->ShopItemPrefab = widget;
    popup->ConsumablePanel = panel;
    std::vector<bool> results;
    popup->Callback = [&results](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { results.push_back(confirmed); };
    // Opened only after the panel, its checkout, grid and prefab are wired together and the
    // callback is set.
    popup->StartOpeningPanel();

    const int rubies = handler->Player->HardCurrency();
    // Asks the server anew on each call, so it never reports the client's own count. A missing
    // player, a missing potion list or no entry with id 1 all give 0.
    auto held = [this] {
        const auto stored = LoadPlayer("device-shopper");
        int quantity = 0;
        if (stored && stored->Potions) {
            for (const auto& potion : *stored->Potions) {
                if (potion && potion->Id == 1) quantity = potion->Quantity;
            }
        }
        return quantity;
    };
    const int before = held();
    // The server's rubies are noted apart from the client's, so each side is measured against its
    // own start.
    const int storedRubies = LoadPlayer("device-shopper")->HardCurrency;
    ASSERT_FALSE(panel->ShopItems().empty());
    // The first BuyHard picks the potion for the checkout, Increment raises the amount to two, and
    // the checkout's BuyHard makes the purchase. The two potions cost 4 rubies together.
    panel->ShopItems()[0]->BuyHard();
    checkout->Increment();
    checkout->BuyHard();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    // The client is checked for exactly 2 because SetUp copied no potions to it, whereas the
    // stored count is checked as a growth of 2.
    EXPECT_EQ(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*handler->Player, 1), 2);
    EXPECT_EQ(handler->Player->HardCurrency(), rubies - 4);
    EXPECT_EQ(held(), before + 2);
    // The server charged its own copy the same catalogue price.
    EXPECT_EQ(LoadPlayer("device-shopper")->HardCurrency, storedRubies - 4);
}

}  // namespace
