// The shipped inventory's sale list as a player uses it: each piece picked in selling mode gets an
// entry in the selling column showing the piece's cell, and the entry goes (fading out over its own
// frames) when the piece is taken out of the list by a tap on the entry or on its cell, and when the
// mode is cancelled.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "platform/engine/Object.h"
#include "platform/time/DateTime.h"
#include "platform/engine/Time.h"
#include "items/config/UnitConfigurationAsset.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/items/EquipForSale.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/ItemSlot.h"
#include "screens/lair/items/SellButton.h"
#include "support/ContentBundles.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIPanelType.h"

namespace {

using Corvane::Lair::Items::EquipForSale;
using Corvane::Lair::Items::EquipSlot;
using Corvane::Lair::Items::InventoryPanel;
using Corvane::Lair::Items::SellButton;
using Corvane::UI::CVUIPanelType;
using Platform::UI::TouchDriver;

class SaleListInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    // The frames an entry's fade-out and its wait take, with room.
    static constexpr int FadeFrames = 40;

    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        // The inventory's cells are as many as the shipped unit configuration gives the player, which
        // the boot caches from the essential bundle.
        ASSERT_TRUE(TestSupport::StartTheBundleSystemOverContent());
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto units = essential->LoadAsset<Corvane::Configuration::UnitConfigurationAsset>("UnitConfiguration");
        ASSERT_TRUE(units);
        Corvane::Util::Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(units.Asset);
        for (int i = 0; i < 2; ++i) {
            // A stored piece is a piece of equipment: the inventory's record keeps no entry for one without.
            configs[static_cast<std::size_t>(i)].Id = 100 + i;
            Corvane::Units::Items::InventoryItem piece;
            piece.Equipment = &configs[static_cast<std::size_t>(i)];
            piece.Object = &configs[static_cast<std::size_t>(i)];
            piece.InstanceId = 71 + i;
            piece.Position = i;
            handler->Player->Inventory.CreateItem(piece);
        }
        // The boss wears a helm, whose selection the sell button refuses.
        configs[2].Id = 102;
        configs[2].Slot = Corvane::Units::Items::EquipmentSlot::Head;
        Corvane::Units::Items::InventoryItem helm;
        helm.Equipment = &configs[2];
        helm.Object = &configs[2];
        helm.InstanceId = 73;
        if (auto* boss = handler->Player->CurrentBoss()) boss->Equipments.Equips.push_back(helm);
        handler->Player->FinishedInventoryTutorial = true;
        ASSERT_NO_FATAL_FAILURE(BuildShippedLair());
        ASSERT_TRUE(TouchDriver::Tap(Platform::GameObject::Find("BossButton")).Reached);
        Step(30);
        ASSERT_NO_FATAL_FAILURE(OpenScreen("InventoryButton", CVUIPanelType::LairBossInventory));
        panel = InventoryPanel::Instance();
        ASSERT_NE(panel, nullptr);
        grid = panel->SellingGrid.Get();
        ASSERT_NE(grid, nullptr) << "the shipped inventory has its selling column's grid";
    }
    void TearDown() override {
        Corvane::Util::Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(nullptr);
        ShippedLairFixture::TearDown();
    }
    std::vector<EquipForSale*> Entries() const {
        std::vector<EquipForSale*> live;
        for (EquipForSale* entry : grid->GetComponentsInChildren<EquipForSale>(false)) live.push_back(entry);
        return live;
    }

    std::array<Corvane::Units::Items::EquipmentConfig, 3> configs{};
    InventoryPanel* panel = nullptr;
    Platform::GameObject* grid = nullptr;
};

TEST_F(SaleListInTheGameTest, EachPickedPieceGetsAnEntryThatATapOnItOrItsCellTakesAway) {
    panel->SellItem();
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(1)->GetGameObject()).Reached);
    Step(2);
    ASSERT_EQ(panel->SellingListItems().size(), 2u);
    std::vector<EquipForSale*> entries = Entries();
    ASSERT_EQ(entries.size(), 2u) << "one entry per picked piece";
    EXPECT_EQ(entries[0]->Slot(), panel->Cell(0));
    EXPECT_FLOAT_EQ(entries[0]->GetGameObject()->GetTransform().LocalScale().x, 0.76f);
    ASSERT_NE(entries[0]->IconSprite.Get(), nullptr);
    EXPECT_EQ(entries[0]->IconSprite->SpriteName, panel->Cell(0)->Shows.Icon) << "the entry shows its cell's icon";

    // A tap on the first entry takes its piece out of the list; the entry fades and goes.
    ASSERT_TRUE(TouchDriver::Tap(entries[0]->GetGameObject()).Reached);
    ASSERT_EQ(panel->SellingListItems().size(), 1u);
    EXPECT_EQ(panel->SellingListItems()[0].InstanceId, 72);
    EXPECT_TRUE(entries[0]->IsFading());
    Step(FadeFrames);
    ASSERT_EQ(Entries().size(), 1u);

    // A tap on the second piece's cell takes it out, and its entry with it.
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(1)->GetGameObject()).Reached);
    EXPECT_TRUE(panel->SellingListItems().empty());
    Step(FadeFrames);
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(panel->SellingItem()) << "the mode stays on with an empty list";
}

TEST_F(SaleListInTheGameTest, CancellingTheModeTakesEveryEntryAway) {
    panel->SellItem();
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(1)->GetGameObject()).Reached);
    ASSERT_EQ(Entries().size(), 2u);
    panel->CancelSellingItems();
    Step(FadeFrames);
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(panel->SellingItem());
}

// The selling column hidden and shown again with an entry in it: the entry, which stopped hearing its
// cell as it was hidden, hears it again, and a tap on the cell still takes it away.
TEST_F(SaleListInTheGameTest, AnEntryHiddenAndShownAgainStillGoesWithATapOnItsCell) {
    panel->SellItem();
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    Step(2);
    ASSERT_EQ(Entries().size(), 1u);
    const Platform::ObjectRef<EquipForSale> entry(Entries()[0]);
    grid->SetActive(false);
    Step(2);
    grid->SetActive(true);
    Step(30);  // past the cell's click cooldown
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    EXPECT_TRUE(panel->SellingListItems().empty());
    ASSERT_NE(entry.Get(), nullptr);
    EXPECT_TRUE(entry->IsFading()) << "the tap on its cell reached the entry";
    Step(FadeFrames);
    EXPECT_EQ(entry.Get(), nullptr);
    EXPECT_TRUE(Entries().empty());
}

// An entry destroyed while its fade-out runs on the job manager, or while it still hears its cell,
// is reached by neither.
TEST_F(SaleListInTheGameTest, AnEntryGoneWhileItFadesOrHearsItsCellIsNeverReached) {
    panel->SellItem();
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(1)->GetGameObject()).Reached);
    std::vector<EquipForSale*> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    const Platform::ObjectRef<EquipForSale> fading(entries[0]);
    entries[0]->Remove();
    Step(2);
    Platform::Object::DestroyImmediate(entries[0]->GetGameObject());
    Platform::Object::DestroyImmediate(entries[1]->GetGameObject());
    Step(FadeFrames);
    EXPECT_EQ(fading.Get(), nullptr);
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(1)->GetGameObject()).Reached) << "the cell's click reaches no entry that is gone";
    ASSERT_EQ(panel->SellingListItems().size(), 1u) << "its piece is taken out of the list all the same";
    EXPECT_EQ(panel->SellingListItems()[0].InstanceId, 71);
}

// The parts of the sell button that take its main colour (the gold text takes its own).
std::array<const Platform::UI::Widget*, 4> SameColouredParts(const SellButton& button) {
    return {button.Background.Get(), button.Border.Get(), button.Text.Get(), button.GoldIcon.Get()};
}

// The shipped sell button: deactivated in its template's dimmed colours while the boss's worn helm
// is selected (a press then starts no selling), active in its bright ones once a stored piece is.
TEST_F(SaleListInTheGameTest, TheSellButtonWearsItsActiveColoursForAStoredPiece) {
    Platform::GameObject* object = Platform::GameObject::Find("SellButton");
    ASSERT_NE(object, nullptr);
    SellButton* button = object->GetComponent<SellButton>();
    ASSERT_NE(button, nullptr) << "the shipped sell button wears its looks";
    ASSERT_NE(button->Button(), nullptr);
    for (const auto* part : SameColouredParts(*button)) ASSERT_NE(part, nullptr) << "each of its parts is placed";
    ASSERT_NE(button->GoldText.Get(), nullptr);
    ASSERT_NE(button->ActivatedColor, button->DeactivatedColor) << "its two looks differ";
    ASSERT_NE(button->GoldActivatedColor, button->GoldDeactivatedColor);

    Platform::GameObject* head = Platform::GameObject::Find("SlotHead");
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(TouchDriver::Tap(head).Reached);
    ASSERT_NE(panel->SelectedItem(), nullptr) << "the worn helm is selected";
    EXPECT_FALSE(button->Button()->IsActive());
    for (const auto* part : SameColouredParts(*button)) {
        EXPECT_EQ(part->GetColor(), button->DeactivatedColor);
    }
    EXPECT_EQ(button->GoldText->GetColor(), button->GoldDeactivatedColor);
    ASSERT_TRUE(TouchDriver::Tap(object).Reached);
    EXPECT_FALSE(panel->SellingItem()) << "a press of the deactivated button starts no selling";

    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    ASSERT_EQ(panel->SelectedItem(), panel->Cell(0));
    EXPECT_TRUE(button->Button()->IsActive());
    for (const auto* part : SameColouredParts(*button)) {
        EXPECT_EQ(part->GetColor(), button->ActivatedColor);
    }
    EXPECT_EQ(button->GoldText->GetColor(), button->GoldActivatedColor);
    Step(20);
    ASSERT_TRUE(TouchDriver::Tap(object).Reached);
    EXPECT_TRUE(panel->SellingItem()) << "the active button starts the mode";
    EXPECT_EQ(panel->SellingListItems().size(), 1u) << "with the selected piece picked";
}

// Outside the selling mode the sell button's holder shows; the mode puts the holder of the confirm and
// cancel buttons in its place, its confirm button active only while a piece is picked, and the cancel
// brings the sell button back.
TEST_F(SaleListInTheGameTest, TheSellingModeShowsTheConfirmHolderInPlaceOfTheSellButtonsUntilCancelled) {
    Platform::GameObject* sellHolder = panel->SellButtonHolder.Get();
    Platform::GameObject* confirmHolder = panel->SellButtonConfirmHolder.Get();
    ASSERT_NE(sellHolder, nullptr) << "the shipped inventory holds its sell button";
    ASSERT_NE(confirmHolder, nullptr) << "the shipped inventory holds its confirm and cancel buttons";
    ASSERT_NE(panel->SellButton.Get(), nullptr);
    Corvane::UI::UIButtonEnhanced* confirm = panel->SellButtonConfirmBehavior.Get();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(sellHolder->ActiveInHierarchy());
    EXPECT_FALSE(confirmHolder->ActiveInHierarchy());

    ASSERT_TRUE(TouchDriver::Tap(panel->SellButton->GetGameObject()).Reached);
    ASSERT_TRUE(panel->SellingItem());
    EXPECT_FALSE(sellHolder->ActiveInHierarchy());
    EXPECT_TRUE(confirmHolder->ActiveInHierarchy());
    EXPECT_FALSE(confirm->IsActive()) << "nothing is picked yet";
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    EXPECT_TRUE(confirm->IsActive());
    Step(20);
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    EXPECT_TRUE(panel->SellingListItems().empty());
    EXPECT_FALSE(confirm->IsActive()) << "the list is empty again";

    Platform::GameObject* cancel = Platform::GameObject::Find("CancelSellButton");
    ASSERT_NE(cancel, nullptr);
    Step(20);
    ASSERT_TRUE(TouchDriver::Tap(cancel).Reached);
    EXPECT_FALSE(panel->SellingItem());
    EXPECT_TRUE(sellHolder->ActiveInHierarchy());
    EXPECT_FALSE(confirmHolder->ActiveInHierarchy());
}

// The selling mode shows the inventory's selling column in place of its description column, and the
// cancel brings the description back.
TEST_F(SaleListInTheGameTest, TheSellingModeShowsTheSellingColumnInPlaceOfTheDescriptionUntilCancelled) {
    Platform::GameObject* selling = panel->SellingPanelHolder.Get();
    Platform::GameObject* description = panel->DescriptionPanelHolder.Get();
    ASSERT_NE(selling, nullptr) << "the shipped inventory has its selling column";
    ASSERT_NE(description, nullptr) << "the shipped inventory has its description column";
    EXPECT_TRUE(grid->GetTransform().IsChildOf(&selling->GetTransform())) << "the sale list stands in the selling column";
    EXPECT_FALSE(selling->ActiveInHierarchy());
    EXPECT_TRUE(description->ActiveInHierarchy());

    ASSERT_TRUE(TouchDriver::Tap(panel->SellButton->GetGameObject()).Reached);
    ASSERT_TRUE(panel->SellingItem());
    EXPECT_TRUE(selling->ActiveInHierarchy());
    EXPECT_FALSE(description->ActiveInHierarchy());
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    EXPECT_EQ(Entries().size(), 1u) << "the picked piece's entry shows in the selling column";

    Platform::GameObject* cancel = Platform::GameObject::Find("CancelSellButton");
    ASSERT_NE(cancel, nullptr);
    Step(20);
    ASSERT_TRUE(TouchDriver::Tap(cancel).Reached);
    EXPECT_FALSE(panel->SellingItem());
    EXPECT_FALSE(selling->ActiveInHierarchy());
    EXPECT_TRUE(description->ActiveInHierarchy());
}

// The shipped rotation's double loot ends at 2026-01-08 00:00 (UTC) and its gold event, +50 %, begins:
// a piece of selling value 10 picked while the double loot runs counts 10, and once the gold event has
// begun the shown total is worked out again with its bonus, 15 (10 x 1.5).
TEST_F(SaleListInTheGameTest, ATimedEventBeginningWhileSellingWorksTheShownTotalOutAgain) {
    auto* clock = Platform::Object::FindObjectOfType<Corvane::App::GameManager>();
    if (clock == nullptr) clock = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    clock->RawServerTime = Platform::DateTime(2026, 1, 8, 0, 0, 0, Platform::DateTimeKind::Utc).AddSeconds(-1.5);
    clock->TimeSinceStartupAtRawServerTime = Platform::Time::realtimeSinceStartup();
    configs[0].SellingValue = 10;

    panel->SellItem();
    ASSERT_TRUE(TouchDriver::Tap(panel->Cell(0)->GetGameObject()).Reached);
    EXPECT_EQ(panel->SellingTotal(), 10);
    EXPECT_EQ(panel->SellValueText, "10");
    Step(3 * 60);
    EXPECT_EQ(panel->SellingTotal(), 15);
    EXPECT_EQ(panel->SellValueText, "15");
}

// A worn piece's place is fixed by its kind (head 1000, chest 1001, weapon 1002, shoulders 1003, hands
// 1004, legs 1005, the fingers 1006 to 1009), and a worn slot's place is 1000 plus its index: the shipped
// inventory's slots stand in that order, so a piece put on a slot is stored at its kind's place.
TEST_F(SaleListInTheGameTest, TheShippedInventorysWornSlotsStandAtTheirKindsFixedPlaces) {
    using Corvane::Units::Items::EquipmentSlot;
    const std::vector<std::pair<EquipmentSlot, int>> places{
        {EquipmentSlot::Head, 1000},      {EquipmentSlot::Chest, 1001},  {EquipmentSlot::Weapon, 1002},
        {EquipmentSlot::Shoulders, 1003}, {EquipmentSlot::Hands, 1004},  {EquipmentSlot::Legs, 1005},
        {EquipmentSlot::Ring01, 1006},    {EquipmentSlot::Ring02, 1007}, {EquipmentSlot::Ring03, 1008},
        {EquipmentSlot::Ring04, 1009}};
    ASSERT_EQ(panel->EquipmentSlotsArray.size(), places.size());
    for (const auto& [kind, place] : places) {
        const EquipSlot* found = nullptr;
        for (const auto& ref : panel->EquipmentSlotsArray) {
            if (ref.Get() != nullptr && ref->Kind == kind) found = ref.Get();
        }
        ASSERT_NE(found, nullptr) << "a worn slot of kind " << static_cast<int>(kind);
        EXPECT_EQ(found->SlotPosition(), place) << "the slot of kind " << static_cast<int>(kind);
    }
}

}  // namespace
