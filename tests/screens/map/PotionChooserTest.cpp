// The power-up popup's potion slot and chooser: the kinds with the quantities held, the slot's three
// looks, the choice of a kind with all its potions up to the level's limit, and the refresh after
// the potion shop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/map/entry/BuyPotionsButton.h"
#include "screens/map/entry/ConsumableEquip.h"
#include "screens/map/entry/ConsumableItem.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "support/HeldTemplateContent.h"
#include "support/MapEntryScene.h"
#include "support/MapScreenFixture.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::GUI::Panels::ConsumableEquip;
using Corvane::GUI::Panels::ConsumableItem;
using Corvane::GUI::Panels::PowerUpPopup;
using Platform::GameObject;

class PotionChooserTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        auto& potions = Corvane::Utils::ConfigAssetHolder::Instance()->Edit<Corvane::Potions::Slots::Potions>();
        for (auto [id, sprite] : {std::pair{31, "Small"}, std::pair{32, "Medium"}, std::pair{33, "Large"}}) {
            Corvane::Potions::PotionAsset potion;
            potion.Infos.Id = id;
            potion.Infos.Name = std::string("Potion") + sprite;
            potion.SpriteName = sprite;
            potions.push_back(potion);
        }
        playerAndBoss->MaxUsablePotionsPerLevel = 3;
        auto& player = *handler->Player;
        player.SetCurrentBoss(boss);
        player.PotionsIds = {31, 32, 33};
        player.PotionsQuantities = {7, 0, 2};
        Corvane::UI::UIContent::Install(&content);
    }
    void TearDown() override {
        Corvane::UI::UIContent::Install(nullptr);
        MapScreenFixture::TearDown();
    }

    PowerUpPopup* MakePopup() {
        GameObject* root = GameObject::Create("PowerUpPopup");
        root->SetActive(false);
        auto* popup = root->AddComponent<PowerUpPopup>();
        TestSupport::MapEntryScene::AddPotionChooser(root, *popup);
        root->SetActive(true);
        popup->Setup(&level);
        Step();
        return popup;
    }
    std::vector<int> Quantities(const PowerUpPopup& popup) const {
        std::vector<int> quantities;
        for (const auto& item : popup.PotionItems()) quantities.push_back(item->Quantity);
        return quantities;
    }
    std::string Slot(const PowerUpPopup& popup) const {
        const ConsumableEquip& slot = *popup.PotionEquip.Get();
        const bool labels = slot.LabelHolder->ActiveSelf();
        return slot.Sprite->SpriteName + (labels ? " x" + slot.QuantityLabel->Text() : "");
    }

    TestSupport::HeldTemplateContent content;
    Corvane::Level::Level level;
};

TEST_F(PotionChooserTest, TheBackgroundGrowsARowPerLineOfKindsAndTheShopButton) {
    const struct {
        int items;
        int maxPerLine;
        float cellHeight;
        int height;
    } rows[] = {{4, 3, 100.0f, 335}, {2, 3, 100.0f, 235}, {0, 3, 100.0f, 235}, {5, 3, 80.5f, 296},
                // A grid without a line length keeps everything in one row.
                {4, 0, 100.0f, 235}};
    for (const auto& row : rows) {
        EXPECT_EQ(PowerUpPopup::PotionsHolderHeight(row.items, row.maxPerLine, row.cellHeight), row.height)
            << row.items << " kinds, " << row.maxPerLine << " per line";
    }
}

// The slot on opening, for what the boss has equipped: the quantity held up to the limit, or the
// not-equipped look for a kind held none of or unknown to the catalogue (the record is kept).
TEST_F(PotionChooserTest, TheSlotShowsTheEquippedKindWithWhatIsHeldUpToTheLimit) {
    using Info = Corvane::Units::Items::BossInformation::EquipedPotionInfo;
    const struct {
        const char* name;
        std::optional<Info> equipped;
        std::string slot;
        std::optional<int> quantityAfter;
    } rows[] = {
        {"held 2 of a limit of 3", Info{33, 5}, "Large x2", 2},
        {"held 7 of a limit of 3", Info{31, 1}, "Small x3", 3},
        {"held none", Info{32, 4}, "NotEquipped", 4},
        {"unknown kind", Info{99, 4}, "NotEquipped", 4},
        {"nothing equipped", std::nullopt, "NotEquipped", std::nullopt},
    };
    for (const auto& row : rows) {
        boss->EquipedPotion = row.equipped;
        PowerUpPopup* popup = MakePopup();
        EXPECT_EQ(Quantities(*popup), (std::vector<int>{7, 0, 2})) << row.name;
        EXPECT_EQ(Slot(*popup), row.slot) << row.name;
        EXPECT_EQ(boss->EquipedPotion ? std::optional<int>(boss->EquipedPotion->Quantity) : std::nullopt, row.quantityAfter)
            << row.name;
        Platform::Object::Destroy(popup->GetGameObject());
        Step();
    }
}

TEST_F(PotionChooserTest, ChoosingAKindTakesAllItsPotionsUpToTheLimit) {
    PowerUpPopup* popup = MakePopup();
    ASSERT_EQ(popup->PotionItems().size(), 3u);
    EXPECT_EQ(popup->PotionItems()[0]->GetGameObject()->Name(), "PotionSmall");
    popup->PotionEquipClicked();
    EXPECT_TRUE(popup->ConsumablesHolder->ActiveSelf());
    // A kind held none of cannot be chosen.
    popup->PotionItems()[1]->OnClickItem();
    EXPECT_FALSE(boss->EquipedPotion);
    popup->PotionItems()[0]->OnClickItem();
    ASSERT_TRUE(boss->EquipedPotion);
    EXPECT_EQ(boss->EquipedPotion->Id, 31);
    EXPECT_EQ(boss->EquipedPotion->Quantity, 3);
    EXPECT_EQ(Slot(*popup), "Small x3");
    // The chooser fades out and closes.
    Step(20);
    EXPECT_FALSE(popup->ConsumablesHolder->ActiveSelf());
    // Closed, the popup no longer hears its items.
    popup->ConfigureConsumablesClose();
    popup->PotionItems()[2]->OnClickItem();
    EXPECT_EQ(boss->EquipedPotion->Id, 31);
}

// After the potion shop, bought or not, the chooser shows the player's holdings again; a popup gone
// before the shop answers is not reached, nor is one gone while its chooser fades out.
TEST_F(PotionChooserTest, TheShopsAnswerRefreshesTheChooserOfAPopupStillThere) {
    GameObject* shop = GameObject::Create("ConsumableShop");
    shop->SetActive(false);
    shop->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    content.Templates["ConsumablePopup"] = shop;
    auto* handlerObject = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();

    for (const bool destroyFirst : {false, true}) {
        PowerUpPopup* popup = MakePopup();
        const Platform::ObjectRef<PowerUpPopup> ref(popup);
        popup->PotionItems().back()->GetGameObject()->GetTransform().Parent()->GetChild(3)->GetGameObject()
            ->GetComponent<Corvane::GUI::Panels::BuyPotionsButton>()->Press();
        content.Arrive();
        Step(3);
        Corvane::UI::GenericConfirmationPopup* opened = handlerObject->CurrentPopup();
        ASSERT_NE(opened, nullptr);
        handler->Player->PotionsQuantities = {7, 4, 2};
        if (destroyFirst) {
            popup->CloseButtonClicked();
            Platform::Object::Destroy(popup->GetGameObject());
            Step();
        }
        opened->Cancel();
        Step(20);
        if (!destroyFirst) {
            ASSERT_NE(ref.Get(), nullptr);
            EXPECT_EQ(Quantities(*popup), (std::vector<int>{7, 4, 2}));
            Platform::Object::Destroy(popup->GetGameObject());
            Step();
        }
        EXPECT_EQ(ref.Get(), nullptr);
        handler->Player->PotionsQuantities = {7, 0, 2};
    }
}

}  // namespace
