// The lair's item screens driven end to end over real HTTP against the development server: a ring
// chosen on the schematics screen and created from its set popup, crafted from three minerals tapped
// in from the lists, equipped as gear from the offer after the craft, moved to the third ring place
// and two pieces sold; afterwards the server's player and the client's agree.

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/registry/ScopedSlot.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/net/CurlHttpTransport.h"
#include "screens/lair/LairServer.h"
#include "screens/lair/items/CraftMaterial.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "screens/lair/items/ItemsFixture.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "support/SchematicRowTemplate.h"
#include "support/DevServerSession.h"
#include "support/RecordingPlayerPopups.h"
#include "ui/CVUIStateMachine.h"

namespace {

using namespace Corvane;
using ::Assets::Scripts::Service::PlayerService;
using Lair::Items::CraftPanel;
using Minerals::MineralAsset;
using Minerals::MineralType;
using Platform::UI::TouchDriver;
using Units::Items::EquipmentSlot;
using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

class LairItemsRoadTest : public LairTests::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        lairServerSlot.emplace(Lair::ILairServer::Current, &lairServer);
        playerPopupsSlot.emplace(Players::IPlayerPopups::Current, &playerPopups);
        machine = Platform::GameObject::Create("UIStateMachine")->AddComponent<UI::CVUIStateMachine>();
        UI::CVUIStateMachine::SetInstance(machine);
        iron.Id = 1;
        iron.Type = MineralType::DPS;
        fire.Id = 4;
        fire.Type = MineralType::Rune;
        fire.Element = Units::Items::EquipmentElement::Fire;
    }
    void TearDown() override {
        UI::CVUIStateMachine::SetInstance(nullptr);
        playerPopupsSlot.reset();
        lairServerSlot.reset();
        CraftPanel::Equipment = nullptr;
        ItemsFixture::TearDown();
        session.Stop();
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) { return session.RunUntil(done, maxFrames); }
    PlayerPtr Stored(const std::string& device) { return session.LoadPlayer(device); }
    static std::shared_ptr<POCO::Item> Record(int instanceId, int id) {
        auto item = std::make_shared<POCO::Item>();
        item->InstanceId = instanceId;
        item->Id = id;
        return item;
    }
    static std::shared_ptr<POCO::Mineral> Minerals(int id, int quantity) {
        auto m = std::make_shared<POCO::Mineral>();
        m->Id = id;
        m->Quantity = quantity;
        return m;
    }
    static int Quantity(const POCO::PlayerModel& record, int mineralId) {
        if (!record.Minerals) return 0;
        for (const auto& m : *record.Minerals) {
            if (m && m->Id == mineralId) return m->Quantity;
        }
        return 0;
    }
    static bool Holds(const Wire::List<std::shared_ptr<POCO::Item>>& list, int instanceId) {
        return list && std::any_of(list->begin(), list->end(), [&](const auto& i) { return i && i->InstanceId == instanceId; });
    }

    TestSupport::DevServerSession session;
    Lair::LairServer lairServer;
    std::optional<Corvane::Util::ScopedSlot<Lair::ILairServer*>> lairServerSlot;
    TestSupport::RecordingPlayerPopups playerPopups;
    std::optional<Corvane::Util::ScopedSlot<Players::IPlayerPopups*>> playerPopupsSlot;
    UI::CVUIStateMachine* machine = nullptr;
    MineralAsset iron, fire;
};

// A recipe of the shipped catalogue with three mineral slots and five fragments needed.
constexpr int RingRecipe = 1001;

TEST_F(LairItemsRoadTest, ARingIsCraftedEquippedMovedAndTwoPiecesSoldAndTheServerAgrees) {
    const std::string device = "lair-items-device";
    auto* service = PlayerService::Instance();
    bool created = false;
    service->Create(device, "Smith", [&] { created = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return created; }));
    auto record = Stored(device);
    ASSERT_TRUE(record && record->Id);
    std::shared_ptr<POCO::BossModel> added;
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Skeleton;
    type.Class = POCO::UnitClassNew::Warrior;
    service->AddBoss(*record->Id, "Rex", type, [&](const std::shared_ptr<POCO::BossModel>& b) { added = b; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return added != nullptr; }));

    // The player owns a helmet and boots and the minerals of the alloy; the client holds the same.
    record = Stored(device);
    record->Inventory.emplace();
    record->Inventory->push_back(Record(1, 101));
    record->Inventory->push_back(Record(2, 102));
    record->Minerals.emplace();
    record->Minerals->push_back(Minerals(1, 4));
    record->Minerals->push_back(Minerals(4, 2));
    record->SoftCurrency = 100;
    // The server crafts only a recipe of its catalogue whose fragments the player holds: the shipped
    // piece of three mineral slots, its five fragments.
    auto fragments = std::make_shared<POCO::Fragment>();
    fragments->Id = RingRecipe;
    fragments->Quantity = 5;
    record->Fragments.emplace().push_back(fragments);
    // Arranged as the server would have paid it: the purses are not the client's to save.
    ASSERT_EQ(session.server.StorePlayer(*record), 200);
    player.Id = *record->Id;
    boss->Id = added->Id;
    boss->UnitType.Controller = Units::UnitController::Player;
    boss->UnitType.Race = Units::UnitRace::Skeleton;
    boss->UnitType.Class = Units::UnitClassNew::Warrior;
    Store(Piece(101, EquipmentSlot::Head, 1, 10), 1, 0);
    Store(Piece(102, EquipmentSlot::Legs, 1, 25), 2, 1);
    player.AddMineral(&iron, 4);
    player.AddMineral(&fire, 2);
    player.SetSoftCurrency(100);
    player.FinishedItemSkinsTutorial = true;  // the offer with its gear, skin and none choices
    OpenPanel();

    // The schematics: the ring's set, its ring slot tapped and created from the set popup.
    auto* ring = const_cast<Units::Items::EquipmentConfig*>(Piece(RingRecipe, EquipmentSlot::AnyFinger, 3));
    ring->MineralSlots = 3;
    ring->Tier = Units::Items::EquipmentTier::One;
    ring->SetIndex = 4;
    ring->Type.Controller = Units::UnitController::Player;
    ring->Type.Spec = Units::UnitSpec::AnySpec;
    Units::Items::ItemCollectionAsset catalogue;
    catalogue.EquipmentList.push_back(*ring);
    std::vector<Units::Items::EquipmentSetAsset> sets(1);
    sets[0].Id = 4;
    sets[0].Rank = 3;
    sets[0].SetIndex = 4;
    sets[0].Tier = Units::Items::EquipmentTier::One;
    sets[0].Source = Units::Items::EquipmentSource::Campaign;
    sets[0].UnitType = ring->Type;
    auto* schematics = Platform::GameObject::Create("Schematics")->AddComponent<Lair::Items::SchematicsPanel>();
    schematics->RowTemplate = TestSupport::SchematicRowTemplate();
    schematics->Sets = &sets;
    schematics->Catalogue = &catalogue;
    schematics->OpenPanel();
    Step(10);
    ASSERT_EQ(schematics->ActiveRows(), 1);
    Lair::Items::SchematicSlot* ringSlot = nullptr;
    for (auto& slot : schematics->AllSchematicSets()[0].Get()->Slots) {
        if (slot.Get()->Slot == EquipmentSlot::AnyFinger) ringSlot = slot.Get();
    }
    ASSERT_NE(ringSlot, nullptr);
    TouchDriver::Tap(ringSlot->GetGameObject());
    ASSERT_EQ(popups.Top().Kind, "set");
    // The set popup: its ring slot chosen, create pressed; the player holds the ring's fragments.
    player.FragmentsEquipmentIds = {RingRecipe};
    player.FragmentsQuantity = {ring->FragmendsNeeded};
    auto* setPopup = Platform::GameObject::Create("RequestSelectedSetPopup")->AddComponent<Lair::Items::RequestSelectedSetPopup>();
    setPopup->DroppedItemTemplate = DropEntryTemplate(*setPopup->GetGameObject());
    setPopup->Details.Catalogue = &catalogue;
    auto* popupRing = Platform::GameObject::Create("Ring")->AddComponent<Lair::Items::SchematicSlot>();
    popupRing->Slot = EquipmentSlot::AnyFinger;
    setPopup->SchematicSlots.emplace_back(popupRing);
    setPopup->Setup(*popups.Top().Set, popups.Top().Slot, Units::UnitSpec::AnySpec, popups.Top().OnSetChosen);
    ASSERT_NE(setPopup->Details.Chosen, nullptr);
    EXPECT_EQ(setPopup->Details.Chosen->Id, RingRecipe);
    ASSERT_TRUE(setPopup->Details.CreateEnabled);
    setPopup->CreateItem();
    EXPECT_TRUE(popups.Open.empty()) << "the schematics screen closed the set popup";
    ASSERT_NE(CraftPanel::Equipment, nullptr);
    EXPECT_EQ(CraftPanel::Equipment->Id, RingRecipe);

    // Three minerals in, craft.
    auto* craft = Platform::GameObject::Create("Craft")->AddComponent<CraftPanel>();
    craft->CraftingTime = 2.0f;
    GiveCraftEntryTemplates(*craft);
    Minerals::MineralByTypeDictionary minerals;
    minerals.Add(iron.Type, {{iron}});
    minerals.Add(fire.Type, {{fire}});
    craft->MineralCatalogue = &minerals;
    craft->OpenPanel();
    Step(2);
    auto* ironEntry = craft->CraftMaterials()[0].Get();
    ASSERT_EQ(ironEntry->Count, 4);
    TouchDriver::Tap(ironEntry->GetGameObject());
    craft->FilterRunes(false);
    TouchDriver::Tap(craft->CraftRuneMaterials()[0].Get()->GetGameObject());
    craft->FilterIron(false);
    TouchDriver::Tap(ironEntry->GetGameObject());
    EXPECT_EQ(ironEntry->Count, 2);
    ASSERT_TRUE(craft->CraftButtonActive);
    craft->CraftButton();
    craft->CraftButton();
    const int crafted = 3;  // the server numbers it after the player's pieces
    ASSERT_TRUE(RunUntil([&] { return InInventory(crafted) != nullptr; }));
    panel->UpdateItemList(InInventory(crafted)->Position);
    const auto* cell = panel->Cell(InInventory(crafted)->Position);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Shows.Rank, "Rank-3-Icon") << "the crafted piece shows its rank badge";
    // After the crafting time the minerals are used up and the equip offer follows.
    ASSERT_TRUE(RunUntil([&] { return !popups.Open.empty(); }, 240));
    EXPECT_EQ(player.MineralQuantity(1), 2);
    EXPECT_EQ(player.MineralQuantity(4), 1);
    EXPECT_FALSE(machine->LockTransitions);
    ASSERT_EQ(popups.Top().Kind, "equip");
    popups.ChooseEquip(Lair::Items::EquipAfterCraftOptions::GEAR);
    ASSERT_TRUE(RunUntil([&] { return Worn(crafted) != nullptr; }));
    EXPECT_EQ(InInventory(crafted), nullptr);
    EXPECT_EQ(Worn(crafted)->Position, 1000 + SlotIndex(EquipmentSlot::Ring01)) << "the first free ring place";

    // The ring changes places on the client only.
    panel->UpdateEquippedItemsInterface();
    TouchDriver::Drag(SlotOf(EquipmentSlot::Ring01)->GetGameObject(), SlotOf(EquipmentSlot::Ring03)->GetGameObject());
    Step(30);
    EXPECT_EQ(Worn(crafted)->Position, 1000 + SlotIndex(EquipmentSlot::Ring03));

    // Two pieces sold in one request: gold grows by their total.
    panel->SellItem();
    panel->ItemClicked(panel->Cell(0));
    panel->ItemClicked(panel->Cell(1));
    EXPECT_EQ(panel->SellingTotal(), 35);
    panel->ConfirmSellingItems();
    ASSERT_FALSE(popups.Open.empty());
    popups.Answer(true);
    ASSERT_TRUE(RunUntil([&] { return player.SoftCurrency() == 135; }));
    EXPECT_EQ(InInventory(1), nullptr);
    EXPECT_EQ(InInventory(2), nullptr);

    // The server's player: the ring worn, the pieces gone, the alloy's minerals used up.
    record = Stored(device);
    ASSERT_TRUE(record && record->Bosses && record->Bosses->size() == 1u);
    const auto& worn = (*record->Bosses)[0]->EquippedItems;
    ASSERT_TRUE(Holds(worn, crafted));
    for (const auto& item : *worn) {
        if (item && item->InstanceId == crafted) {
            EXPECT_EQ(item->Id, RingRecipe);
            ASSERT_TRUE(item->Minerals);
            EXPECT_EQ(*item->Minerals, std::vector<std::int32_t>({1, 4, 1}));
        }
    }
    EXPECT_FALSE(Holds(record->Inventory, 1));
    EXPECT_FALSE(Holds(record->Inventory, 2));
    EXPECT_FALSE(Holds(record->Inventory, crafted));
    EXPECT_EQ(Quantity(*record, 1), 2);
    EXPECT_EQ(Quantity(*record, 4), 1);
}

}  // namespace
