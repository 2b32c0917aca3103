// The popups whose bundles the popup handler names, opened by the game's own openers on what it
// installs and ships: a won level whose reward did not fit into the inventory settles it in the
// inventory-full popup once the player leaves the result screen, and a tap on the power-up popup's
// potion slot of a player without potions opens the potion shop's popup. Neither ends in the bundle
// error that quits the game. The power-up popup's potion chooser, from its bundle and opened by the
// world map's play button, shows a potion's tooltip while it is held.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/LocationAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/shop/ConsumableConfirmationPopup.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/inventory/Item.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/RequestHandler.h"
#include "platform/assets/AssetLoader.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/items/EquipForSale.h"
#include "screens/lair/items/InventoryFullPopup.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/LootSlot.h"
#include "screens/map/entry/ILevelEntryPopups.h"
#include "screens/map/entry/ConsumableItem.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/worldmap/MapPanel.h"
#include "player/helpers/CampaignLevel.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "support/AnsweredLevelPlayFixture.h"
#include "support/ContentBundles.h"
#include "support/ShippedLairFixture.h"
#include "support/ShippedTexts.h"
#include "ui/CVUIState.h"
#include "platform/ui/Panel.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace {

// What the popup handler logs when a popup's bundle or template is missing.
constexpr const char* BundleProblem = "PROBLEM WITH BUNDLE";

class InventoryFullAfterAWinInTheGameTest : public TestSupport::AnsweredLevelPlayFixture {
protected:
    // The first level won with one piece of the catalogue that found no free cell, and the result
    // screen left: the inventory-full popup from its bundle, holding the piece. Fails fatally short of it.
    void OpenThePopupAfterAWin() {
        Platform::LogSink::Clear();
        PlayTheShippedFirstLevel();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Corvane::Game::LevelPlayReport::Current().Victory);

        // The server's answer: the level's gold and one piece of the catalogue that found no free cell.
        POCO::RewardInfo reward;
        reward.SoftCurrency = 300;
        auto piece = std::make_shared<POCO::Item>();
        piece->InstanceId = 9001;
        piece->Id = 1000;
        reward.Items = std::vector<std::shared_ptr<POCO::Item>>{piece};
        reward.HasEnoughSpaceForItems = false;
        AnswerTheCompletion(reward);
        if (HasFatalFailure()) return;
        const auto* success = dynamic_cast<const Corvane::GUI::Panels::EndGamePanelSuccess*>(Corvane::UI::CVUIState::CurrentState()->Panel.Get());
        ASSERT_NE(success, nullptr);
        ASSERT_NE(success->MenuButtonEnhanced.Get(), nullptr);
        Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
        ASSERT_NE(popups, nullptr) << "the level scene's popup handler";
        EXPECT_EQ(popups->CurrentPopup(), nullptr);
        ASSERT_EQ(success->ItemsToProcess().size(), 1u) << "the piece waits to be settled";

        // The screen shows for a second, then the player leaves for the lair, which settles the piece
        // first: the popup comes from its bundle, holding it.
        Step(Platform::Mathf::FloatToInt(1.0f / RunnerDt), RunnerDt);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(success->MenuButtonEnhanced->GetGameObject()).Reached);
        inventory = nullptr;
        for (int i = 0; i < 120 && inventory == nullptr; ++i) {
            Step(1, RunnerDt);
            inventory = dynamic_cast<Corvane::Lair::Items::InventoryFullPopup*>(popups->CurrentPopup());
        }
        ASSERT_NE(inventory, nullptr) << "the inventory-full popup opened from \"popups/inventory\"";
        Step(30, RunnerDt);
        ASSERT_EQ(inventory->PendingCount(), 1) << "the piece that did not fit waits in the popup";
        pending = inventory->PendingSlots().front().Get();
        ASSERT_NE(pending, nullptr);
        ASSERT_NE(pending->Item(), nullptr);
        EXPECT_EQ(pending->Item()->InstanceId, 9001);
        EXPECT_FALSE(Platform::LogSink::Contains(BundleProblem));
        EXPECT_EQ(CurrentState(), Corvane::UI::CVUIPanelType::GameplaySuccessState) << "the way to the lair waits for the popup";
    }

    // The popup that comes over the inventory-full popup within two seconds, or none.
    Corvane::UI::GenericConfirmationPopup* QuestionOverThePopup() {
        Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
        Corvane::UI::GenericConfirmationPopup* question = nullptr;
        for (int i = 0; i < 120 && (question == nullptr || question == inventory); ++i) {
            Step(1, RunnerDt);
            question = popups->CurrentPopup();
        }
        return question == inventory ? nullptr : question;
    }

    Corvane::Lair::Items::InventoryFullPopup* inventory = nullptr;
    const Corvane::Lair::Items::LootSlot* pending = nullptr;
};

TEST_F(InventoryFullAfterAWinInTheGameTest, APieceThatDidNotFitWaitsInTheInventoryFullPopupWhenThePlayerLeavesTheResultScreenAndPickedForSaleGetsAnEntry) {
    ASSERT_NO_FATAL_FAILURE(OpenThePopupAfterAWin());

    // The player turns the selling mode on with the popup's button and taps the piece: it gets an
    // entry in the popup's own sale list, showing the piece.
    Platform::Transform* sell = inventory->GetGameObject()->GetTransform().Find("InventorySellButtonHolder/InventorySellItems");
    ASSERT_NE(sell, nullptr) << "the popup's selling mode has a button";
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(sell->GetGameObject()).Reached);
    ASSERT_TRUE(inventory->SellingItem());
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(pending->GetGameObject()).Reached) << "the popup's cells take taps";
    EXPECT_EQ(inventory->SellingTotal(), Corvane::Lair::Items::InventoryPanel::PriceOf(*pending->Item()));
    Step(2, RunnerDt);
    Platform::GameObject* grid = inventory->SellingGrid.Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->GetTransform().IsChildOf(&inventory->GetGameObject()->GetTransform()))
        << "the copy of the popup lists its entries in its own grid, not in its template's";
    const auto entries = grid->GetComponentsInChildren<Corvane::Lair::Items::EquipForSale>(false);
    ASSERT_EQ(entries.size(), 1u) << "one entry for the piece picked";
    EXPECT_EQ(entries[0]->Slot(), pending);
    ASSERT_NE(entries[0]->IconSprite.Get(), nullptr);
    EXPECT_EQ(entries[0]->IconSprite->SpriteName, pending->Shows.Icon);

    // A tap on the piece again, once its button takes taps again, takes it out of the list, and its
    // entry goes.
    Step(20, RunnerDt);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(pending->GetGameObject()).Reached);
    EXPECT_EQ(inventory->SellingTotal(), 0);
    Step(40, RunnerDt);
    EXPECT_TRUE(grid->GetComponentsInChildren<Corvane::Lair::Items::EquipForSale>(false).empty());
    EXPECT_EQ(inventory->PendingCount(), 1) << "the piece still waits";
}

// The shipped popup's description: the prompt and "--" as it opens; a tap on the waiting piece names
// it, writes its tooltip into lines of the popup's own description grid and shows its price; a second
// tap deselects it and empties the lines.
TEST_F(InventoryFullAfterAWinInTheGameTest, TheShippedPopupDescribesATappedPieceWithItsNameLinesAndPrice) {
    ASSERT_NO_FATAL_FAILURE(OpenThePopupAfterAWin());
    auto* title = inventory->SelectedItemTitleLabel.Get();
    auto* description = inventory->SelectedItemDescLabel.Get();
    auto* price = inventory->SellValueLabel.Get();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(description, nullptr);
    ASSERT_NE(price, nullptr);
    ASSERT_NE(inventory->DescriptionGrid.Get(), nullptr);
    EXPECT_EQ(title->DesiredKey, "BossInventorySelect");
    EXPECT_EQ(description->DesiredKey, "BossInventoryDescriptionNone");
    EXPECT_EQ(price->GetLabelValue(), "--");

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(pending->GetGameObject()).Reached);
    Step(2, RunnerDt);
    EXPECT_EQ(inventory->SelectedItem(), pending);
    EXPECT_EQ(title->GetLabelValue(), pending->Item()->Name);
    EXPECT_EQ(price->GetLabelValue(), std::to_string(Corvane::Lair::Items::InventoryPanel::PriceOf(*pending->Item())));
    ASSERT_FALSE(inventory->StatusLabels().empty()) << "the piece's tooltip has lines";
    for (const auto& line : inventory->StatusLabels()) {
        ASSERT_NE(line.Get(), nullptr);
        EXPECT_FALSE(line->Text().empty());
        EXPECT_EQ(line->Text().find('\n'), std::string::npos);
        EXPECT_TRUE(line->GetGameObject()->GetTransform().IsChildOf(&inventory->DescriptionGrid->GetGameObject()->GetTransform()))
            << "the copy of the popup writes into its own grid";
        EXPECT_TRUE(line->GetGameObject()->ActiveInHierarchy());
    }

    Step(20, RunnerDt);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(pending->GetGameObject()).Reached);
    EXPECT_EQ(inventory->SelectedItem(), nullptr);
    EXPECT_EQ(price->GetLabelValue(), "--");
    for (const auto& line : inventory->StatusLabels()) EXPECT_TRUE(line->Text().empty());
}

// The shipped popup lays its cells out in its two lists, each faded in on its panel once the popup has
// opened; its sell button's holder shows while the player browses, the confirm and cancel buttons'
// holder while the player sells, and a cancel the player confirms brings the sell button back.
TEST_F(InventoryFullAfterAWinInTheGameTest, TheShippedPopupsListsFadeInAndItsSellingModeSwapsItsButtonHolders) {
    ASSERT_NO_FATAL_FAILURE(OpenThePopupAfterAWin());
    for (const Platform::UI::Panel* list : {inventory->PanelItemList.Get(), inventory->PanelPendingItemList.Get()}) {
        ASSERT_NE(list, nullptr) << "the shipped popup has both lists";
        EXPECT_TRUE(list->GetGameObject()->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(list->Alpha, 1.0f);
    }
    ASSERT_NE(inventory->GridPendingItemList.Get(), nullptr);
    EXPECT_EQ(pending->GetGameObject()->GetTransform().Parent(), &inventory->GridPendingItemList->GetGameObject()->GetTransform());
    ASSERT_FALSE(inventory->ItemSlots().empty());
    ASSERT_NE(inventory->GridItemList.Get(), nullptr);
    EXPECT_EQ(inventory->ItemSlots().front()->GetGameObject()->GetTransform().Parent(), &inventory->GridItemList->GetGameObject()->GetTransform());

    Platform::GameObject* sellHolder = inventory->SellButtonHolder.Get();
    Platform::GameObject* confirmHolder = inventory->SellButtonConfirmHolder.Get();
    ASSERT_NE(sellHolder, nullptr);
    ASSERT_NE(confirmHolder, nullptr);
    EXPECT_TRUE(sellHolder->ActiveSelf());
    EXPECT_FALSE(confirmHolder->ActiveSelf());
    Platform::Transform* sell = sellHolder->GetTransform().Find("InventorySellItems");
    ASSERT_NE(sell, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(sell->GetGameObject()).Reached);
    ASSERT_TRUE(inventory->SellingItem());
    EXPECT_FALSE(sellHolder->ActiveSelf());
    EXPECT_TRUE(confirmHolder->ActiveSelf());

    // The cancel is told as it is asked, and its end once the player has confirmed it.
    std::vector<std::string> told;
    std::function<void()> started = [&told] { told.emplace_back("cancel asked"); };
    std::function<void()> cancelled = [&told] { told.emplace_back("cancelled"); };
    const Corvane::Gameplay::Callbacks::Action<> onStart(&started);
    const Corvane::Gameplay::Callbacks::Action<> onCancel(&cancelled);
    inventory->OnStartCancelSellingItems.Register(onStart);
    inventory->OnCancelSellingItems.Register(onCancel);
    Step(20, RunnerDt);
    Platform::Transform* cancel = confirmHolder->GetTransform().Find("InventoryCancelSelling");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(cancel->GetGameObject()).Reached);
    EXPECT_EQ(told, (std::vector<std::string>{"cancel asked"}));
    Corvane::UI::GenericConfirmationPopup* question = QuestionOverThePopup();
    ASSERT_NE(question, nullptr) << "the cancel asks first";
    EXPECT_TRUE(inventory->SellingItem()) << "until the player answers";
    question->Confirm();
    Step(5, RunnerDt);
    EXPECT_FALSE(inventory->SellingItem());
    EXPECT_TRUE(sellHolder->ActiveSelf());
    EXPECT_FALSE(confirmHolder->ActiveSelf());
    EXPECT_EQ(inventory->PendingCount(), 1) << "the piece still waits";
    EXPECT_EQ(told, (std::vector<std::string>{"cancel asked", "cancelled"}));
    inventory->OnStartCancelSellingItems.Unregister(onStart);
    inventory->OnCancelSellingItems.Unregister(onCancel);
}

// A cancel the player refuses keeps the selling mode and its picked piece, and tells no cancel's end.
TEST_F(InventoryFullAfterAWinInTheGameTest, ARefusedCancelKeepsTheSellingModeAndItsPickedPiece) {
    ASSERT_NO_FATAL_FAILURE(OpenThePopupAfterAWin());
    Platform::Transform* sell = inventory->GetGameObject()->GetTransform().Find("InventorySellButtonHolder/InventorySellItems");
    ASSERT_NE(sell, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(sell->GetGameObject()).Reached);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(pending->GetGameObject()).Reached);
    const int total = inventory->SellingTotal();
    int ended = 0;
    std::function<void()> cancelled = [&ended] { ++ended; };
    const Corvane::Gameplay::Callbacks::Action<> onCancel(&cancelled);
    inventory->OnCancelSellingItems.Register(onCancel);
    Step(20, RunnerDt);
    Platform::Transform* cancel = inventory->SellButtonConfirmHolder->GetTransform().Find("InventoryCancelSelling");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(cancel->GetGameObject()).Reached);
    Corvane::UI::GenericConfirmationPopup* question = QuestionOverThePopup();
    ASSERT_NE(question, nullptr) << "the cancel asks first";
    question->Cancel();
    Step(5, RunnerDt);
    EXPECT_TRUE(inventory->SellingItem());
    EXPECT_EQ(inventory->SellingTotal(), total);
    EXPECT_EQ(ended, 0);
    inventory->OnCancelSellingItems.Unregister(onCancel);
}

// A tap on a locked cell of the popup's inventory offers more cells for rubies: the expansion's
// question comes over the popup, and a refusal leaves the popup's cells as they were.
TEST_F(InventoryFullAfterAWinInTheGameTest, ATapOnALockedCellOffersToBuyMoreCells) {
    ASSERT_NO_FATAL_FAILURE(OpenThePopupAfterAWin());
    const Corvane::Lair::Items::LootSlot* locked = nullptr;
    for (const auto& cell : inventory->ItemSlots()) {
        if (cell.Get() != nullptr && cell->Locked()) {
            locked = cell.Get();
            break;
        }
    }
    ASSERT_NE(locked, nullptr) << "the popup shows the next purchase's cells locked";
    const std::size_t cells = inventory->ItemSlots().size();
    int tried = 0;
    std::function<void()> trying = [&tried] { ++tried; };
    const Corvane::Gameplay::Callbacks::Action<> onTry(&trying);
    handler->Player->onTryExpandInventory.Register(onTry);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(locked->GetGameObject()).Reached);
    EXPECT_EQ(tried, 1) << "the tap asks the player to expand the inventory";
    Corvane::UI::GenericConfirmationPopup* question = QuestionOverThePopup();
    ASSERT_NE(question, nullptr) << "the price question comes over the popup";
    // Once it has opened, the player refuses it.
    Step(30, RunnerDt);
    question->Cancel();
    Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
    for (int i = 0; i < 120 && popups->CurrentPopup() != inventory; ++i) Step(1, RunnerDt);
    EXPECT_EQ(popups->CurrentPopup(), inventory);
    EXPECT_EQ(inventory->ItemSlots().size(), cells);
    handler->Player->onTryExpandInventory.Unregister(onTry);
}

class ConsumablePopupFromThePotionSlotInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    // The shipped lair with the campaign's fifth level cleared, so that the map's play button asks for
    // the power-ups first (the hire's tutorial of that level behind the player), and what the start-up
    // reads before the lair: the cap of potions a level and the English texts; then the world map's
    // first node and its play button pressed.
    void PressTheMapsPlayButton() {
        handler->Player->Progression.push_back(Corvane::Players::CampaignLevel::Id(5));
        handler->Player->FinishedBossForHireTutorial = true;
        ASSERT_NO_FATAL_FAILURE(BuildShippedLair());
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Step(4);
        Corvane::Util::Alias::Cache<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
        TestSupport::LoadShippedTexts();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(OpenScreen("WorldMapButton", Corvane::UI::CVUIPanelType::LairWorldMap));
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("Node0Marker")).Reached);
        Step(60);
        auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->PlayButtonEnhanced.Get(), nullptr);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(map->PlayButtonEnhanced->GetGameObject()).Reached);
    }
    void TearDown() override {
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        ShippedLairFixture::TearDown();
        Corvane::Assets::CVAssetManager::Release();
    }
};

TEST_F(ConsumablePopupFromThePotionSlotInTheGameTest, ATapOnTheEmptyPotionSlotOpensThePotionShopsPopup) {
    ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
    ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
    Step(10);
    // The bundles' manifest and lookup table, as the boot reads them.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
    Step(4);
    ASSERT_TRUE(handler->Player->PotionsIds.empty()) << "the player holds no potion";
    auto* entry = Corvane::GUI::Entry::ILevelEntryPopups::Current;
    ASSERT_NE(entry, nullptr) << "the game installs the level entry's popups";
    const auto locations = Corvane::Util::Alias::Holder->Get<Corvane::Level::Slots::Locations>();
    ASSERT_TRUE(locations && !locations->empty() && !locations->front().Levels.empty());
    Corvane::Level::Level first = locations->front().Levels.front();
    Corvane::Level::LevelManager::CurrentLevel = &first;
    Platform::LogSink::Clear();
    entry->OpenPowerUpPopup(first, nullptr);
    Step(30);
    Corvane::GUI::Panels::PowerUpPopup* powerUps = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
    ASSERT_NE(powerUps, nullptr) << "the power-up popup opened from its bundle";
    ASSERT_NE(powerUps->PotionEquip.Get(), nullptr);

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(powerUps->PotionEquip->GetGameObject()).Reached);
    Corvane::Shop::ConsumableConfirmationPopup* shop = nullptr;
    for (int i = 0; i < 60 && shop == nullptr; ++i) {
        Step(1);
        shop = dynamic_cast<Corvane::Shop::ConsumableConfirmationPopup*>(Corvane::UI::PopupHandler::Instance()->CurrentPopup());
    }
    ASSERT_NE(shop, nullptr) << "the potion shop's popup opened from \"popups/consumable\"";
    ASSERT_NE(shop->ConsumablePanel.Get(), nullptr);
    Step(10);
    ASSERT_TRUE(shop->ConsumablePanel->GetGameObject()->ActiveInHierarchy()) << "the shop shows in the popup";
    ASSERT_NE(shop->ConsumablePanel->Grid.Get(), nullptr);
    EXPECT_GT(shop->ConsumablePanel->Grid->GetTransform()->ChildCount(), 0u) << "the shipped potion packs are on sale in it";
    EXPECT_FALSE(Platform::LogSink::Contains(BundleProblem));
}

// The shipped power-up popup, opened by the map's play button, holds its template's parts in its own
// fields: the boss window and its fading cover, the stand turned to the viewer with the model's
// placeholder, the equipment and skill slots, the skin toggle's faces and the areas the tutorial
// lifts. The current boss's model arrives into the placeholder, and the window shows once the popup
// has opened.
TEST_F(ConsumablePopupFromThePotionSlotInTheGameTest, ThePowerUpPopupHoldsItsTemplatesPartsAndShowsTheBossInItsWindow) {
    ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
    ASSERT_NO_FATAL_FAILURE(PressTheMapsPlayButton());
    Corvane::GUI::Panels::PowerUpPopup* popup = nullptr;
    for (int i = 0; i < 120 && (popup == nullptr || popup->BossInstance() == nullptr); ++i) {
        Step(1);
        popup = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
    }
    ASSERT_NE(popup, nullptr) << "the play button opened the power-up popup";
    const Platform::Transform& root = popup->GetGameObject()->GetTransform();
    const auto within = [&root](const Platform::GameObject* part) {
        for (const Platform::Transform* t = part != nullptr ? &part->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
            if (t == &root) return true;
        }
        return false;
    };
    for (const auto& [name, part] : std::initializer_list<std::pair<const char*, const Platform::GameObject*>>{
             {"BossContainer", popup->BossContainer.Get()},
             {"BossContainerBlack", popup->BossContainerBlack.Get()},
             {"BossCenter", popup->BossCenter.Get()},
             {"BossPlaceholder", popup->BossPlaceholder.Get()},
             {"SkinButtonContainer", popup->SkinButtonContainer.Get()},
             {"SkinButton", popup->SkinButton.Get()},
             {"SkinButtons[0]", popup->SkinButtons[0].Get()},
             {"SkinButtons[1]", popup->SkinButtons[1].Get()},
             {"PowerUpItemsTransform", popup->PowerUpItemsTransform.Get()},
             {"ButtonNextTransform", popup->ButtonNextTransform.Get()},
             {"LuckyCharmHolder", popup->LuckyCharmHolder.Get()},
         }) {
        EXPECT_TRUE(within(part)) << name << " is a part of the shipped popup";
    }
    ASSERT_NE(popup->BossContainerBlack.Get(), nullptr);
    const auto* cover = popup->BossContainerBlack->GetComponent<Platform::UI::Widget>();
    ASSERT_NE(cover, nullptr) << "the cover fades by its widget";
    ASSERT_NE(popup->BossStatsHandler.Get(), nullptr);
    EXPECT_FALSE(popup->EquipmentSlots.empty());
    for (const auto& slot : popup->EquipmentSlots) EXPECT_TRUE(within(slot.Get() != nullptr ? slot->GetGameObject() : nullptr));
    EXPECT_FALSE(popup->SkillsSlots.empty());
    EXPECT_FALSE(popup->PowerUpItems.empty());
    EXPECT_FLOAT_EQ(popup->CounterInterval, 0.1f);
    // The stand faces the viewer; the model arrived under its placeholder; the window shows.
    EXPECT_NEAR(popup->BossCenter->GetTransform().LocalEulerAngles().y, 180.0f, 0.01f);
    ASSERT_NE(popup->BossInstance(), nullptr) << "the boss's model arrived";
    EXPECT_EQ(popup->BossInstance()->GetTransform().Parent(), &popup->BossPlaceholder->GetTransform());
    Step(30);
    EXPECT_TRUE(popup->BossContainer->ActiveSelf()) << "the window shows once the popup has opened";
    EXPECT_FLOAT_EQ(cover->Alpha(), 0.0f);
}

TEST_F(ConsumablePopupFromThePotionSlotInTheGameTest, HoldingAPotionOfTheChooserShowsItsShopNameUntilReleasedAndATapTakesUpToTheCap) {
    ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
    // Seven large potions (the shipped catalogue's id 2) against the shipped cap of three a level.
    handler->Player->PotionsIds = {2};
    handler->Player->PotionsQuantities = {7};
    ASSERT_NO_FATAL_FAILURE(PressTheMapsPlayButton());
    Step(30);
    Corvane::GUI::Panels::PowerUpPopup* powerUps = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
    ASSERT_NE(powerUps, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(powerUps->PotionEquip->GetGameObject()).Reached);
    Step(20);
    Corvane::GUI::Panels::ConsumableItem* large = nullptr;
    for (const auto& ref : powerUps->PotionItems()) {
        if (ref.Get() != nullptr && ref->Item != nullptr && ref->Item->Infos.Id == 2) large = ref.Get();
    }
    ASSERT_NE(large, nullptr) << "the chooser lists the large potion";
    ASSERT_TRUE(large->GetGameObject()->ActiveInHierarchy()) << "the chooser shows";
    EXPECT_EQ(large->Quantity, 7);

    ASSERT_TRUE(Platform::UI::TouchDriver::Press(large->GetGameObject()).Reached);
    Step(2);
    const Corvane::Followers::Tooltip::TooltipFollower* tooltip = large->Tooltip();
    ASSERT_NE(tooltip, nullptr) << "holding the potion shows its tooltip";
    ASSERT_NE(tooltip->TitleText.Get(), nullptr);
    EXPECT_EQ(tooltip->TitleText->Text(), "Large Potion") << "the shipped English \"PotionLargeName\"";
    ASSERT_NE(tooltip->StatsText.Get(), nullptr);
    EXPECT_EQ(tooltip->StatsText->Text().substr(0, 1), "\n") << "the description stands on a line of its own";
    ASSERT_TRUE(Platform::UI::TouchDriver::Release().Reached);
    Step(2);
    EXPECT_EQ(large->Tooltip(), nullptr) << "releasing the potion takes its tooltip away";

    // A tap chooses it: the whole quantity held, up to the cap, goes on the boss.
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(large->GetGameObject()).Reached);
    Step(20);
    ASSERT_NE(handler->Player->CurrentBoss(), nullptr);
    const auto& equipped = handler->Player->CurrentBoss()->EquipedPotion;
    ASSERT_TRUE(equipped.has_value());
    EXPECT_EQ(equipped->Id, 2);
    EXPECT_EQ(equipped->Quantity, 3);
    ASSERT_NE(powerUps->PotionEquip->QuantityLabel.Get(), nullptr);
    EXPECT_EQ(powerUps->PotionEquip->QuantityLabel->Text(), "3");
}

}  // namespace
